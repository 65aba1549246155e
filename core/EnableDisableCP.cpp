/*
 * Sets the icon's active flag opposite to this component's enabled state; an unset icon is
 * skipped.
 */
#include "core/EnableDisableCP.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

void EnableDisableCP::OnEnable() {
    if (CpIcon) CpIcon->SetActive(false);
}

void EnableDisableCP::OnDisable() {
    if (CpIcon) CpIcon->SetActive(true);
}

/*
 * Once Start has run, moving, hiding or destroying the former parent no longer affects this
 * object.
 */
#include "core/UnParent.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

void UnParent::Start() { transform().SetParent(nullptr, true); }

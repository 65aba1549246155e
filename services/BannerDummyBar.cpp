/*
 * Marks its object persistent in Start, so creating it is not enough.
 */
#include "services/BannerDummyBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"

void BannerDummyBar::Start() { engine::DontDestroyOnLoad(&gameObject()); }

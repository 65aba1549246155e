/*
 * Requests an interstitial from the ad layer on each enable, with GamePlay as the placement.
 */
#include "services/InterPanel.h"

#include "engine/core/Log.h"
#include "services/Zorvanta.h"

void InterPanel::OnEnable() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
    else engine::Debug::LogError("AdsManagerWrapper Is Not Initialized!!!");
}

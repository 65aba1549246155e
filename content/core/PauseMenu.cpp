/*
 * Builds the pause panel and, beside it under the same HUD parent, the pause manager, three
 * rewarded offers and a loading screen. The caller gets just the pause panel back; the others are
 * reached through the pause manager's fields. Button taps run to that manager, and Resume also
 * goes through the scene manager.
 */
#include <functional>
#include <string>

#include "content/core/HudParts.h"
#include "content/kit/UiKit.h"
#include "core/GamePlayManager.h"
#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::core {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

namespace {

// A rewarded offer: watching runs `watch`; closing gives up the offer and lets play go on.
GameObject& Offer(const std::string& name, Transform& h, const std::string& title, std::function<void()> watch) {
    GameObject& offer = MakePanel(name, h, colors::kBackdrop, false).gameObject();
    MakeLabel("Title", offer.transform(), title, {0, 150}, {900, 80}, 36);
    MakeButton("Watch", offer.transform(), "WATCH", {-150, -50}, {240, 80}, std::move(watch));
    // Closing puts the time scale back to 1, so play runs at normal speed whatever the scale was
    // before. Watch does neither step here: what happens to the offer then is up to the callback.
    MakeButton("Close", offer.transform(), "CLOSE", {150, -50}, {240, 80}, Call(&offer, [](GameObject& self) {
                   self.SetActive(false);
                   Time::SetTimeScale(1.0f);
               }));
    return offer;
}

}  // namespace

GameObject& BuildPauseMenu(Transform& h) {
    GameObject& pause = MakePanel("Pause", h, colors::kBackdrop, false).gameObject();
    // The manager has its own object, so it stays active while the pause panel is hidden.
    auto* gpm = GameObject::Create("GamePlayManager", &h)->AddComponent<GamePlayManager>();
    gpm->pausePanel = &pause;
    gpm->rewardWeaponPopUp = &Offer("WeaponReward", h, "WATCH A VIDEO FOR THIS WEAPON?",
                                    Call(gpm, [](auto& g) { g.UnlockWeaponOnAd(); }));
    gpm->rewardHealthPopUp = &Offer("HealthReward", h, "WATCH A VIDEO FOR FULL HEALTH?",
                                    Call(gpm, [](auto& g) { g.AdHealthOnAd(); }));
    gpm->EnvCarPopUp = &Offer("EnvCarPopUp", h, "WATCH A VIDEO FOR THIS CAR?",
                              Call(gpm, [](auto& g) { g.ShowADForPickCars(); }));
    GameObject& loading = MakePanel("Loading", h, Color(0, 0, 0, 1), false).gameObject();
    MakeLabel("Text", loading.transform(), "LOADING...", {0, 0}, {600, 90}, 48);
    gpm->loadingPanel = &loading;

    // The scene manager pauses the sounds and the HUD state; the pause manager owns restart and home.
    Transform& p = pause.transform();
    MakeLabel("Title", p, "PAUSED", {0, 200}, {600, 90}, 56);
    // The scene manager resumes first, if there is one; the pause manager's own resume runs in
    // either case.
    MakeButton("Resume", p, "RESUME", {0, 60}, {260, 80}, Call(gpm, [](auto& g) {
                   if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->OnResume();
                   g.OnResume();
               }));
    MakeButton("Restart", p, "RESTART", {0, -40}, {260, 80}, Call(gpm, [](auto& g) { g.Restart(); }));
    MakeButton("Home", p, "HOME", {0, -140}, {260, 80}, Call(gpm, [](auto& g) { g.OnHome(); }));
    return pause;
}

}  // namespace content::core

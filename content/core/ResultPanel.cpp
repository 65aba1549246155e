/*
 * Builds the end-of-level panel under the HUD and hands its changing parts to a LevelCompleteUI on
 * the same object. Captions are fixed labels, while the value labels start at "0" and are reached
 * through the component's pointers. The buttons call back into that component, so the panel needs
 * no other controller.
 */
#include <string>

#include "content/core/HudParts.h"
#include "content/kit/UiKit.h"
#include "core/LevelCompleteUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::core {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

GameObject& BuildResultPanel(const std::string& name, Transform& hud) {
    GameObject& panel = MakePanel(name, hud, colors::kBackdrop, false).gameObject();
    Transform& t = panel.transform();
    auto* screen = panel.AddComponent<LevelCompleteUI>();
    screen->titleBG = &MakeLabel("TitleBG", t, "LEVEL COMPLETE", {0, 250}, {800, 90}, 56);
    screen->titleText = &MakeLabel("Title", t, "LEVEL COMPLETE", {0, 250}, {800, 90}, 52);
    // Both titles occupy the same 800 by 90 area, so this one starts hidden to keep them from
    // being drawn over each other.
    screen->titleText->gameObject().SetActive(false);
    for (int i = 0; i < 3; ++i) {
        // Steps of 120 centre the row: x is -120, 0 and 120 for Star1, Star2 and Star3.
        GameObject& star = MakeRect("Star" + std::to_string(i + 1), t, {-120.0f + 120.0f * i, 160}, {80, 80}).gameObject();
        star.AddComponent<Image>()->color = Color::yellow;
        star.SetActive(false);
        // Stored from left to right, so index 0 is the leftmost star; all start inactive.
        screen->stars[static_cast<std::size_t>(i)] = &star;
    }
    MakeLabel("TimeCaption", t, "Time", {-150, 80}, {250, 44}, 26);
    screen->time = &MakeLabel("Time", t, "0", {150, 80}, {250, 44}, 26);
    MakeLabel("LevelCaption", t, "Level bonus", {-150, 35}, {250, 44}, 26);
    screen->level = &MakeLabel("Level", t, "0", {150, 35}, {250, 44}, 26);
    MakeLabel("RewardCaption", t, "Reward", {-150, -10}, {250, 44}, 26);
    screen->rewarde = &MakeLabel("Reward", t, "0", {150, -10}, {250, 44}, 26);
    MakeLabel("TotalCaption", t, "Total coins", {-150, -60}, {250, 50}, 30);
    screen->totalCoins_C = &MakeLabel("TotalCoins", t, "0", {150, -60}, {250, 50}, 30);
    screen->total = &MakeLabel("Total", t, "0", {0, -110}, {250, 40}, 22);

    // One parent for the four buttons lets them be shown or hidden together through `buttons`.
    // Centres 200 apart with a width of 180 leave gaps of 20.
    GameObject& buttons = MakeGroup("Buttons", t, false);
    Transform& b = buttons.transform();
    MakeButton("Home", b, "HOME", {-300, -220}, {180, 70}, Call(screen, [](auto& s) { s.homeButtonPressed(); }));
    MakeButton("Retry", b, "RETRY", {-100, -220}, {180, 70}, Call(screen, [](auto& s) { s.retryPressed(); }));
    screen->nextButton = &MakeButton("Next", b, "CONTINUE", {100, -220}, {180, 70},
                                     Call(screen, [](auto& s) { s.continuePressed(); }))
                              .gameObject();
    GameObject& doubleCoins = MakeButton("DoubleCoins", b, "2X COINS", {300, -220}, {180, 70},
                                         Call(screen, [](auto& s) { s.DoubleCoinsViedoClick(); }))
                                  .gameObject();
    screen->doubleCoins = &doubleCoins;
    // Both fields name the same object, so switching either one on or off also switches the other.
    screen->doubleCoinsPanel = &doubleCoins;
    screen->buttons = &buttons;
    return panel;
}

}  // namespace content::core

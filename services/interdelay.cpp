/*
 * Turns a button click into an interstitial request: `Start` hooks the button, and `Delay` looks
 * up the placement for `adType` and passes it to the ad layer.
 */
#include "services/interdelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/analytics/ByteBrew.h"
#include "services/Zorvanta.h"

std::pair<ZorvantaPlaceholders, const char*> interdelay::Request(AdView view) {
    using P = ZorvantaPlaceholders;
    switch (view) {
        case AdView::MainMenu: return {P::Menu, "_MainMenu_"};
        case AdView::PlayerSelection: return {P::Selection, "_PlayerSelection_"};
        case AdView::ModeSelection: return {P::Selection, "ModeSelection"};
        case AdView::LevelSelection: return {P::Selection1, "LevelSelection"};
        case AdView::PausePanel: return {P::Default, "PausePanel"};
        case AdView::CompletePanel: return {P::LevelComplete, "CompletePanel"};
        case AdView::FailPanel: return {P::LevelFailed, "FailPanel"};
    }
    // Reached only by a value outside the listed kinds, such as a bad number cast to `AdView`.
    return {P::Default, "Default"};
}

void interdelay::Start() {
    auto* button = gameObject().GetComponent<engine::ui::Button>();
    if (!button) return;
    // The listener keeps a reference and tests it at each click instead of capturing `this`, so a
    // click that finds the component gone does nothing.
    engine::Ref<interdelay> self(this);
    button->onClick.AddListener([self] {
        if (interdelay* hook = self.get()) hook->Delay();
    });
}

void interdelay::Delay() {
    const auto [placement, sub] = Request(adType);
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(placement, sub);
    // Logged even when there is no ad layer to ask.
    engine::Debug::Log(std::string(ToString(adType)) + " _Condition");
}

void interdelay::ByteBrewEventClicked(const std::string& msg) { platform::bytebrew::ByteBrew::NewCustomEvent(msg); }

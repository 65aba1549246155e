/*
 * Shows the highlight by fitting the cut-out to the target element, hanging the dark background
 * under it and sizing the panels to match. The target's own click or toggle leads back to
 * DisableMask, which returns the background to its parent and hides everything. The steps in
 * EnableMask depend on their order, since the layout reads the size that the matching has just
 * set.
 */
#include "tutorials/TutorialMaskScript.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tutorials/TutorialMaskUIObject.h"

void TutorialMaskScript::Awake() {
    if (!instance) instance = this;
}

void TutorialMaskScript::OnDestroy() {
    // A later mask never took the instance, so its destruction must not clear the first one's
    // entry.
    if (instance.get() == this) instance.Reset();
}

void TutorialMaskScript::EnableMask(TutorialMaskUIObject* maskObject, bool enable, const std::string& message) {
    // Recorded even for a null or disabling call; a null object then leaves the mask's visibility
    // unchanged.
    currentMaskObject = maskObject;
    if (!maskObject) return;
    if (!enable) {
        if (maskObject->disableMaskOnDisable) DisableMask();
        return;
    }
    // The listeners stay on the buttons and may outlive this mask, so they hold a Ref and check it
    // before the call.
    const engine::Ref<TutorialMaskScript> self(this);
    auto hide = [self] {
        if (self) self->DisableMask();
    };
    if (engine::ui::Button* extra = maskObject->maskClickButton.get()) extra->onClick.AddListener(hide);
    if (auto* own = maskObject->gameObject().GetComponent<engine::ui::Button>()) own->onClick.AddListener(hide);
    if (auto* toggle = maskObject->gameObject().GetComponent<engine::ui::Toggle>())
        toggle->onValueChanged.AddListener([self](bool) {
            if (self) self->DisableMask();
        });
    if (messageText) {
        messageText->text = message;
        messageText->gameObject().SetActive(showMessageText);
    }
    auto* element = dynamic_cast<engine::ui::RectTransform*>(&maskObject->transform());
    if (unmaskedCircle && element) HelperFunctionsTQ::MatchOther(*unmaskedCircle, *element);
    if (maskedBG && unmaskedCircle) maskedBG->transform().SetParent(unmaskedCircle.get(), false);
    LayOutBackground();
    if (maskingUIParent) maskingUIParent->SetActive(true);
}

void TutorialMaskScript::DisableMask() {
    if (maskedBG && maskingUIParent) maskedBG->transform().SetParent(&maskingUIParent->transform(), false);
    if (maskingUIParent) maskingUIParent->SetActive(false);
}

void TutorialMaskScript::LayOutBackground() {
    if (!maskedBG || !unmaskedCircle) return;
    const engine::Vector2 size = unmaskedCircle->sizeDelta();
    const float w = size.x, h = size.y;
    struct Side {
        const char* name;
        engine::Vector2 position, size;
    };
    // For a 200 by 100 cut-out, Top is centred at y = 2050 and is 4000 high, so it spans 50 to
    // 4050 and meets the cut-out's upper edge at 50. Top and Bottom are 8200 wide to cover the
    // corners, so Left and Right need only the cut-out's height.
    const Side sides[] = {{"Top", {0, (h + kEdge) / 2}, {kEdge * 2 + w, kEdge}},
                          {"Bottom", {0, -(h + kEdge) / 2}, {kEdge * 2 + w, kEdge}},
                          {"Left", {-(w + kEdge) / 2, 0}, {kEdge, h}},
                          {"Right", {(w + kEdge) / 2, 0}, {kEdge, h}}};
    auto* bg = dynamic_cast<engine::ui::RectTransform*>(&maskedBG->transform());
    if (bg) {
        bg->SetAnchoredPosition({0, 0});
        bg->SetSizeDelta(size);
    }
    for (const Side& s : sides) {
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(maskedBG->transform().Find(s.name));
        // A missing panel is skipped and the others are still placed.
        if (!rt) continue;
        rt->SetAnchoredPosition(s.position);
        rt->SetSizeDelta(s.size);
    }
}

// DisableMask keeps currentMaskObject, so the element can still be named while shown is false.
nlohmann::json TutorialMaskScript::DumpJson() const {
    return {{"shown", shown()}, {"element", currentMaskObject ? currentMaskObject->gameObject().name() : std::string()}};
}

/*
 * Moves and fades one label each frame once SetUp has given it its text.
 */
#include "core/TextPopup.h"

#include "core/TextPopupController.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void TextPopup::Start() {
    // Without a controller the default hold of 4 s stays.
    if (const TextPopupController* controller = TextPopupController::Instance())
        disableTimer = controller->popupDisableTimer;
}

void TextPopup::SetUp(const std::string& val) {
    labelText = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    if (labelText) {
        labelText->text = val;
        labelText->color = textColor;
    }
    setupDone = true;
}

void TextPopup::Update() {
    if (!setupDone) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.up() * (kRiseSpeed * dt));
    disableTimer -= dt;
    // The hold must run out before any fading starts; from alpha 1 at 3 a second the fade then
    // takes about a third of a second, and the object is destroyed once alpha falls below 0.
    if (disableTimer >= 0.0f) return;
    textColor.a -= kFadeSpeed * dt;
    if (labelText) labelText->color = textColor;
    if (textColor.a < 0.0f) engine::Destroy(&gameObject());
}

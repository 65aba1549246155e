/*
 * Spawns floating labels from a template. Both CreatePopup overloads work out a screen point and
 * pass it to Spawn, which places the copy and hands the text to its TextPopup.
 */
#include "core/TextPopupController.h"

#include "core/TextPopup.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

TextPopupController* TextPopupController::Instance() {
    if (TextPopupController* stored = instance_.get()) return stored;
    // Stores the result of the search, so the scene is searched again only while no live
    // controller is stored.
    instance_ = engine::FindObjectOfType<TextPopupController>();
    return instance_.get();
}

void TextPopupController::CreatePopup(const engine::Vector3& position, const std::string& val) {
    if (const engine::Camera* cam = mainCam.get()) {
        const engine::Vector3 screen = cam->WorldToScreenPoint(position);
        Spawn(&screen, val);
        return;
    }
    Spawn(nullptr, val);
}

void TextPopupController::CreatePopup(const std::string& val) {
    // Integer division drops the half pixel: a width of 1281 gives 640.
    const engine::Vector3 centre(static_cast<float>(engine::Screen::width() / 2),
                                 static_cast<float>(engine::Screen::height() / 2), 0.0f);
    Spawn(&centre, val);
}

// A null screenPoint means no position is known; the pointer is used only during the call, so
// callers may pass the address of a local.
void TextPopupController::Spawn(const engine::Vector3* screenPoint, const std::string& val) {
    if (!labelTemplate) {
        engine::Debug::LogWarning("[ui] Floating texts: '" + name() + "' has no label template; \"" + val + "\" not shown");
        return;
    }
    engine::GameObject* label = engine::Instantiate(labelTemplate, parentObject.get());
    if (!label) return;
    // Without a camera the label keeps the template's own position.
    if (screenPoint) label->transform().SetPosition(*screenPoint);
    if (auto* popup = label->GetComponent<TextPopup>())
        popup->SetUp(val);
    else
        engine::Debug::LogWarning("[ui] Floating texts: the label template of '" + name() + "' has no TextPopup");
}

/*
 * Filters trigger entries by the player tag and asks the text popup controller for a label, or
 * logs a warning when there is none. Nothing is remembered between entries, so each one asks
 * again.
 */
#include "core/CreateTextPopupOnTrigger.h"

#include "core/TQConstants.h"
#include "core/TextPopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

void CreateTextPopupOnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(TQConstants::PLAYER_TAG)) return;
    if (TextPopupController* popups = TextPopupController::Instance())
        popups->CreatePopup(transform().position() + engine::Vector3(0, 0.5f, 0), popupMessage);
    else
        engine::Debug::LogWarning("[gameplay] CreateTextPopupOnTrigger: no floating-text controller");
}

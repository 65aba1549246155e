/*
 * Builds each fixed message and passes it to the dispatcher, looked up anew per call so that a
 * missing one just drops the message.
 */
#include "core/GameMessages.h"

#include <string>

#include "core/KelMessagingSystem.h"

namespace {

// Passed as a callable, not called here; it yields an empty text.
std::string NoValue() { return std::string(); }

}  // namespace

void GameMessages::TakingDamage() {
    if (KelMessagingSystem* messages = KelMessagingSystem::Instance())
        messages->showPanel(kTopPanel, NoValue, "Taking Damage!", "", 1, ShowAnimationType::none, nullptr, 0, false);
}

void GameMessages::EnemyKilled() {
    if (KelMessagingSystem* messages = KelMessagingSystem::Instance())
        messages->showPanelWithFallBack(kMidPanel, NoValue, "Enemy Killed!", "", 1, ShowAnimationType::none, nullptr,
                                        0, false);
}

// The name is copied into a string before joining, so the view need only last for this call:
// "Rescue" becomes "Rescue FAILED!".
void GameMessages::QuestFailed(std::string_view questName) {
    if (KelMessagingSystem* messages = KelMessagingSystem::Instance())
        messages->showPanelWithFallBack(kMidPanel, NoValue, std::string(questName) + " FAILED!", "", 1,
                                        ShowAnimationType::none, nullptr, 0, false);
}

// Unlike the others, this leaves the first text empty and fills the second.
void GameMessages::VideoAdNotAvailable() {
    if (KelMessagingSystem* messages = KelMessagingSystem::Instance())
        messages->showPanel(kCenterPanel, NoValue, "", "VIDEO AD NOT AVAILABLE PLEASE TRY AGAIN.", 3,
                            ShowAnimationType::none, nullptr, 0, false);
}

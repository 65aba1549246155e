/*
 * Chooses the follow-up to the wave banner by the active scene's name; in a scene other than the
 * two compared here, nothing happens.
 */
#include "sidegame/NextWaveUI.h"

#include <string>

#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "quests/QuestManagerScriptCareerMode.h"

void NextWaveUI::UIShown() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (scene == TQConstants::ZOMBIE_MODE_SCENE_NAME) {
        eventToInvokeOnWaveUIShown.Invoke();
    } else if (scene == TQConstants::GAMEPLAY_SCENE_NAME) {
        // The two managers are looked up separately, so a missing career manager does not keep
        // WaveUIShown from being called.
        if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get()) {
            if (engine::GameObject* panel = career->questUI.questContentPanel.get()) panel->SetActive(false);
        }
        if (UIManager* ui = UIManager::instance.get()) ui->WaveUIShown();
    }
}

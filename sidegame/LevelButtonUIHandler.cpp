/*
 * Passes a press on the button to the mission list as a level index, and shows the selected or
 * normal look through scale and crosshair. The two looks are a pair: each one replaces the scale
 * tween of the other.
 */
#include "sidegame/LevelButtonUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegame/MissionSelectionUIHandler.h"

void LevelButtonUIHandler::Start() {
    if (crossHair) {
        // Rewinding before the pause leaves the loop resting on its first frame instead of
        // wherever it had got to.
        crossHair->Rewind();
        crossHair->Pause();
    }
    if (levelButton) levelButton->onClick.AddListener([self = engine::Ref<LevelButtonUIHandler>(this)] {
            if (self) self->OnButtonClick();
        });
}

void LevelButtonUIHandler::SetScaleSelectedSelected() {
    // A tween still running from the other look would fight over the same scale.
    engine::Tweens::Kill(transform());
    engine::Tweens::Scale(transform(), 1.1f, 0.5f).SetUpdate(true);
    if (crossHair) crossHair->Play();
}

void LevelButtonUIHandler::SetNormalScale() {
    engine::Tweens::Kill(transform());
    engine::Tweens::Scale(transform(), 1.0f, 0.01f).SetUpdate(true);
    if (crossHair) {
        crossHair->Rewind();
        crossHair->Pause();
    }
}

void LevelButtonUIHandler::OnButtonClick() {
    if (missionUiHandler) missionUiHandler->SetCurrentLevel(levelIndex);
}

void LevelButtonUIHandler::SetColors(const engine::Color& status, const engine::Color& rest) {
    if (levelStatus) levelStatus->color = status;
    if (levelName) levelName->color = rest;
    if (crossHair)
        if (auto* g = crossHair->gameObject().GetComponent<engine::ui::Image>()) g->color = rest;
}

/*
 * Runs a cut-scene as two timed steps that undo each other. OnEnable schedules both, StartDelay
 * hands the view to the cut-scene camera and OnCompleteCutScene hands it back to the rifle rig.
 * What one step hides or turns on, the other has to restore, so a change to one usually needs its
 * counterpart. The gunmen list serves both the alert and the state dump.
 */
#include "sidegame/Level2CutScene.h"

#include <nlohmann/json.hpp>

#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/FPSController.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"
#include "sidegame/GunHanddle.h"
#include "sidegame/Mission2EnemyBehaviour.h"
#include "sidegame/SniperSoundManager.h"

void Level2CutScene::Awake() {
    // The timeline finds the method by this string, so renaming it here alone would break the
    // alert.
    RegisterMessage("AlertAll", [this] { AlertAll(); });
    dump_ = std::make_unique<engine::DumpSection>("missionCutScene", [this] {
        nlohmann::json gunmen = nlohmann::json::array();
        for (const auto& e : enemyBehaviour) {
            if (!e) {
                gunmen.push_back({{"dead", true}, {"removed", true}});  // a body cleared after its death
                continue;
            }
            int killed = 0;
            // Counts the targets whose health is at 0 or below now, whoever brought them there. A
            // target whose object is gone is not counted.
            for (const auto& t : e->allEnemyTarget) {
                const auto* health = t ? t->gameObject().GetComponent<EnemyHealthManager>() : nullptr;
                if (health && health->m_Health <= 0) ++killed;
            }
            const auto* own = e->healtManager.get();
            const engine::Vector3 at = e->transform().position();
            gunmen.push_back({{"name", e->gameObject().name()},
                              {"position", {at.x, at.y, at.z}},
                              {"alert", e->alert},
                              {"completed", e->completed},
                              {"dead", own && own->m_Health <= 0},
                              {"targetsKilled", killed}});
        }
        return nlohmann::json{{"starts", starts_}, {"ends", ends_}, {"gunmen", gunmen}};
    });
}

// The dump's callback captures this object, so the section has to go before the object does.
void Level2CutScene::OnDestroy() { dump_.reset(); }

void Level2CutScene::OnEnable() {
    ENGINE_INVOKE(StartDelay, static_cast<float>(delay));
    ENGINE_INVOKE(OnCompleteCutScene, timeOfcutscene);
}

void Level2CutScene::StartDelay() {
    ++starts_;
    if (SniperSoundManager* sound = SniperSoundManager::Instance.get()) {
        // The heartbeat is stopped first so that it doesn't run on under the cut-scene music.
        if (sound->heartBeat && sound->heartBeat->isPlaying()) sound->heartBeat->Stop();
        sound->PlayMusic(sound->zombieModeGpBg);
    }
    if (GameManager* level = GameManager::Instance()) level->HideOffscreenIndication();
    if (cam) cam->SetEnabled(true);
    if (inputController) {
        if (auto* handle = inputController->GetComponentInChildren<GunHanddle>(true)) handle->HideGun();
        if (auto* input = inputController->GetComponent<FPSInputController>()) input->HideAim();
        if (auto* look = inputController->GetComponent<FPSController>()) {
            // The flag works against the name: false goes in as the scene starts and true as it
            // ends.
            look->HideGun(false);
            look->StopAllProcessOfPlayerRotation();
        }
        // The rig moves while the cut-scene has the view. OnCompleteCutScene does not move it
        // back, so play resumes from the new place.
        if (changePlayerPosition && playerPosition)
            inputController->transform().SetPositionAndRotation(playerPosition->position(), playerPosition->rotation());
    }
    if (directior) directior->Play();
    if (gamePlay) gamePlay->SetActive(false);
    if (cutScene) cutScene->SetActive(true);
    for (auto& o : extraStuffToTurnOn)
        if (o) o->SetActive(true);
}

void Level2CutScene::OnCompleteCutScene() {
    ++ends_;
    if (cam) cam->SetEnabled(false);
    if (inputController) {
        if (auto* handle = inputController->GetComponentInChildren<GunHanddle>(true)) handle->ShowGun();
        if (auto* look = inputController->GetComponent<FPSController>()) {
            look->HideGun(true);
            // Only whether cameraRotation is set matters here; its transform is not read.
            if (cameraRotation) {
                look->ReserCamera();
                look->UpdateCameraRotation();
            }
        }
        if (auto* input = inputController->GetComponent<FPSInputController>()) input->DoNotZoom();
    }
    if (gamePlay) gamePlay->SetActive(true);
    if (GameManager* level = GameManager::Instance()) {
        level->ResetAllCutSceneText();
        level->ShowOffscreenIndicators();
    }
    for (auto& o : extraStuffToTurnOn)
        if (o) o->SetActive(false);
    // Comes last, after the view is restored. Showing the object again runs OnEnable and so
    // schedules both steps anew.
    if (turnthisOff) gameObject().SetActive(false);
}

void Level2CutScene::AlertAll() {
    for (auto& e : enemyBehaviour)
        if (e) e->AlertEnemy();
}

/*
 * Keeps the minimap camera and the player icon over whoever is being played, and switches the
 * screen between the two map views. The player and vehicle events only store which transforms to
 * follow; `Update` reads them each frame while the big map is closed. `ShowBigMap` does the whole
 * switch in one call, whether called directly or through the quest browser's event, and setups
 * with dummy transforms skip its gameplay part.
 */
#include "quests/GameUI.h"

#include "city/DriveVehicleScript.h"
#include "core/HelperFunctionsTQ.h"
#include "core/UIManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "hero/PlayerManager.h"
#include "quests/CameraZoomPinch.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/MoveMap.h"

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void GameUI::Awake() {
    if (!instance) instance = this;
    // The starting pose is kept because `AdjustBigMapCamForTutorial` puts the camera back to it.
    if (engine::Camera* big = mapUI.bigMapView.get()) {
        bigMapLocalPos = big->transform().localPosition();
        bigMapLocalEuler = big->transform().localEulerAngles();
    }
    if (useDummyPlayerAndCamera) {
        player = dummyPlayer.get();
        camera = dummyCamera.get();
    }
    if (mapUI.playerIcon)
        if (engine::GameObject* icon =
                engine::Instantiate(mapUI.playerIcon, engine::Vector3::zero, engine::Quaternion::identity)) {
            instPlayerIcon = icon;
            // The icon's first child becomes the outline that `ShowBigMap` shows with the big map;
            // an icon without children leaves the scene's own `playerOutline` in place.
            if (icon->transform().childCount() > 0) playerOutline = &icon->transform().GetChild(0)->gameObject();
        }
}

void GameUI::OnEnable() {
    // The quest browser closes the big map when a quest starts from it.
    subscriptions_.push_back(MapBasedQuestManager::showBigMapUIEvent.Subscribe(this, [this](bool show) { ShowBigMap(show); }));
    // With dummies, the player and vehicle events go unheard, so nothing replaces the transforms
    // set in `Awake`.
    if (useDummyPlayerAndCamera) return;
    subscriptions_.push_back(PlayerManager::playerChangedEvent.Subscribe(
        this, [this](engine::Camera* newCamera, engine::Transform* newPlayer) {
            player = newPlayer;
            camera = newCamera ? &newCamera->transform() : nullptr;
        }));
    subscriptions_.push_back(
        DriveVehicleScript::playerInVehicleEvent.Subscribe(this, [this](bool inVehicle, engine::Transform* vehicle) {
            // Getting out hands the icon back to the robot. An event that says seated but brings
            // no vehicle also lands in the robot branch.
            if (inVehicle && vehicle) {
                player = vehicle;
            } else if (PlayerManager* players = PlayerManager::instance.get(); players && players->robot) {
                player = &players->robot->transform();
            }
        }));
}

// `OnEnable` appends to this list every time, so it must be emptied here or a re-enabled object
// would handle each event twice.
void GameUI::OnDisable() { subscriptions_.clear(); }

void GameUI::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

bool GameUI::IsBigMapOpen() const { return panels.bigMap && panels.bigMap->activeInHierarchy(); }

void GameUI::Update() {
    if (!IsBigMapOpen()) FollowPlayer();
}

void GameUI::FollowPlayer() {
    engine::Transform* followed = player.get();
    engine::Transform* plane = mapUI.mapPlane.get();
    if (!followed || !plane) return;
    const engine::Vector3 at = followed->position();
    const float planeY = plane->position().y;
    // Heights stack above the plane: with the plane at y = 100 the icon lies at 105 and the
    // minimap camera at 110, so the camera looks down on the icon.
    if (engine::GameObject* icon = instPlayerIcon.get()) {
        icon->transform().SetEulerAngles({90.0f, followed->eulerAngles().y, 0.0f});
        icon->transform().SetPosition({at.x, planeY + 5.0f, at.z});
    }
    if (engine::Camera* mini = mapUI.miniMapView.get()) {
        // The map turns with the view, half a turn round: a camera heading of 30 gives 210.
        // Without a camera the yaw stays at 180.
        const float yaw = camera ? camera->eulerAngles().y : 0.0f;
        mini->transform().SetEulerAngles({90.0f, yaw + 180.0f, 0.0f});
        mini->transform().SetPosition({at.x, planeY + 10.0f, at.z});
    }
}

void GameUI::ShowBigMap(bool active) {
    UIManager* hud = UIManager::instance.get();
    if (hud) SetActive(MapQuest.get(), false);
    // This setting is physics-wide, not limited to the map: queries can hit trigger colliders
    // while it is open, and closing turns that off again.
    engine::Physics::SetQueriesHitTriggers(active);
    for (const auto& group : canvasesToDisable) {
        engine::ui::CanvasGroup* canvas = group.get();
        if (!canvas) continue;
        // Alpha alone only hides a canvas, which could still take touches; switching its raycaster
        // off stops those too.
        canvas->SetAlpha(active ? 0.0f : 1.0f);
        if (auto* raycaster = canvas->gameObject().GetComponent<engine::ui::GraphicRaycaster>())
            raycaster->SetEnabled(!active);
    }
    if (hud) hud->DisableTutorial();
    if (engine::Transform* plane = mapUI.mapPlane.get())
        if (auto* move = plane->gameObject().GetComponent<MoveMap>()) move->SetEnabled(active);
    // A plain pinch on the big-map camera zooms only while the map is open, where the plane's clamp holds it.
    if (engine::Camera* big = mapUI.bigMapView.get())
        if (auto* pinch = big->gameObject().GetComponent<CameraZoomPinch>()) pinch->SetEnabled(active);
    SetActive(panels.bigMap.get(), active);
    SetActive(panels.miniMap.get(), !active);
    if (engine::Camera* big = mapUI.bigMapView.get()) big->SetEnabled(active);
    if (engine::Camera* mini = mapUI.miniMapView.get()) mini->SetEnabled(!active);
    if (!useDummyPlayerAndCamera && HelperFunctionsTQ::IsGamplaySceneLoaded()) {
        if (bigMapEnabledEvent.HasSubscribers()) bigMapEnabledEvent.Raise(active);
        if (hud) SetActive(hud->storeButton.get(), !active);
        // In career mode or before the map tutorial is done, opening hides the quest browser and
        // the icons, and the exit button follows the map. Otherwise the browser follows the map
        // and the icons are kept on, open or closed.
        if (HelperFunctionsTQ::isCareerMode() || !HelperFunctionsTQ::IsQuestMapTutorialComplete()) {
            if (active) {
                SetActive(mapQuestManager.get(), false);
                SetActive(mapUI.allIcons.get(), false);
            }
            SetActive(exitBigMapButton.get(), active);
        } else {
            SetActive(mapQuestManager.get(), active);
            if (engine::GameObject* icons = mapUI.allIcons.get(); icons && !icons->activeSelf()) icons->SetActive(true);
        }
    }
    if (!dontSetTimeScaleToZero) engine::Time::SetTimeScale(active ? 0.0f : 1.0f);
    SetActive(playerOutline.get(), active);
}

void GameUI::MapSize(float value) {
    // The size is negative, so a positive value moves it towards zero and zooms in: -810 + 60 =
    // -750.
    if (engine::Camera* big = mapUI.bigMapView.get()) big->orthographicSize += value;
}

void GameUI::AdjustBigMapCamForTutorial() {
    engine::Camera* big = mapUI.bigMapView.get();
    if (!big) return;
    big->transform().SetLocalPosition(bigMapLocalPos);
    big->transform().SetLocalEulerAngles(bigMapLocalEuler);
    big->orthographicSize = kTutorialMapSize;
}

nlohmann::json GameUI::DumpJson() const {
    // A missing camera is written as null, so its key is present either way.
    const auto at = [](const engine::Camera* c) -> nlohmann::json {
        if (!c) return nullptr;
        const engine::Vector3 p = c->transform().position();
        return {p.x, p.y, p.z};
    };
    const engine::Camera* big = mapUI.bigMapView.get();
    return {{"bigMapOpen", IsBigMapOpen()},
            {"bigMapSize", big ? nlohmann::json(big->orthographicSize) : nlohmann::json(nullptr)},
            {"bigMapCamera", at(big)},
            {"miniMapCamera", at(mapUI.miniMapView.get())}};
}

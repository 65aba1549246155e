#pragma once
// The city's two map views: the minimap in a HUD corner, which follows the player every frame, and the big map,
// opened from the HUD with the game paused, which pans and zooms (`MoveMap` on the map plane). The map cameras
// look straight down; the big-map camera has a negative orthographic size. Static `instance`: the first that
// wakes; `instPlayerIcon`: the player icon it creates.
//
// Choice recorded here: each map camera draws only while its panel shows (the big-map camera while the big
// map is open, the minimap camera while it is closed), so the closed big map costs nothing. A `CameraZoomPinch`
// on the big-map camera is switched with the plane's `MoveMap`: on only while the big map is open.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

class GameUI : public engine::MonoBehaviour {
public:
    static constexpr float kTutorialMapSize = -810.0f;

    static inline engine::Ref<GameUI> instance;
    static inline engine::Ref<engine::GameObject> instPlayerIcon;
    static inline engine::Event<bool> bigMapEnabledEvent;

    struct Panels {
        engine::Ref<engine::GameObject> miniMap;
        engine::Ref<engine::GameObject> bigMap;
    };
    struct MapUI {
        engine::Prefab playerIcon;
        engine::Ref<engine::Camera> miniMapView;
        engine::Ref<engine::Camera> bigMapView;
        engine::Ref<engine::Transform> mapPlane;
        engine::Ref<engine::GameObject> allIcons;
    };
    struct VehicleUI {};

    bool dontSetTimeScaleToZero = false;
    bool useDummyPlayerAndCamera = false;
    engine::Ref<engine::Transform> dummyPlayer;
    engine::Ref<engine::Transform> dummyCamera;
    bool keepMapUIEnabledInEditor = false;
    engine::Ref<engine::GameObject> playerOutline;
    engine::Ref<engine::GameObject> mapQuestManager;
    engine::Ref<engine::GameObject> exitBigMapButton;
    engine::Ref<engine::GameObject> MapQuest;
    Panels panels;
    MapUI mapUI;
    VehicleUI vehicleUI;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> canvasesToDisable;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> camera;
    int gearst = 0;
    float thisAngle = -150.0f;
    engine::Ref<engine::GameObject> AIVehicleComponent;
    engine::Vector3 curPosBigMap;
    engine::Vector3 bigMapLocalPos;
    engine::Vector3 bigMapLocalEuler;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void ShowBigMap(bool active);
    void MapSize(float value);
    void AdjustBigMapCamForTutorial();
    void SetPlayer(engine::Transform* newPlayer) { player = newPlayer; }
    bool IsBigMapOpen() const;

private:
    void FollowPlayer();
    nlohmann::json DumpJson() const;
    std::vector<engine::Subscription> subscriptions_;
    // `maps`: whether the big map is open, its camera's size and place, the minimap camera's place.
    engine::DumpSection dump_{"maps", [this] { return DumpJson(); }};
};

#pragma once
// Developer aids that live in scenes but are not part of play: keyboard and on-screen test triggers, log
// printers, the testing switchboard that turns on the managers' test modes, editor actions that prepare shop
// data and UI (plain functions here, called by tests), and movement experiments. Keys and the mouse exist on
// desktop builds only; messages go to the engine log.
// Choices: the debug settings asset is the text asset "settings/debug_log" ({"showDebug": bool}); it is loaded
// on first use and absent when the file is missing or does not parse.
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class MaterialSetting;
class PlayerManager;
class QuestManagerScript;
class SetPositionWorldToScreenPoint;
class ToggleItem;
namespace spline {
class splineMove;
}
namespace TQShop {
class TaviroShop;
}

class TQTestingManagerScript : public engine::MonoBehaviour {
public:
    bool enableTesting = false;
    std::vector<engine::Ref<engine::GameObject>> testingObjects;
    engine::Ref<MaterialSetting> matSettings;
    engine::Ref<PlayerManager> playerMgr;
    engine::Ref<QuestManagerScript> questMgr;

    void Awake() override;
};

// Buttons of the test panel; each does nothing while its manager is not in the scene.
class TestingScript : public engine::MonoBehaviour {
public:
    void QuestCompleteOW();
    void SkipCutsceneOW();
    void SkipToCallOW();
    void MoveToLocationOW();
    void QuestCompleteCM();
    void SkipConversation();
};

class DebugScript : public SingletonBase<DebugScript> {
public:
    void Update() override;
    static void LogDebug(const std::string& message);
};

class DebugLogAsset {
public:
    static constexpr const char* kAssetName = "settings/debug_log";

    bool showDebug = true;

    // Null when the asset is missing; loaded once.
    static DebugLogAsset* Instance();
    void DebugLog(const std::string& debug) const;
    static void ResetForTests();
};

class PrintNameOfOtherObjectOnCollision : public engine::MonoBehaviour {
public:
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

class BackTrace : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class testfordisable : public engine::MonoBehaviour {
public:
    void OnDisable() override;
};

class TimeScaleTesting : public engine::MonoBehaviour {
public:
    float speed = 2.0f;

    void Update() override;
    void FixedUpdate() override;
};

class DummySScript : public engine::MonoBehaviour {
public:
    static constexpr float kDuration = 3.0f;

    engine::Ref<engine::GameObject> target1, target2, m_target;

    void Start() override { m_target = target1; }
    void Update() override;
};

class DebugEnemy : public engine::MonoBehaviour {
public:
    engine::Ref<spline::splineMove> spline;

    void Update() override;
};

class DrawDebugRay : public engine::MonoBehaviour {
public:
    static constexpr float kLength = 1000.0f;
    void Update() override;
};

class TestMenu : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> opaqueSet, shadowSet, testCard;
    bool showShadowsOnly = false;
    bool showTestCard = false;

    // The on-screen GUI pass.
    void Update() override;
    void SwitchShader();
    void ToggleTestCard();
};

class SliderTesting : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> XText;
    engine::Ref<engine::ui::Slider> slider;

    void FixedUpdate() override;
};

class Testing : public engine::MonoBehaviour {
public:
    void Update() override;
};

class DirectionTest : public engine::MonoBehaviour {
public:
    engine::Vector3 dir;
    engine::Ref<engine::Transform> target, player;
    engine::Ref<engine::Rigidbody> rb;

    void Start() override;
};

class TestScriptForLearn : public engine::MonoBehaviour {
public:
    float speed = 5.0f;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 direction;
    float stoppingDistance = 0.1f;

    void Start() override;
    void Update() override;
};

class ScriptToDoChangesInCompileTime : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> matList;
    std::string shaderNameToFind = "Particles/Standard Surface";
    std::vector<engine::Ref<engine::ui::Text>> textList;
    engine::Ref<TQShop::TaviroShop> shop;
    std::vector<engine::Ref<ToggleItem>> toggleItemsList;
    engine::Ref<SetPositionWorldToScreenPoint> setPosOfGivenObject;

    void AdjustPosition();
    void RemoveRayCastTargetFromTexts();
    void ResetAllItemsLockAndEquipState();
    void PopulateToggleItems();
};

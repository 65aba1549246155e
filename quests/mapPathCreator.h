#pragma once
// The route line of the city scene, reached through the static `instance` (set when it wakes): while
// calculation is on, a navigation-mesh path from `StartTransform` to `EndTransform` is computed every frame and
// laid on two lines, one for the minimap (at the map height) and one on the road. The first computation after
// each new target or start raises `pathCalculationStartedEvent`, path or not.
//
// Choice recorded here: the road-node route builder of the same name in another case is `MapPathCreator`
// (quests/MapPathCreatorRoadNodes.h).
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {
class LineRenderer;
namespace ui {
class Text;
}
}  // namespace engine

class mapPathCreator : public engine::MonoBehaviour {
public:
    static constexpr float kMinimapLineHeight = -120.0f;

    static inline engine::Ref<mapPathCreator> instance;
    // A route's first drawing: always true when raised, and the on-road line.
    static inline engine::Event<bool, engine::LineRenderer*> pathCalculationStartedEvent;

    bool pathEventInvoked = false;
    bool showOnRoadLine = false;
    engine::Ref<engine::LineRenderer> minimapLineRenderer;
    engine::Ref<engine::LineRenderer> onRoadLineRenderer;
    float onRoadYPosition = 0.2f;
    engine::NavMeshPath Drawpath;
    std::vector<engine::Vector3> wayPoint;
    engine::Ref<engine::Transform> StartTransform;
    engine::Ref<engine::Transform> EndTransform;
    int AreaNumber = -1;
    bool startCalculation = false;
    float width = 10.0f;
    float onRoadLineWidth = 5.0f;
    engine::Ref<engine::ui::Text> UITextVar;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void SetTarget(engine::Transform* newTarget);
    void StartCalculation(bool start);
    void EnablePathLine(bool enable);
    void ResetPath();
    void DisablePathCalculation();
    bool RotateAfterContinue() const;

private:
    void DoUpdate();
    nlohmann::json DumpJson() const;
    // `route`: whether it calculates, its ends and the points of both lines.
    engine::DumpSection dump_{"route", [this] { return DumpJson(); }};
};

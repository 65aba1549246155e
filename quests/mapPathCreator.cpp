/*
 * Draws the route from a start to a target as two lines, one for the minimap and one on the road.
 * SetTarget or StartCalculation switches the work on; Update then asks the navigation mesh for a
 * new path every frame and DoUpdate copies its corners into the lines. ResetPath stops the work
 * and empties the lines, and DisablePathCalculation hides them as well. Nothing is calculated
 * until both end points are set.
 */
#include "quests/mapPathCreator.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "quests/RotateRobotAfterDialogueContinuePressed.h"

namespace {

void SetCount(engine::LineRenderer* line, int count) {
    if (line) line->SetPositionCount(count);
}

}  // namespace

void mapPathCreator::Awake() {
    // The first creator to wake keeps the place, and a later one leaves it alone; OnDestroy
    // therefore clears it only for its owner.
    if (!instance) instance = this;
    if (engine::ui::Text* text = UITextVar.get()) text->gameObject().SetActive(false);
}

void mapPathCreator::Start() {
    if (engine::LineRenderer* line = minimapLineRenderer.get()) line->SetWidth(width, width);
    if (engine::LineRenderer* line = onRoadLineRenderer.get()) line->SetWidth(onRoadLineWidth, onRoadLineWidth);
}

void mapPathCreator::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void mapPathCreator::Update() {
    if (!startCalculation || !StartTransform || !EndTransform) return;
    // A hidden target empties the lines but leaves the calculation on, so the route returns by
    // itself once the target is active again.
    if (!EndTransform->gameObject().activeInHierarchy()) {
        SetCount(minimapLineRenderer.get(), 0);
        SetCount(onRoadLineRenderer.get(), 0);
        return;
    }
    // Starts from an empty path, so corners from the last frame cannot pass for a new result.
    // DoUpdate judges success by the number of corners.
    Drawpath = engine::NavMeshPath();
    engine::NavMesh::CalculatePath(StartTransform->position(), EndTransform->position(), AreaNumber, Drawpath);
    DoUpdate();
    // Raised once for each SetTarget or StartCalculation call, both of which clear the flag. With
    // no subscriber the flag stays clear, so one that joins later is still told.
    if (pathCalculationStartedEvent.HasSubscribers() && !pathEventInvoked) {
        pathCalculationStartedEvent.Raise(true, onRoadLineRenderer.get());
        pathEventInvoked = true;
    }
    engine::LineRenderer* minimap = minimapLineRenderer.get();
    engine::LineRenderer* road = onRoadLineRenderer.get();
    // Replaces the fixed road height from DoUpdate with one that follows the start point: at a
    // height of 4 the whole line lies at 5. It needs at least two minimap points, since fewer make
    // no line.
    if (showOnRoadLine && minimap && road && minimap->positionCount() > 1 && StartTransform) {
        const float y = StartTransform->position().y + 1.0f;
        std::vector<engine::Vector3> points = minimap->positions();
        for (auto& p : points) p.y = y;
        road->SetPositions(std::move(points));
    }
}

void mapPathCreator::DoUpdate() {
    const std::vector<engine::Vector3>& corners = Drawpath.corners();
    if (corners.size() < 2) return;  // no path: the lines keep the last one
    wayPoint = corners;
    std::vector<engine::Vector3> minimap, road;
    minimap.reserve(corners.size());
    road.reserve(corners.size());
    for (const auto& c : corners) {
        // The corners' own heights are dropped, so each line lies flat at its own level.
        minimap.emplace_back(c.x, kMinimapLineHeight, c.z);
        road.emplace_back(c.x, onRoadYPosition, c.z);
    }
    if (engine::LineRenderer* line = minimapLineRenderer.get()) line->SetPositions(std::move(minimap));
    if (engine::LineRenderer* line = onRoadLineRenderer.get()) line->SetPositions(std::move(road));
}

// Clearing the event flag lets subscribers hear about the new target. With a null target Update
// returns before calculating.
void mapPathCreator::SetTarget(engine::Transform* newTarget) {
    pathEventInvoked = false;
    startCalculation = true;
    EnablePathLine(true);
    EndTransform = newTarget;
}

// Passing false stops the recalculation but leaves the last route drawn; ResetPath is what empties
// the lines.
void mapPathCreator::StartCalculation(bool start) {
    pathEventInvoked = false;
    startCalculation = start;
    EnablePathLine(true);
}

void mapPathCreator::EnablePathLine(bool enable) {
    if (engine::LineRenderer* line = minimapLineRenderer.get()) line->SetEnabled(enable);
    if (engine::LineRenderer* line = onRoadLineRenderer.get()) line->SetEnabled(enable);
}

// The target is kept, so StartCalculation(true) takes up the same route again.
void mapPathCreator::ResetPath() {
    startCalculation = false;
    SetCount(minimapLineRenderer.get(), 0);
    SetCount(onRoadLineRenderer.get(), 0);
}

// The renderers are switched off too, and stay off until SetTarget, StartCalculation or
// EnablePathLine turns them on.
void mapPathCreator::DisablePathCalculation() {
    EnablePathLine(false);
    ResetPath();
}

// Asks whether the current target's object carries the rotate component; without a target the
// answer is false.
bool mapPathCreator::RotateAfterContinue() const {
    engine::Transform* end = EndTransform.get();
    return end && end->gameObject().GetComponent<RotateRobotAfterDialogueContinuePressed>() != nullptr;
}

// Unset parts still appear in the result: a missing end point gives a null name and a missing line
// an empty list, so the keys are the same in every dump.
nlohmann::json mapPathCreator::DumpJson() const {
    const auto points = [](const engine::LineRenderer* line) {
        nlohmann::json list = nlohmann::json::array();
        if (line)
            for (const auto& p : line->positions()) list.push_back({p.x, p.y, p.z});
        return list;
    };
    const auto name = [](const engine::Transform* t) -> nlohmann::json {
        return t ? nlohmann::json(t->gameObject().name()) : nlohmann::json(nullptr);
    };
    return {{"calculating", startCalculation},
            {"start", name(StartTransform.get())},
            {"end", name(EndTransform.get())},
            {"minimap", points(minimapLineRenderer.get())},
            {"road", points(onRoadLineRenderer.get())}};
}

/*
 * Runs a checkpoint route from its start to the quest's completion, and keeps the guide arrow on
 * the next point. A trigger entered by the player or the helicopter goes from CheckPoint to its
 * parent route's Reached, which either moves CurrentIndex on or ends the quest. The arrow finds
 * the route through the static Instance and reads the same index through current().
 */
#include "quests/Checkpoints.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "quests/Arrow.h"
#include "quests/CheckPoint.h"
#include "quests/ConstantValues.h"
#include "quests/QuestObjects.h"
#include "quests/QuestsManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}

}  // namespace

// Null for an index outside the list, which includes index 0 of an empty route, so callers test
// the result.
engine::Transform* Checkpoints::current() const {
    if (CurrentIndex < 0 || CurrentIndex >= count()) return nullptr;
    return Points[static_cast<std::size_t>(CurrentIndex)].get();
}

void Checkpoints::ShowPoint(int index, bool show) {
    if (index < 0 || index >= count()) return;
    if (engine::Transform* point = Points[static_cast<std::size_t>(index)].get()) point->gameObject().SetActive(show);
}

// Enabling again restarts the route. The index is reset first because the arrow's target below is
// read through current().
void Checkpoints::OnEnable() {
    Instance = this;
    CurrentIndex = 0;
    const std::string n = std::to_string(count());
    if (QuestsManager* manager = QuestsManager::Instance.get()) {
        manager->ShowInstruction("COLLECT ALL " + n + " CHECKPOINTS");
        SetActive(manager->StatsObject, true);
        if (engine::ui::Text* stats = manager->StatsText.get()) stats->text = "COLLECTED 0/" + n;
    }
    if (Arrow* arrow = Arrow::Instance.get()) {
        arrow->gameObject().SetActive(true);
        arrow->Target_ = current();
    }
    // Goes over every point, so one left showing by an earlier run is hidden again.
    for (int i = 0; i < count(); ++i) ShowPoint(i, i == 0);
}

// It isn't told which point was entered; the order of the route rests on only the current point
// being shown.
void Checkpoints::Reached(bool byHelicopter) {
    QuestsManager* manager = QuestsManager::Instance.get();
    if (!byHelicopter && manager && manager->checkpointCollectionSound) manager->checkpointCollectionSound->Play();
    Arrow* arrow = Arrow::Instance.get();
    // True at the last point: with 3 points, indexes 0 and 1 advance and 2 finishes. The counter
    // thus reads 1/3, then 2/3, and the panel is hidden instead of showing 3/3. An empty route
    // also finishes, as 0 >= -1.
    if (CurrentIndex >= count() - 1) {
        if (byHelicopter) {
            if (manager && manager->HelicopterQuest) {
                QuestsManager::CurrentLog = manager->HelicopterQuest->AnalyticLog;
                manager->HelicopterQuest->SetActive(false, AnalyticEventType::Completed);
            }
            QuestsManager::IsQuestCompleted = true;
            if (manager) SetActive(manager->StatsObject, false);
            return;
        }
        ShowPoint(CurrentIndex, false);
        if (arrow) arrow->gameObject().SetActive(false);
        if (QuestObjects* markers = QuestObjects::Instance.get()) markers->EnableAllObjects();
        if (manager) {
            if (Quests* quest = manager->CurrentQuestObject()) quest->SetActive(false, AnalyticEventType::Completed);
            SetActive(manager->StatsObject, false);
            manager->EnableQuest(kCarCheckpointQuest, false);
        }
        return;
    }
    ++CurrentIndex;
    ShowPoint(CurrentIndex, true);
    // Must follow the increment, since current() reads CurrentIndex.
    if (arrow) arrow->Target_ = current();
    ShowPoint(CurrentIndex - 1, false);
    if (manager)
        if (engine::ui::Text* stats = manager->StatsText.get())
            stats->text = "COLLECTED : " + std::to_string(CurrentIndex) + "/" + std::to_string(count());
}

void CheckPoint::OnTriggerEnter(engine::Collider& other) {
    Checkpoints* route = Parent.get();
    if (!route) return;
    // The helicopter is tested first, so a collider that passes both tests counts as the
    // helicopter.
    if (ConstantValues::HasTag(other, ConstantValues::PlayerHelicopterTag)) route->Reached(true);
    else if (ConstantValues::IsPlayer(other)) route->Reached(false);
}

void Arrow::FixedUpdate() {
    Checkpoints* route = Checkpoints::Instance.get();
    if (!route) return;
    // Picks the route's current point again when the target is gone or hidden, so the arrow
    // recovers even if nobody assigned it a new one.
    if (!Target_ || !Target_->gameObject().activeInHierarchy()) Target_ = route->current();
    if (engine::Transform* target = Target_.get()) transform().LookAt(*target);
}

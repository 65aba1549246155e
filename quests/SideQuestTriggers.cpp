// The side quests' small triggers: the helicopter entry, the most-wanted start, water, fall areas and the
// intro quest's checkpoints.
#include "city/DriveVehicles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "quests/ConstantValues.h"
#include "quests/DeathArea.h"
#include "quests/HelicopterEntry.h"
#include "quests/IntroQuestCarCheckpoint.h"
#include "quests/IntroQuestCheckpoint.h"
#include "quests/MostWantedQuestTrigger.h"
#include "quests/OW_Water.h"
#include "quests/QuestObjects.h"
#include "quests/QuestsManager.h"

namespace {

// Gives null both for an index past the end and for an empty reference, so callers need to test
// only one pointer.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

// On foot: the hero is out of any car (the driven car counts as the player too).
bool OnFootPlayer(const engine::Collider& other) {
    return other.gameObject().CompareTag(ConstantValues::PlayerTag) && !DriveVehicles::inVehicle;
}

}  // namespace

// The manager has room for one helicopter, so the entry walked into last is the one it holds. Both
// fields are set before the button appears, so a press finds them filled.
void HelicopterEntry::OnTriggerEnter(engine::Collider& other) {
    QuestsManager* manager = QuestsManager::Instance.get();
    if (!manager || !OnFootPlayer(other)) return;
    manager->HelicopterController_ = HelicopterController_;
    manager->HelicopterEntryPoint = &gameObject();
    if (engine::GameObject* button = manager->EnterHelicopterBtn.get()) button->SetActive(true);
}

// Uses the same on-foot test as the entry, so a car driven through the area changes neither the
// manager's fields nor the button.
void HelicopterEntry::OnTriggerExit(engine::Collider& other) {
    QuestsManager* manager = QuestsManager::Instance.get();
    if (!manager || !OnFootPlayer(other)) return;
    manager->HelicopterController_ = nullptr;
    manager->HelicopterEntryPoint = nullptr;
    if (engine::GameObject* button = manager->EnterHelicopterBtn.get()) button->SetActive(false);
}

// Either condition alone hides the trigger: with the cop quest at 0 and the intro at 1 it stays,
// while an intro at 0 hides it whatever the cop quest says. The check runs again on every enable.
void MostWantedQuestTrigger::OnEnable() {
    // Like the other side-quest starts it waits for the intro, whose meeting point may stand beside it.
    if (engine::PlayerPrefs::GetInt(QuestsManager::kCopQuestCompletedPref) == 1 ||
        engine::PlayerPrefs::GetInt(QuestsManager::kIntroCompletedPref) == 0)
        gameObject().SetActive(false);
}

// Without a manager only the sound is lost; the event still fires and the other quest markers are
// still hidden.
void MostWantedQuestTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!ConstantValues::IsPlayer(other)) return;
    QuestsManager* manager = QuestsManager::Instance.get();
    if (manager && manager->checkpointCollectionSound) manager->checkpointCollectionSound->Play();
    TriggerEvent.Invoke();
    if (QuestObjects* markers = QuestObjects::Instance.get()) markers->DisableAllObjects();
    // Hidden last, so the same trigger cannot start the quest again until something enables it,
    // and then OnEnable checks the stored progress first.
    gameObject().SetActive(false);
}

void OW_Water::Update() {
    // The offset comes from the total time and is not added up per frame, so the scroll speed does
    // not depend on the frame rate: a scroll_speed of 0.1 gives an offset of 3 after 30 seconds.
    if (engine::Renderer* r = rend.get()) r->material().SetMainTextureOffset({engine::Time::time() * scroll_speed, 0.0f});
}

void OW_Water::OnTriggerEnter(engine::Collider& other) {
    if (!ConstantValues::IsPlayer(other)) return;
    if (QuestsManager* manager = QuestsManager::Instance.get()) manager->ShowDeathPanel(kDrownedText);
}

void DeathArea::OnTriggerEnter(engine::Collider& other) {
    if (!ConstantValues::IsPlayer(other)) return;
    if (QuestsManager* manager = QuestsManager::Instance.get()) manager->ShowDeathPanel(kDeathText);
}

// Moves the intro from walking to driving: the hero reaches the car on foot, and the guidance
// switches to the car's arrow and the first destination. `reached_` makes this happen once, and it
// is set before the object is hidden because OnDisable reads it.
void IntroQuestCarCheckpoint::OnTriggerEnter(engine::Collider& other) {
    QuestsManager* manager = QuestsManager::Instance.get();
    if (reached_ || !manager || !OnFootPlayer(other)) return;
    reached_ = true;
    if (engine::GameObject* door = carDoorOpen.get()) {
        // The callback keeps a Ref and looks it up again, since the door object may be gone when
        // the tween ends.
        engine::Ref<engine::GameObject> ref = door;
        // Seven yoyo legs of 0.5 seconds take 3.5 seconds. An odd number of legs ends on the
        // enlarged scale of 1.7, so OnComplete has to put the scale back to 1.
        engine::Tweens::Scale(door->transform(), 1.7f, 0.5f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(7, engine::LoopType::Yoyo)
            .OnComplete([ref] {
                if (engine::GameObject* g = ref.get()) g->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            });
    }
    if (engine::GameObject* arrow = manager->carNavigationArrow.get()) arrow->SetActive(true);
    // Marker 0 gives way to marker 1 together with the arrows, so the map and the arrow change
    // over in the same call.
    manager->SetMarker(0, false);
    manager->SetMarker(1, true);
    if (engine::GameObject* destination = At(manager->checkpoints, 0)) destination->SetActive(true);
    if (engine::GameObject* arrow = manager->playerNavigationArrow.get()) arrow->SetActive(false);
    // Hiding the object also leads to OnDisable, which resumes the objective panel, so the steps
    // above are done by then.
    gameObject().SetActive(false);
}

// Resumes the animation of the objective panel on screen once the checkpoint has been reached. A
// disable for another reason, such as the scene closing before the hero got here, does nothing.
void IntroQuestCarCheckpoint::OnDisable() {
    QuestsManager* manager = QuestsManager::Instance.get();
    if (!reached_ || !manager) return;
    for (const auto& panel : manager->objectivePanels) {
        engine::GameObject* go = panel.get();
        if (!go || !go->activeInHierarchy()) continue;
        if (auto* tween = go->GetComponent<engine::TweenAnimation>()) tween->DOPlay();
        // Stops at the first visible panel even if it has no tween, so at most one panel is
        // resumed.
        break;
    }
}

// Turns the number of checkpoints already passed on foot into the intro step to run: 0, 1 and 2
// give steps 1, 2 and 4. Any other count gives -1, which the caller takes as nothing to do.
int IntroQuestCheckpoint::StepForCounter(int counter) {
    switch (counter) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    default: return -1;
    }
}

void IntroQuestCheckpoint::OnTriggerEnter(engine::Collider& other) {
    QuestsManager* manager = QuestsManager::Instance.get();
    // Only while the intro runs: a player walking in before answering the call (or on a later play, when the
    // intro is done) would otherwise run its steps and be frozen on the spot.
    if (!manager || !manager->introAccepted() || !ConstantValues::IsPlayer(other)) return;
    // The follow camera decides whether the hero is on foot when it is assigned; the vehicle flag
    // is only the fallback.
    const bool onFoot = tpsCameraController ? tpsCameraController->activeInHierarchy() : !DriveVehicles::inVehicle;
    // IsPlayer also accepts the driven car, so the object's name is what tells the hero from the
    // car.
    const bool isPlayerObject = other.gameObject().name() == playerObjectName;
    const bool isCarTrigger = gameObject().name() == kGetOutCarTrigger;
    // Only two pairings act: the hero on foot at an ordinary checkpoint, or the car at the get-out
    // trigger. Any other pairing leaves the checkpoint active for a later visit.
    if (onFoot && isPlayerObject && !isCarTrigger) {
        const int step = StepForCounter(manager->introQuestCheckpointNumber);
        if (step < 0) return;
        manager->IntroQuestCheckPoint(step);
        // Raised after the step has run, so IntroQuestCheckPoint still sees the old count. After
        // the third checkpoint the count is 3, and a further one returns above without being
        // hidden.
        ++manager->introQuestCheckpointNumber;
        gameObject().SetActive(false);
    } else if (!onFoot && isCarTrigger && !isPlayerObject) {
        // The drive is over, so guidance goes back from the car's arrow to the player's. Step 0 is
        // run directly and the on-foot count stays as it is.
        if (engine::GameObject* arrow = manager->playerNavigationArrow.get()) arrow->SetActive(true);
        if (engine::GameObject* arrow = manager->carNavigationArrow.get()) arrow->SetActive(false);
        manager->IntroQuestCheckPoint(0);
        gameObject().SetActive(false);
    }
}

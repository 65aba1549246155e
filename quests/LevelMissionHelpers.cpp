// The level missions' helpers: the drug-deal props, the countdown and the two arrows.
#include <algorithm>
#include <cmath>

#include "core/LocalGameManager.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "quests/ArrowScript.h"
#include "quests/ArrowsVicinityCheck.h"
#include "quests/DrugDealManager.h"
#include "quests/MegaMissionManager.h"
#include "quests/MissionManager.h"
#include "quests/SemiMission.h"
#include "quests/TimeScript.h"

// Templates and places are paired by index: 5 templates and 3 places give 3 props. An empty place
// skips its own template without shifting the later pairs. `Reset` must come before a second call,
// or a second set is added to the first.
void DrugDealManager::Init() {
    if (gm.size() != lm.size())
        engine::Debug::LogWarning("[quests] " + gameObject().name() + ": " + std::to_string(gm.size()) +
                                  " prop templates for " + std::to_string(lm.size()) + " places; only " +
                                  std::to_string(std::min(gm.size(), lm.size())) + " are placed");
    const std::size_t n = std::min(gm.size(), lm.size());
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Transform* place = lm[i].get();
        if (!place) continue;
        if (engine::GameObject* prop = engine::Instantiate(gm[i], place->position(), place->rotation())) {
            prop->SetActive(true);
            list.emplace_back(prop);
        }
    }
}

// Props destroyed elsewhere in the meantime read as null and are skipped.
void DrugDealManager::Reset() {
    for (const auto& prop : list)
        if (engine::GameObject* go = prop.get()) engine::Destroy(go);
    list.clear();
}

// Fractions are cut off, so 75.9 gives "1:15", and a negative time counts as zero.
std::string TimeScript::Format(float seconds) {
    const int whole = std::max(0, static_cast<int>(seconds));
    return std::to_string(whole / 60) + ":" + std::to_string(whole % 60);
}

void TimeScript::Update() {
    // Once time is up nothing runs any more, so the level is failed through here a single time.
    if (timeUp) return;
    time_ -= engine::Time::deltaTime();
    if (engine::ui::Text* text = timerText.get()) text->text = Format(time_);
    if (time_ > 0.0f) return;
    timeUp = true;
    if (LocalGameManager* scene = LocalGameManager::instance.get()) scene->Fail(LevelFailWajah::timeUp);
}

// Turns the arrow to the first active enemy among the first `kLookedAt` entries, by list order and
// not by distance. If a link from the chain to the mission is missing, or no enemy is active, the
// arrow keeps its last direction.
void ArrowScript::Update() {
    MegaMissionManager* chain = MegaMissionManager::megaMission.get();
    MissionManager* slot = chain ? chain->currentMission.get() : nullptr;
    SemiMission* mission = slot ? slot->currentMission.get() : nullptr;
    if (!mission || mission->temp.empty()) return;
    const std::size_t n = std::min<std::size_t>(mission->temp.size(), kLookedAt);
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* enemy = mission->temp[i].get();
        if (!enemy || !enemy->activeInHierarchy()) continue;
        transform().LookAt(enemy->transform());
        return;
    }
}

void ArrowsVicinityCheck::Start() {
    // `Check` shows and hides this child and leaves the object itself alone; without a child it
    // does nothing.
    if (transform().childCount() > 0) objectToDisable = &transform().GetChild(0)->gameObject();
    if (PlayerManager* players = PlayerManager::instance.get())
        if (players->robot) toFollow.push_back(players->robot);
    ENGINE_INVOKE_REPEATING(Check, 0.0f, kCheckSeconds);
}

// The child goes off first and comes back on at the first follower in range. The distance includes
// height and must be strictly smaller: with `distanceToOn` at 10, a follower 6 along x and 8 along
// z away is at exactly 10 and doesn't count.
void ArrowsVicinityCheck::Check() {
    engine::GameObject* child = objectToDisable.get();
    if (!child) return;
    child->SetActive(false);
    const engine::Vector3 here = transform().position();
    for (const auto& follow : toFollow) {
        const engine::GameObject* go = follow.get();
        if (go && (go->transform().position() - here).magnitude() < distanceToOn) {
            child->SetActive(true);
            return;
        }
    }
}

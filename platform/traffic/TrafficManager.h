#pragma once
// The traffic package's manager: it knows the player's transform and counts the live civilians and enemies.
// Choices: a civilian is counted by its object, so one body adds and leaves the count at most once per life,
// whichever of its removals comes first; a removal of a body not counted changes nothing.
#include <cstdint>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace traffic {

class TrafficManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TrafficManager> instance;

    engine::Ref<engine::Transform> player;
    int liveEnemies = 0;

    void Awake() override;
    void OnDestroy() override;

    bool HasPlayer() const { return static_cast<bool>(player); }
    int liveCivilians() const { return static_cast<int>(civilians_.size()); }
    bool IsCounted(const engine::GameObject& body) const { return civilians_.contains(body.GetInstanceID()); }
    void AddCivilian(const engine::GameObject& body) { civilians_.insert(body.GetInstanceID()); }
    // True when the body was counted (and is no longer).
    bool RemoveCivilian(const engine::GameObject& body) { return civilians_.erase(body.GetInstanceID()) > 0; }

private:
    std::unordered_set<std::uint64_t> civilians_;
};

}  // namespace traffic

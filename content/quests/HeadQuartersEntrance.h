#pragma once
// The headquarters' arrival trigger: a "Player"-tagged collider entering it is an arrival. It fires once per
// visit: the next arrival counts only after the player has gone `kRearmDistance` away, so the hero coming back
// into view inside the trigger after the cut-scene does not start it again.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class HeadQuartersLocationTriggered;
namespace engine {
class Transform;
}

namespace content::quests {

class HeadQuartersEntrance : public engine::MonoBehaviour {
public:
    static constexpr float kRearmDistance = 8.0f;

    engine::Ref<HeadQuartersLocationTriggered> arrival;
    bool armed = true;

    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

private:
    engine::Ref<engine::Transform> visitor_;
};

}  // namespace content::quests

#pragma once
// Ends a level mission of the "take them all down" kind: once every enemy its last spawn put in the street is
// dead (gone from the mission's list, destroyed, or lying dead), it tells the scene manager the points are
// collected, which completes the mission 4 s later. It sits on the mission's own object.
// Choices:
// - It arms only after the mission has spawned at least one enemy, so a mission whose spawn found no enemy
//   container (or no templates) is not completed on its first frame.
// - It fires once per scene; the scene manager's step is itself once per scene.
// - Enemies the mission did not spawn (police, street gangsters) are not its business: their deaths neither
//   end the mission nor pay its 500.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class SemiMission;

namespace content::quests {

class LevelMissionCleared : public engine::MonoBehaviour {
public:
    engine::Ref<SemiMission> mission;

    void Update() override;

    bool fired() const { return fired_; }

private:
    bool armed_ = false;
    bool fired_ = false;
};

}  // namespace content::quests

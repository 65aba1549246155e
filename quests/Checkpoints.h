#pragma once
// A checkpoint route of a side quest (static `Instance`, the last route enabled): its points in order and the
// index of the one to reach. Enabling it starts the route: point 0 shown, the others hidden, the counter and
// the guide arrow shown. `Reached` is the step of a checkpoint entered by the player's car (with the
// checkpoint sound) or by the quest helicopter.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Checkpoints : public engine::MonoBehaviour {
public:
    static inline engine::Ref<Checkpoints> Instance;
    static constexpr int kCarCheckpointQuest = 2;

    std::vector<engine::Ref<engine::Transform>> Points;
    int CurrentIndex = 0;

    void OnEnable() override;
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    void Reached(bool byHelicopter);
    int count() const { return static_cast<int>(Points.size()); }
    engine::Transform* current() const;

private:
    void ShowPoint(int index, bool show);
};

#pragma once
// The level countdown (static `instance`, set when it wakes): every frame until the time is up it counts
// down and shows whole minutes and seconds without leading zeros ("1:5"); at 0 the scene manager fails the
// level for time.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class TimeScript : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TimeScript> instance;

    engine::Ref<engine::ui::Text> timerText;
    float startTime = 0.0f;
    float time_ = 0.0f;
    bool timeUp = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }
    void Update() override;
    void ResetTime(float t) {
        time_ = t;
        timeUp = false;
    }
    static std::string Format(float seconds);
};

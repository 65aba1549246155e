#pragma once
// A countdown text in scaled time (it stands still while the game is paused), raising `TimeCompleteEvent`
// once when it reaches 0. The text reads mm:ss, the seconds rounded half to even.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class TimerHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> timer;
    float totalTime = 60.0f;
    bool startTime = false;
    bool setTimeFromServer = false;
    engine::Action<> TimeCompleteEvent;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartTime(float time);
    void StopTime() { startTime = false; }
    void AddTime(float t) { totalTime += t; }
    void TimeEnd() { TimeCompleteEvent.Invoke(); }
    static std::string Format(float seconds);

private:
    void Show(float seconds);
};

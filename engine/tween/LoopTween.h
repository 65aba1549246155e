#pragma once
// A tween animation that loops on its object (a uniform scale pulse between 1 and `endValue`, `duration` per
// half cycle, on unscaled time) and can be played, paused and rewound to its start from code.
#include "engine/core/MonoBehaviour.h"

namespace engine {

class LoopTween : public MonoBehaviour {
public:
    float endValue = 1.2f;
    float duration = 0.5f;
    bool autoPlay = true;

    void Start() override;
    void Update() override;

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    // Back to the start value; a running loop goes on from there.
    void Rewind();
    bool isPlaying() const { return playing_; }
    float elapsed() const { return time_; }

private:
    void Apply();

    float time_ = 0.0f;
    bool playing_ = false;
    bool started_ = false;
};

}  // namespace engine

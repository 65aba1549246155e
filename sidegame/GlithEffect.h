#pragma once
// A red-black glitch flash: 1.5 s after it is shown, then again every random 2 to 4 s, four 0.05 s steps
// alternating the two layers, one more frame, then both off. Hiding the object stops it with both layers off.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class GlithEffect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> red, black;

    void OnEnable() override;
    void OnDisable() override;
    int flashes() const { return flashes_; }

private:
    engine::Coroutine Run();
    void Set(bool redOn, bool blackOn);

    int flashes_ = 0;
};

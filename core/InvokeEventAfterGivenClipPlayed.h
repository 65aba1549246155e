#pragma once
// Raises the event bound in the scene once the clip's length has passed after the component starts (scaled
// time). Without a clip nothing is raised.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

class InvokeEventAfterGivenClipPlayed : public engine::MonoBehaviour {
public:
    engine::Action<> eventToInvoke;
    std::shared_ptr<const engine::AudioClip> clip;

    void Start() override;

private:
    void RaiseEvent() { eventToInvoke.Invoke(); }
};

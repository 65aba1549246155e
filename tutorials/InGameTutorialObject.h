#pragma once
// One step of an in-game lesson: the hint panel's heading and text, the narration clip, the objects shown while
// the step is current (arrows, highlights, guided buttons) and the callback list run when it starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct InGameTutorialObject {
    engine::Action<> eventToInvoke;
    std::string headingText = "Do This bla bla!";
    std::string tutorialText = "Do This bla bla!";
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::shared_ptr<const engine::AudioClip> tutorialNarratorClip;

    void EnableTutorialRelatedObjects(bool enable) const {
        for (const auto& go : objectsToEnable)
            if (go) go->SetActive(enable);
    }
};

#pragma once
// The objective banner: a heading and a text that show for 3.5 s and then slide out. The static `instance` is
// taken when the object wakes if still empty, and taken over when it starts.
//
// Choice recorded here: the slide-out of each call comes 3.5 s after that call, on scaled time; a second call
// while the banner shows replaces the texts without moving the first call's slide-out.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class ObjectiveManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<ObjectiveManager> instance;

    static constexpr float kShowSeconds = 3.5f;
    static constexpr const char* kOutState = "objectivePanelOutAnimation";

    engine::Ref<engine::ui::Text> txt;
    engine::Ref<engine::ui::Text> missionStatement;
    engine::Ref<engine::GameObject> panel;
    std::string objectivetext;

    void Awake() override;
    void Start() override;

    void StartText(const std::string& str, const std::string& mState);
    // Starts the slide-out on the panel's animator.
    void DisablePanel();

private:
    int calls_ = 0;
};

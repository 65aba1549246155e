#pragma once
// One prompt of the mini tutorials: it shows its message and objects, waits until its action is done
// (`ActionToComplete`, from a scene binding or the key Y), lingers 2 s of game time (not the prompt named
// "Transformer"), hides again and tells the runner.
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class MiniTutorial : public engine::MonoBehaviour {
public:
    static constexpr float kLinger = 2.0f;
    static constexpr const char* kTransformer = "Transformer";
    static inline std::string tutoNam;

    std::string tutorialName;
    bool condition = false;
    bool isActive = false;
    engine::Ref<engine::ui::Text> disText;
    std::string messageToDisplay;
    engine::Ref<engine::ui::Image> target;
    std::vector<engine::Ref<engine::GameObject>> onOff;

    void Start() override;
    void Update() override;

    void StartTutorail();
    void StartInitiation() { StartTutorail(); }
    void ActionToComplete();

private:
    engine::Coroutine WaitForAction();
};

#pragma once
// A tutorial controller with a few steps and the real fade image (its animator asset and script), built the
// way the scene builds them, for the step-protocol and lesson tests.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/testing/World.h"
#include "tutorials/FadeImageScript.h"
#include "tutorials/TutorialController.h"

namespace tuttest {

// Longer than a fade in and out (0.4 s each).
inline constexpr float kFadeSeconds = 1.0f;

struct ControllerRig {
    engine::GameObject* root = nullptr;
    TutorialController* controller = nullptr;
    engine::GameObject* fade = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* complete = nullptr;
    std::vector<engine::GameObject*> stepObjects;

    // Builds `steps` steps, each with one object of its own; `setup` may change the controller before it wakes.
    explicit ControllerRig(int steps, const std::function<void(TutorialController&)>& setup = {}) {
        root = engine::GameObject::Create("TutorialController");
        root->SetActive(false);
        controller = root->AddComponent<TutorialController>();
        fade = engine::GameObject::CreateWith<engine::ui::RectTransform>("Fade");
        fade->SetActive(false);
        controller->img = fade->AddComponent<engine::ui::Image>();
        fade->AddComponent<engine::Animator>("animators/tutorial_fade");
        fade->AddComponent<FadeImageScript>()->m_TutorialController = controller;
        panel = engine::GameObject::Create("TutorialUI");
        complete = engine::GameObject::Create("TutorialComplete");
        complete->SetActive(false);
        controller->tutorialUI = panel;
        controller->tutorialComplete = complete;
        for (int i = 0; i < steps; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Step" + std::to_string(i));
            go->SetActive(i == 0);
            stepObjects.push_back(go);
            TutorialDataHolder step;
            step.heading = "STEP " + std::to_string(i);
            step.obj.emplace_back(go);
            controller->dataHolder.push_back(std::move(step));
        }
        if (setup) setup(*controller);
        root->SetActive(true);
    }
};

}  // namespace tuttest

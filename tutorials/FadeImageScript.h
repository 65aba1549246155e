#pragma once
// The tutorial's fade image. Activating its object plays "fadeIn" from the start; that state's event
// "FadeComplete" hands the change of step to the controller and plays "fadeOut", whose closing event
// "DisableImage" switches the object off again. The image's alpha follows the state's normalized time.
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class TutorialController;

class FadeImageScript : public engine::MonoBehaviour {
public:
    static constexpr const char* kFadeInState = "fadeIn";
    static constexpr const char* kFadeOutState = "fadeOut";

    engine::Ref<TutorialController> m_TutorialController;
    engine::Ref<engine::Animator> m_Animator;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void FadeComplete();
    void DisableImage();
};

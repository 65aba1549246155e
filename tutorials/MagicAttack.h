#pragma once
// Suit-change lesson: the suit button stops the body, plays "ChangeCloth" and its sound; 0.7 s later the
// blast sounds and the button goes, and 1 s after that the step ends (1.7 s after the button).
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class TutorialController;

class MagicAttack : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Rigidbody> mRidibody;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::AudioSource> aud;
    engine::Ref<engine::AudioSource> blastEffect;
    engine::Ref<TutorialController> tc;
    engine::Ref<engine::GameObject> magicBtn;

    void playPartical();

private:
    engine::Coroutine Sequence();
};

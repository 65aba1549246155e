/*
 * Splits the suit change in two: the press handler starts the immediate effects, then a coroutine
 * times the rest and reports the finished step to the tutorial controller.
 */
#include "tutorials/MagicAttack.h"

#include "tutorials/TutorialController.h"

void MagicAttack::playPartical() {
    if (mRidibody) mRidibody->SetVelocity(engine::Vector3());
    if (mAnimator) mAnimator->CrossFade("ChangeCloth", 0.02f);
    if (aud) aud->Play();
    StartCoroutine(Sequence());
}

engine::Coroutine MagicAttack::Sequence() {
    co_await engine::WaitForSeconds(0.7f);
    if (blastEffect) blastEffect->Play();
    if (magicBtn) magicBtn->SetActive(false);
    co_await engine::WaitForSeconds(1.0f);
    if (TutorialController* c = TutorialController::Find(tc)) c->CurrentIndexCompleted();
}

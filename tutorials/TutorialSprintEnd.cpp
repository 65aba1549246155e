/*
 * The button report is only recorded; Update polls until the climbing flag is clear and then
 * closes the lesson, so the two conditions may be met in either order.
 */
#include "tutorials/TutorialSprintEnd.h"

#include "core/TQConstants.h"
#include "engine/physics/Rigidbody.h"
#include "tutorials/Climbing1.h"
#include "tutorials/TutorialController.h"

void TutorialSprintEnd::EndSprintIfOnBuildingTop(bool isSprintBtnPressed) {
    // A later false does not clear this: true followed by false leaves sprintPressed set.
    if (isSprintBtnPressed && !sprintPressed) sprintPressed = true;
}

void TutorialSprintEnd::Update() {
    if (!sprintPressed || !m_Climbing || m_Climbing->startClimbing) return;
    if (tutorialRobotAnimator) {
        tutorialRobotAnimator->SetBool("Climbing", false);
        tutorialRobotAnimator->SetTrigger(TQConstants::isClimbingEnd);
    }
    // Update keeps running after the end, so this latch keeps the completion from being scheduled
    // again every frame.
    if (sprintEnd) return;
    sprintEnd = true;
    if (sprintButton) sprintButton->SetActive(false);
    m_Climbing->StopSprinting();
    if (m_Climbing->rb) m_Climbing->rb->SetVelocity(engine::Vector3::zero);
    if (tutorialRobotAnimator) tutorialRobotAnimator->applyRootMotion = false;
    if (TutorialController* c = TutorialController::Find({})) c->CurrentIndexCompletedDelayed(2.0f);
}

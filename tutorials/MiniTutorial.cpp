/*
 * Shows a prompt and parks a coroutine on the flag `condition`. ActionToComplete sets that flag,
 * and the coroutine then cleans up and hands control to the runner.
 */
#include "tutorials/MiniTutorial.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorials/TutorialManager.h"

void MiniTutorial::Start() {
    if (tutorialName.empty())
        engine::Debug::Log("Please define the name");
    else
        tutoNam = tutorialName;
}

void MiniTutorial::Update() {
    if (isActive && engine::Input::GetKeyDown(engine::KeyCode::Y)) ActionToComplete();
}

void MiniTutorial::StartTutorail() {
    if (disText) {
        disText->text = messageToDisplay;
        disText->gameObject().SetActive(true);
    }
    isActive = true;
    if (target) target->gameObject().SetActive(true);
    for (const auto& go : onOff)
        if (go) go->SetActive(true);
    StartCoroutine("WaitForAction", WaitForAction());
}

engine::Coroutine MiniTutorial::WaitForAction() {
    co_await engine::WaitUntil([this] { return condition; });
    engine::Debug::Log("Tutorial Name" + tutorialName);
    if (isActive && tutorialName != kTransformer) co_await engine::WaitForSeconds(kLinger);
    // Clearing the flag here also discards repeated completions made during the linger, when the
    // prompt is still active; otherwise the next start would end at once.
    condition = false;
    isActive = false;
    if (disText) {
        disText->text.clear();
        disText->gameObject().SetActive(false);
    }
    for (const auto& go : onOff)
        if (go) go->SetActive(false);
    // The runner is told last, after the text is cleared, so a following prompt that uses the same
    // text object is not wiped by this one.
    if (TutorialManager* runner = TutorialManager::instance.get())
        runner->CurrentTutorialCompleted();
    else
        engine::Debug::LogWarning("[tutorial] a prompt ended with no mini-tutorial runner in the scene");
}

void MiniTutorial::ActionToComplete() {
    // An action done before the prompt is shown does not count towards it.
    if (!isActive) return;
    condition = true;
    if (tutorialName == kTransformer) engine::Debug::Log("ButtonPushed");
}

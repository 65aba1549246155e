/*
 * Runs prompts as a chain: Begin records one as current and starts it, then
 * CurrentTutorialCompleted clears it and lets TutorialComplete choose what follows. An unfinished
 * sequence comes first, then its fire prompt, then a custom list; with none of these left the done
 * flag is stored. The clearing has to come before the choice, because starts by pointer or name
 * are refused while a prompt is current.
 */
#include "tutorials/TutorialManager.h"

#include "core/LocalGameManager.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

using engine::Debug;

void TutorialManager::OnEnable() { instance = this; }

void TutorialManager::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

void TutorialManager::StartTutorialSeq() {
    if (engine::PlayerPrefs::GetInt(kDonePref, 0) == 1 || !isPlayingSequence) return;
    TriggerTutorial(seqIndex);
}

void TutorialManager::Begin(MiniTutorial* tutorial) {
    // Recorded before the start, so code run by StartTutorail already finds this prompt as the
    // current one.
    currentTutorial = tutorial;
    tutorial->StartTutorail();
}

bool TutorialManager::Busy() const {
    if (!currentTutorial) return false;
    Debug::Log("Already a tutorail running" + currentTutorial->tutorialName);
    return true;
}

// Empty entries are skipped, and if two prompts share a name the earlier one in seq is returned.
MiniTutorial* TutorialManager::Named(const std::string& name) const {
    for (const auto& t : seq)
        if (t && t->tutorialName == name) return t.get();
    return nullptr;
}

void TutorialManager::TriggerTutorial(int index) {
    MiniTutorial* t = index >= 0 && index < static_cast<int>(seq.size()) ? seq[static_cast<std::size_t>(index)].get()
                                                                          : nullptr;
    if (!t) {
        Debug::LogWarning("[tutorial] no mini tutorial at " + std::to_string(index) + " of " +
                          std::to_string(seq.size()) + "; nothing starts");
        return;
    }
    Begin(t);
}

void TutorialManager::TriggerTutorial(MiniTutorial* tutorial) {
    if (!tutorial || Busy()) return;
    Begin(tutorial);
}

void TutorialManager::TriggerTutorial(const std::string& name) {
    if (Busy()) return;
    MiniTutorial* t = Named(name);
    if (!t) {
        Debug::Log("Sequence Not Found");
        return;
    }
    Begin(t);
    Debug::Log("you have stared : " + name);
}

void TutorialManager::TriggerTutorial(const std::vector<std::string>& names) {
    if (Busy()) return;
    // The names are copied only when no list is in progress; until that list ends, later calls
    // walk the stored copy and their argument is ignored.
    if (customArray.empty()) customArray.insert(customArray.end(), names.begin(), names.end());
    const std::string name = cusIndexSequence >= 0 && cusIndexSequence < static_cast<int>(customArray.size())
                                 ? customArray[static_cast<std::size_t>(cusIndexSequence)]
                                 : std::string();
    MiniTutorial* t = name.empty() ? nullptr : Named(name);
    if (!t) {
        Debug::Log("Sequence Not Found");
        return;
    }
    Begin(t);
    Debug::Log("you have stared : " + name);
}

void TutorialManager::CustomTutorialIndex(const std::vector<std::string>& names) {
    cusChecking = names;
    TriggerTutorial(names);
}

void TutorialManager::CurrentTutorialCompleted() {
    currentTutorial.Reset();
    Debug::Log("CurrentTutorialCompleted");
    TutorialComplete();
}

void TutorialManager::TutorialComplete() {
    if (isPlayingSequence && !sequenceComplete) {
        // With 3 prompts seqIndex goes 0, 1, 2 and then back to 0, so a zero after this step means
        // the sequence has ended. An empty or one-entry seq ends at once.
        if (seqIndex < static_cast<int>(seq.size()) - 1) {
            ++seqIndex;
        } else {
            seqIndex = 0;
            Debug::Log("Tutorial Sequence Complete");
        }
        if (seqIndex != 0) {
            TriggerTutorial(seqIndex);
            return;
        }
        Debug::Log("Tutorial Complete Next Sequence");
        // Set before fire starts, so that fire's own completion skips this block and goes on to
        // the code below.
        sequenceComplete = true;
        if (fire) {
            TriggerTutorial(fire.get());
            return;
        }
        Debug::LogWarning("[tutorial] the mini tutorials have no fire prompt; the run ends here");
    }
    // Reached after the fire prompt, and also after a prompt started on its own while no sequence
    // is running; both store the done flag.
    if (customArray.empty()) {
        Debug::Log("TRansformer Tutorial");
        if (LocalGameManager* manager = LocalGameManager::instance.get())
            manager->AfterTutorialTransformation();
        else
            Debug::LogWarning("[tutorial] no scene manager; the level missions do not start");
        engine::PlayerPrefs::SetInt(kDonePref, 1);
        engine::PlayerPrefs::Save();
        currentTutorial.Reset();
        Debug::Log("Tutorial Complete Not Sequence ");
        return;
    }
    // With 3 names the index goes 0, 1, 2; after the third, 2 + 1 equals the size, so the list is
    // cleared and the next call can load a new one.
    if (cusIndexSequence + 1 != static_cast<int>(customArray.size())) {
        ++cusIndexSequence;
        TriggerTutorial(cusChecking);
        return;
    }
    Debug::Log("Completed");
    cusIndexSequence = 0;
    customArray.clear();
}

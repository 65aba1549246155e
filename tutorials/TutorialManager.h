#pragma once
// The mini-tutorial runner of the city scene. `StartTutorialSeq` (the scene manager's `StartTutorial`) plays
// `seq` from `seqIndex` while "Tu" is not 1 and `isPlayingSequence` is set; after the last prompt it plays
// `fire`, then stores "Tu" = 1 and asks the scene manager for the level-mission chain. Prompts also start by
// name, by index or along a custom list of names; one runs at a time, except that starts by index do not look.
// `instance`: the runner enabled last.
//
// Choices recorded here:
// - `PlaySequence` or `TriggerTutorial` with an index outside `seq` logs and starts nothing.
// - A sequence without a `fire` prompt goes straight on to its completion.
#include <string>
#include <vector>

#include "engine/core/DumpSection.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "tutorials/MiniTutorial.h"

class TutorialManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kDonePref = "Tu";
    static inline engine::Ref<TutorialManager> instance;

    std::vector<engine::Ref<MiniTutorial>> seq;
    int seqIndex = 0;
    engine::Ref<MiniTutorial> fire, jump, joystick, aim, panCamera;
    engine::Ref<MiniTutorial> currentTutorial;
    bool isPlayingSequence = false;
    bool sequenceComplete = false;
    std::vector<std::string> customArray;
    int cusIndexSequence = 0;
    std::vector<std::string> cusChecking;

    void OnEnable() override;
    void OnDestroy() override;

    void StartTutorialSeq();
    void PlaySequence(int index) { TriggerTutorial(index); }
    void TriggerTutorial(int index);
    void TriggerTutorial(MiniTutorial* tutorial);
    void TriggerTutorial(const std::string& name);
    void TriggerTutorial(const std::vector<std::string>& names);
    void CustomTutorialIndex(const std::vector<std::string>& names);
    bool IsPlayingSequence() const { return isPlayingSequence; }
    void CurrentTutorialCompleted();

private:
    bool Busy() const;
    MiniTutorial* Named(const std::string& name) const;
    void Begin(MiniTutorial* tutorial);
    void TutorialComplete();
    // `miniTutorials`: the running prompt, the sequence's index and whether it is over.
    engine::DumpSection dump_{"miniTutorials", [this] {
        return nlohmann::json{{"current", currentTutorial ? currentTutorial->tutorialName : std::string()},
                              {"seqIndex", seqIndex},
                              {"sequenceComplete", sequenceComplete}};
    }};
};

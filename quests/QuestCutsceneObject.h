#pragma once
// One cut-scene of a quest: its objects, its timeline (whose duration is the cut-scene's length), its fades
// and what its end starts. Its played state is a preference integer under the played key, built by `Init` from
// the record's `prefName`, the quest object's name and the entry's index, then "Played".
// Choice: the key is built once per record. A second `Init` (both quest managers enabled when the quest
// starts) keeps the first key, so the played state is always read under the key it was written with.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class PlayableDirector;
}

class QuestCutsceneObject {
public:
    enum class CutsceneTransition { NONE = 0, FADEINOUT = 1 };

    std::string prefName;
    CutsceneTransition startingTransition = CutsceneTransition::NONE;
    CutsceneTransition endingTransition = CutsceneTransition::NONE;
    bool enablepathCalculationOnDisable = false;
    bool enableDialogueWhenDisabled = false;
    engine::Ref<engine::GameObject> cutscene;
    engine::Ref<engine::PlayableDirector> timeLine;

    void Init(const std::string& objectNameAndIndex);
    bool isPlayed() const;
    void SetIsPlayed() const;
    // Length in seconds of the timeline (0 without one).
    float Duration() const;
    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};

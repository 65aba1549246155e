#pragma once
// The chapter lesson of the city scene, driven by the chapters screen: it opens with index 0, shows a chapter's
// quests with 1, a quest's task with 2 and closes with 3. A call advances only when its index is the current
// step. Outside career mode and once the weapon-equip quest is done the steps show; before that quest the calls
// still advance and the last one stores the lesson as complete, showing nothing. Only step 0's objects are
// hidden on advancing; later steps keep theirs shown. Completion brings the HUD back.
// `instance` is the last lesson to start; it is cleared when that lesson goes.
#include <memory>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "tutorials/InGameTutorialSteps.h"

class InGameTutorialManager : public InGameTutorialSteps {
public:
    static inline InGameTutorialManager* instance = nullptr;
    // Nothing plays it: the chapter lesson has no narration listener.
    static inline engine::Event<std::shared_ptr<const engine::AudioClip>> tutorialObjectEnabledEvent;

    void OnDestroy() override;
    void EnableNextTutorial(int index);

protected:
    void ClaimInstance(bool onlyWhenEmpty) override;
    bool CanShowStep() const override;
    void Narrate(const std::shared_ptr<const engine::AudioClip>& clip) override;
    void OnTutorialComplete() override;
    const char* Tag() const override { return "[tutorial] chapters:"; }

private:
    engine::DumpSection dump_{"chapterLesson", [this] { return DumpJson(); }};
};

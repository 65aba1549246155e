#pragma once
// The lesson on starting a quest from the big map: the scene's quest-start prompt starts it, the guided map
// buttons advance it (with their delay on real time). Its start, not its end, unlocks the big map's quest icons
// ("IsQuestMapTutorialComplete"), so an app quit half way keeps them; its own key is stored only at the end, so
// the lesson then starts again from step 0. Completion does not bring the HUD back (the scene binds that).
// The sound manager plays its steps' narration.
#include <memory>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tutorials/InGameTutorialSteps.h"

class Tutorial_StartQuestFromMap : public InGameTutorialSteps {
public:
    static inline engine::Ref<Tutorial_StartQuestFromMap> instance;
    static inline engine::Event<std::shared_ptr<const engine::AudioClip>> tutorialObjectEnabledEvent;
    static inline engine::Event<> tutCompleteEvent;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartTutorial();
    void EnableNextTutorial() { Advance(); }

protected:
    void ClaimInstance(bool onlyWhenEmpty) override;
    void Narrate(const std::shared_ptr<const engine::AudioClip>& clip) override;
    void OnTutorialComplete() override;
    const char* Tag() const override { return "[tutorial] map:"; }

private:
    engine::Subscription start_, clicks_;
    engine::DumpSection dump_{"mapLesson", [this] { return DumpJson(); }};
};

#pragma once
// The shop lesson of the city scene: the weapon-equip quest's task starts it, the guided shop buttons advance it
// (a button's delay hides the step at once and advances on real time, so it runs in the paused shop). Its
// completion brings the HUD back and, 1 s of scaled time later (so not while the shop still holds the game
// paused), hands 1 to `m_DataSynchronizer`, which tells the quest that started the lesson.
// The sound manager plays its steps' narration.
// Choice: a start of a lesson already complete reports 1 again, so a quest left waiting by an app quit between
// the lesson's end and its report does not wait for ever.
#include <memory>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tutorials/InGameTutorialSteps.h"

namespace platform::quest {
class DataSynchronizer;
}
enum class ShopEventBtnType;

class InGameTutorialManagerShop : public InGameTutorialSteps {
public:
    static constexpr float kReportDelay = 1.0f;

    static inline engine::Ref<InGameTutorialManagerShop> instance;
    static inline engine::Event<std::shared_ptr<const engine::AudioClip>> tutorialObjectEnabledEvent;

    engine::Ref<platform::quest::DataSynchronizer> m_DataSynchronizer;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartTutorial();
    void EnableNextTutorial() { Advance(); }
    void GuidedButtonClicked(ShopEventBtnType type, float delay);

protected:
    void ClaimInstance(bool onlyWhenEmpty) override;
    void Narrate(const std::shared_ptr<const engine::AudioClip>& clip) override;
    void OnTutorialComplete() override;
    const char* Tag() const override { return "[tutorial] shop:"; }

private:
    void ReportToQuest();
    engine::Subscription start_, clicks_;
    engine::DumpSection dump_{"shopLesson", [this] { return DumpJson(); }};
};

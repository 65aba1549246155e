/*
 * Connects the shared step machine to two static events: one starts the lesson, the other moves it
 * on. Both the normal end and a start after completion lead to the same delayed report, which
 * reaches the quest through the data synchronizer.
 */
#include "tutorials/InGameTutorialManagerShop.h"

#include <any>

#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "platform/quest/DataSynchronizer.h"
#include "shop/EventBasedShopButton.h"
#include "tutorials/EquipWeaponTask.h"

void InGameTutorialManagerShop::ClaimInstance(bool onlyWhenEmpty) {
    if (!onlyWhenEmpty || !instance) instance = this;
}

void InGameTutorialManagerShop::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

void InGameTutorialManagerShop::OnEnable() {
    // The handles last only while the object is enabled; OnDisable drops them, so a disabled
    // lesson neither starts nor advances.
    start_ = EquipWeaponTask::enableEquipWeaponTutorialEvent.Subscribe(this, [this] { StartTutorial(); });
    clicks_ = EventBasedShopButton::btnClickedEvent.Subscribe(
        this, [this](ShopEventBtnType type, float delay) { GuidedButtonClicked(type, delay); });
}

void InGameTutorialManagerShop::OnDisable() {
    start_.Reset();
    clicks_.Reset();
}

void InGameTutorialManagerShop::StartTutorial() {
    if (isTutComplete) {
        // The lesson ended in an earlier session but its quest did not: the quest still hears back.
        ENGINE_INVOKE(ReportToQuest, kReportDelay);
        return;
    }
    // This shows whichever step is current, so a second start in the middle of the lesson shows
    // the same step again instead of going back to step 0.
    EnableCurrentTutorial();
}

void InGameTutorialManagerShop::GuidedButtonClicked(ShopEventBtnType /*type: the shop's business*/, float delay) {
    // The click is not matched against a step: whichever guided button raised the event, the
    // current step is the one that ends.
    AdvanceAfter(delay);
}

void InGameTutorialManagerShop::Narrate(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (tutorialObjectEnabledEvent.HasSubscribers()) tutorialObjectEnabledEvent.Raise(clip);
}

void InGameTutorialManagerShop::OnTutorialComplete() {
    if (UIManager* ui = UIManager::instance.get()) ui->RenderUIForTutorial(true);
    ENGINE_INVOKE(ReportToQuest, kReportDelay);
}

void InGameTutorialManagerShop::ReportToQuest() {
    if (platform::quest::DataSynchronizer* sync = m_DataSynchronizer.get()) {
        sync->DataSourceValueChanged(std::any(1));
        return;
    }
    engine::Debug::LogWarning("[tutorial] shop: no data synchronizer; the quest is not told the lesson ended");
}

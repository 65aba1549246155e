/*
 * Fills the banner's two texts, shows its panel and leaves a timer behind that ends in
 * DisablePanel, which only starts the slide-out animation and leaves the panel active.
 */
#include "core/ObjectiveManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void ObjectiveManager::Awake() {
    if (!instance) instance = this;
}

void ObjectiveManager::Start() { instance = this; }

// The rising calls_ gives each delayed call its own name: "DisablePanel#1", then "DisablePanel#2".
void ObjectiveManager::StartText(const std::string& str, const std::string& mState) {
    if (missionStatement) missionStatement->text = mState;
    if (txt) txt->text = str;
    if (panel) panel->SetActive(true);
    // Each call keeps its own slide-out, so a later call does not push the first one back.
    Invoke("DisablePanel#" + std::to_string(++calls_), kShowSeconds, [this] { DisablePanel(); });
}

void ObjectiveManager::DisablePanel() {
    // A null panel and a panel without an Animator both end in the warning below.
    engine::Animator* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        engine::Debug::LogWarning("[gameplay] ObjectiveManager: the banner has no animator to slide out with");
        return;
    }
    animator->Play(kOutState, 0, 0.0f);
}

// The city's tutorial and hint hooks: the attack-button hint, the HUD under full-screen overlays, the shop
// button under the shop panel, the career-only click check, the fly prompt and the designers' tutorial slot.
#include <gtest/gtest.h>

#include "core/AttackHintTrigger.h"
#include "core/CustomTutorial.h"
#include "core/DisableGPUIOnEnable.h"
#include "core/DisableObjectIfEnabledAfterClick.h"
#include "core/EnableQuestStartTutorial.h"
#include "core/EnableRewardUIObject.h"
#include "core/FlyButtonClickedTutorial.h"
#include "core/NewVehicleCheck.h"
#include "core/ShopButtonState.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hero/TaviroController.h"
#include "tests/core/CityFixture.h"

namespace {

using city_test::CityTest;
using engine::GameObject;
using engine::PlayerPrefs;

GameObject* ButtonObject(const char* name) {
    GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>(name);
    go->AddComponent<engine::ui::Button>();
    return go;
}

TEST_F(CityTest, TheAttackHintPulsesOnceOnlyForTheNamedHeroWithHisCameraLiveBeforeTheIntroQuest) {
    struct Case {
        const char* name;
        const char* tag;
        const char* objectName;
        bool cameraActive;
        bool alreadyDone;
        int introDone;
        bool pulses;
    };
    // The first case meets all the conditions and the others break exactly one, so a failure
    // points at the condition concerned.
    const Case cases[] = {
        {"the hero on foot", "Player", AttackHintTrigger::kHeroName, true, false, 0, true},
        {"another player object", "Player", "TPS Character", true, false, 0, false},
        {"the name under another tag", "NPC", AttackHintTrigger::kHeroName, true, false, 0, false},
        {"camera off", "Player", AttackHintTrigger::kHeroName, false, false, 0, false},
        {"already ran", "Player", AttackHintTrigger::kHeroName, true, true, 0, false},
        {"intro quest done", "Player", AttackHintTrigger::kHeroName, true, false, 1, false},
    };
    Open(CurrentMode::OPENWORLD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for every case, because the value would otherwise carry over from the one
        // before.
        PlayerPrefs::SetInt(AttackHintTrigger::kIntroQuestPref, c.introDone);
        GameObject* camera = GameObject::Create("TPS Camera");
        camera->SetActive(c.cameraActive);
        GameObject* attack = GameObject::Create("Attack");
        auto* hint = GameObject::Create("AttackHint")->AddComponent<AttackHintTrigger>();
        hint->tpsCameraController = camera;
        hint->attackBtn = attack;
        hint->isComplete = c.alreadyDone;
        GameObject* hero = GameObject::Create(c.objectName);
        hero->SetTag(c.tag);
        world.StepFrames(1);
        // Called directly on this case's hint, so the hints left in the world by earlier cases do
        // not take part.
        hint->OnTriggerEnter(*hero->AddComponent<engine::SphereCollider>());
        // One half-beat lasts 0.35 s, so the scale is read at its peak here and back near 1 after
        // the second wait.
        world.AdvanceSeconds(0.35f);
        const float pulsed = attack->transform().localScale().x;
        EXPECT_EQ(pulsed > 1.2f, c.pulses) << pulsed;
        // A refused entry must leave isComplete false, so that the hint can still run once its
        // conditions are met.
        EXPECT_EQ(hint->isComplete, c.pulses || c.alreadyDone);
        if (!c.pulses) continue;
        world.AdvanceSeconds(0.35f);
        EXPECT_LT(attack->transform().localScale().x, 1.05f) << "back down on the yoyo";
        // A second entry mid-pulse starts nothing new; the pulse ends at scale 1 after its 12 half-beats.
        hint->OnTriggerEnter(*hero->GetComponent<engine::SphereCollider>());
        // Two half-beats are already over, so twelve more run past the end of the pulse before the
        // scale is read.
        world.AdvanceSeconds(12 * 0.35f);
        EXPECT_EQ(attack->transform().localScale(), engine::Vector3(1, 1, 1));
    }
}

TEST_F(CityTest, OverlaysHideTheGameplayHudThroughTheHudsOwnSubscription) {
    Open(CurrentMode::OPENWORLD);
    struct Case {
        bool showAgainOnDisable;
        float alphaAfterClose;
    };
    for (const Case& c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(c.showAgainOnDisable);
        GameObject* overlay = GameObject::Create("Overlay");
        // The overlay stays off until its flag is set. Its enable step then runs at
        // SetActive(true) with the flag in place, not while the component is being added.
        overlay->SetActive(false);
        overlay->AddComponent<DisableGPUIOnEnable>()->enableGpUIOnDisable = c.showAgainOnDisable;
        overlay->SetActive(true);
        EXPECT_EQ(city.gameplayCanvas->alpha(), 0.0f);
        overlay->SetActive(false);
        EXPECT_EQ(city.gameplayCanvas->alpha(), c.alphaAfterClose);
        // A second round shows that opening and closing again is harmless, and leaves the overlay
        // off before it is destroyed.
        overlay->SetActive(true);
        overlay->SetActive(false);
        engine::DestroyImmediate(overlay);
        // The second case leaves the HUD at alpha 0. This shows it again, which the check of alpha
        // 1 at the end of the test relies on.
        city.ui->DisableGPUIExceptUIManager(false);
    }
    // With the HUD off nothing listens: an overlay then changes nothing.
    city.ui->gameObject().SetActive(false);
    // The events are static and outlive the HUD object, so the HUD has to drop its subscriptions
    // when it is switched off.
    EXPECT_FALSE(DisableGPUIOnEnable::onDisableGPUIObjectEnabledEvent.HasSubscribers());
    EXPECT_FALSE(EnableRewardUIObject::enableRewardObjectEvent.HasSubscribers());
    // Created active, so its enable step runs at once, without a frame being stepped.
    GameObject::Create("LateOverlay")->AddComponent<DisableGPUIOnEnable>();
    EXPECT_EQ(city.gameplayCanvas->alpha(), 1.0f);
}

TEST_F(CityTest, ARewardOverlayShowsTheHudsRewardObject) {
    // Assigned ahead of Open, so that the reward object exists and is switched off when the city
    // starts.
    extra = [](city_test::CityObjects& c) {
        c.ui->rewardUIObject = GameObject::Create("Reward");
        c.ui->rewardUIObject->SetActive(false);
    };
    Open(CurrentMode::OPENWORLD);
    GameObject::Create("RewardOverlay")->AddComponent<EnableRewardUIObject>();
    EXPECT_TRUE(city.ui->rewardUIObject->activeSelf());
    EXPECT_EQ(city.gameplayCanvas->alpha(), 0.0f);
}

TEST_F(CityTest, TheShopPanelShrinksTheHudShopButtonWhileOpen) {
    extra = [](city_test::CityObjects& c) { c.ui->shopButton = GameObject::Create("ShopButton"); };
    Open(CurrentMode::OPENWORLD);
    engine::Transform& button = city.ui->shopButton->transform();
    // Neither 0 nor 1, so putting the old scale back could be told apart from writing a plain 1.
    button.SetLocalScale({0.7f, 0.7f, 0.7f});
    GameObject* panel = GameObject::Create("ShopPanel");
    panel->SetActive(false);
    panel->AddComponent<ShopButtonState>();
    panel->SetActive(true);
    EXPECT_EQ(button.localScale(), engine::Vector3(0, 0, 0));
    panel->SetActive(false);
    EXPECT_EQ(button.localScale(), engine::Vector3(1, 1, 1)) << "one, whatever it was before";
}

TEST_F(CityTest, TheClickCheckKeepsItsObjectOffInCareerOnlyAndRepeatsOnce) {
    // The city is opened anew for each mode, and the prompt and button are created after that.
    for (CurrentMode mode : {CurrentMode::OPENWORLD, CurrentMode::CAREER}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Open(mode);
        GameObject* target = GameObject::Create("Prompt");
        GameObject* buttonGo = ButtonObject("Next");
        // Off until objectToDisable is filled in, so the component is first enabled with its
        // target known.
        buttonGo->SetActive(false);
        auto* check = buttonGo->AddComponent<DisableObjectIfEnabledAfterClick>();
        check->objectToDisable = target;
        buttonGo->SetActive(true);
        world.StepFrames(1);
        auto* button = buttonGo->GetComponent<engine::ui::Button>();
        button->Press();
        button->Press();
        EXPECT_TRUE(target->activeSelf()) << "not at the click itself";
        // 0.12 s is just long enough for the delayed check to have run. The same wait is used
        // again below for its repeat.
        world.AdvanceSeconds(0.12f);
        const bool career = mode == CurrentMode::CAREER;
        EXPECT_EQ(target->activeSelf(), !career);
        // Turned back on by hand: in career mode the repeating check must switch it off a second
        // time, in the open world it must leave it alone.
        target->SetActive(true);
        world.AdvanceSeconds(0.12f);
        EXPECT_EQ(target->activeSelf(), !career) << "again when something turns it back on";
        // Expected in both modes: the repeat is scheduled either way, and the mode decides only
        // whether the target is switched off.
        EXPECT_TRUE(check->IsInvoking("DisableObjectIfEnabled"));
    }
}

TEST_F(CityTest, TheFlyPromptWaitsForTheHeroInTheAirAndIgnoresClicksWithoutOne) {
    Open(CurrentMode::OPENWORLD);
    GameObject* heroGo = GameObject::Create("Hero");
    // The hero object stays inactive throughout, so the test alone changes isFlying.
    heroGo->SetActive(false);
    auto* hero = heroGo->AddComponent<QRV::TaviroController>();
    // Counts over both rounds: the one without a hero must add nothing, so 1 after the second
    // round means a single run for two clicks.
    int ran = 0;
    for (bool withHero : {false, true}) {
        SCOPED_TRACE(withHero);
        GameObject* prompt = ButtonObject("FlyPrompt");
        auto* tutorial = prompt->AddComponent<FlyButtonClickedTutorial>();
        if (withHero) tutorial->heroController = hero;
        tutorial->eventsToInvoke.AddListener([&ran] { ++ran; });
        world.StepFrames(1);
        auto* button = prompt->GetComponent<engine::ui::Button>();
        button->Press();
        button->Press();
        world.StepFrames(3);
        EXPECT_TRUE(prompt->activeSelf()) << "nothing before the hero flies";
        hero->isFlying = true;
        world.StepFrames(2);
        // Back on the ground, so the next round starts with a hero who is not flying.
        hero->isFlying = false;
        EXPECT_EQ(prompt->activeSelf(), !withHero);
        EXPECT_EQ(ran, withHero ? 1 : 0) << "the events run once, however many clicks";
    }
}

TEST_F(CityTest, PromptsRaiseTheLessonEventAndTheVehicleBadgeWaitsForTheIntroQuest) {
    Open(CurrentMode::OPENWORLD);
    int lessons = 0;
    engine::Subscription sub = EnableQuestStartTutorial::enableTutorialEvent.Subscribe([&lessons] { ++lessons; });
    GameObject* after = GameObject::Create("AfterLevel");
    after->SetActive(false);
    // The order matters because both prompts share one object: the first must leave it off, and
    // the second turns it on for good. The event is raised both times, whatever enableUi says.
    for (bool enableUi : {false, true}) {
        GameObject* prompt = GameObject::Create("QuestPrompt");
        prompt->SetActive(false);
        auto* start = prompt->AddComponent<EnableQuestStartTutorial>();
        start->enableUi = enableUi;
        start->ObjectsAfterLevelComplete.emplace_back(after);
        // Switched on only after the fields are filled in, as the event and the objects are
        // handled on enabling.
        prompt->SetActive(true);
        EXPECT_EQ(after->activeSelf(), enableUi);
    }
    EXPECT_EQ(lessons, 2);

    for (int introDone : {0, 1}) {
        PlayerPrefs::SetInt(NewVehicleCheck::kIntroQuestPref, introDone);
        GameObject* badge = GameObject::Create("NewBadge");
        // The badge is active when the component is added, so without the finished intro quest it
        // is switched off right here, before a frame is stepped.
        badge->AddComponent<NewVehicleCheck>();
        EXPECT_EQ(badge->activeSelf(), introDone == 1);
    }
}

TEST_F(CityTest, TheCustomTutorialKeepsTheCurrentPromptUnlessOneIsRunning) {
    Open(CurrentMode::OPENWORLD);
    auto* custom = GameObject::Create("Custom")->AddComponent<CustomTutorial>();
    auto* first = GameObject::Create("First")->AddComponent<MiniTutorial>();
    auto* second = GameObject::Create("Second")->AddComponent<MiniTutorial>();
    int acts = 0;
    custom->InitTutorial(first);
    EXPECT_EQ(custom->currentTutorial.get(), first);
    custom->StartTutorial(nullptr, [&acts] { ++acts; });
    EXPECT_EQ(custom->currentTutorial.get(), first) << "no prompt, no change";
    custom->StartTutorial(second, [&acts] { ++acts; });
    EXPECT_EQ(custom->currentTutorial.get(), second);
    // From here on both calls must be ignored, which also means that the action passed to
    // StartTutorial is not run.
    custom->runningTutorial = true;
    custom->InitTutorial(first);
    custom->StartTutorial(first, [&acts] { ++acts; });
    EXPECT_EQ(custom->currentTutorial.get(), second);
    // Three actions were passed in and one ran: the call with no prompt and the call during a
    // running tutorial both dropped theirs.
    EXPECT_EQ(acts, 1);
    // Clears the current prompt even though runningTutorial is still true.
    custom->EndTutorail();
    EXPECT_FALSE(custom->currentTutorial);
}

}  // namespace

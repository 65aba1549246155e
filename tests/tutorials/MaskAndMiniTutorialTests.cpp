// The highlight mask and the small lesson helpers, and the mini-tutorial runner: its sequence with the fire
// prompt and the hand-over to the level missions, starts by name and list, and its log lines.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LocalGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/testing/World.h"
#include "tutorials/MiniTutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialMaskScript.h"
#include "tutorials/TutorialMaskUIObject.h"
#include "tutorials/Tutorial_PlayerSwitch.h"
#include "tutorials/Tutorial_ToggleClicked.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::ui::RectTransform;

// CreateWith gives the object a RectTransform as its transform, which is what makes the downcast
// valid. On an object with a plain Transform the same cast would be undefined behaviour.
RectTransform& Rect(const std::string& name, engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    return *static_cast<RectTransform*>(&go->transform());
}

// BuildMask is called by the tests themselves, because one of them needs a scene without a mask
// script. Those that loop call it again in each round, which replaces the mask, cutout and shade
// pointers.
class MaskTest : public ::testing::Test {
protected:
    // The scene's mask: the overlay with its cut-out and shade.
    void BuildMask() {
        RectTransform& overlay = Rect("MaskOverlay");
        cutout = &Rect("Cutout", &overlay);
        shade = &Rect("Shade", &overlay).gameObject();
        // The four sides are children of the shade, so reparenting the shade carries them along.
        for (const char* side : {"Top", "Bottom", "Left", "Right"}) Rect(side, &shade->transform());
        overlay.gameObject().SetActive(false);
        mask = GameObject::Create("Mask")->AddComponent<TutorialMaskScript>();
        mask->maskingUIParent = &overlay.gameObject();
        mask->unmaskedCircle = cutout;
        mask->maskedBG = shade;
    }
    // An element to highlight, hidden until the test shows it.
    TutorialMaskUIObject& Element(const std::string& name, bool button, bool toggle = false) {
        RectTransform& rt = Rect(name);
        // The element is inactive before its components are added, so a test decides when it is
        // first shown. Tests that call EnableMask directly never need to show it.
        rt.gameObject().SetActive(false);
        rt.SetAnchoredPosition({200, -100});
        rt.SetSizeDelta({130, 60});
        // The button or toggle goes on before the mask component, so it is already there when that
        // component is added.
        if (button) rt.gameObject().AddComponent<engine::ui::Button>();
        if (toggle) rt.gameObject().AddComponent<engine::ui::Toggle>();
        return *rt.gameObject().AddComponent<TutorialMaskUIObject>();
    }
    bool Shown() const { return mask->shown(); }
    // The time scale is global and one test sets it to zero. Without this reset, a test that ended
    // while paused would leave the next one paused too.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    engine::testing::World world;
    TutorialMaskScript* mask = nullptr;
    RectTransform* cutout = nullptr;
    GameObject* shade = nullptr;
};

// The delay is bracketed: 0.25 s is too early, and 0.25 + 0.1 = 0.35 s is just past a third of a
// second. The time scale is zero throughout, so a delay counted in scaled time would never end.
TEST_F(MaskTest, AnElementShownWhilePausedIsHighlightedAfterAThirdOfASecondOfRealTime) {
    BuildMask();
    TutorialMaskUIObject& element = Element("Shop", true);
    world.StepFrames(1);
    engine::Time::SetTimeScale(0.0f);
    element.gameObject().SetActive(true);
    world.AdvanceSeconds(0.25f);
    EXPECT_FALSE(Shown());
    world.AdvanceSeconds(0.1f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(mask->currentMaskObject.get(), &element);
    EXPECT_EQ(cutout->sizeDelta(), engine::Vector2(130, 60));
    // Position is compared in world space, because the cut-out sits under the overlay while the
    // element has no parent.
    EXPECT_EQ(cutout->position(), element.transform().position());
    EXPECT_EQ(shade->transform().parent(), cutout) << "the shade follows the cut-out";
}

// Each case gives the element a different way of being pressed: its own button, its own toggle, or
// a separate button named in maskClickButton. Enabling twice must not leave a state that takes two
// presses to clear.
TEST_F(MaskTest, HighlightedTwiceAndClickedOnceTheMaskIsGoneWhateverTheElementTakes) {
    struct Case {
        const char* name;
        bool button, toggle, extraButton;
    };
    for (const Case c : {Case{"own button", true, false, false}, Case{"toggle", false, true, false},
                         Case{"mask click button", false, false, true}}) {
        BuildMask();
        TutorialMaskUIObject& element = Element(c.name, c.button, c.toggle);
        engine::ui::Button* extra = c.extraButton ? GameObject::Create("Extra")->AddComponent<engine::ui::Button>() : nullptr;
        // This is null in the first two cases, so there the press can come from the element's own
        // control alone.
        element.maskClickButton = extra;
        world.StepFrames(1);
        mask->EnableMask(&element, true, "tap");
        mask->EnableMask(&element, true, "tap");
        ASSERT_TRUE(Shown()) << c.name;
        if (c.button) element.GetComponent<engine::ui::Button>()->onClick.Invoke();
        if (c.toggle) element.GetComponent<engine::ui::Toggle>()->SetIsOn(true);
        if (extra) extra->onClick.Invoke();
        EXPECT_FALSE(Shown()) << c.name;
        // The shade was moved under the cut-out while the mask was up. It has to return to the
        // overlay, or the next highlight would start from the wrong hierarchy.
        EXPECT_EQ(shade->transform().parent(), &mask->maskingUIParent->transform()) << c.name;
        // The old mask is destroyed before the next round builds its own, so two mask scripts
        // never exist together. The tests reach the script through a static instance as well as
        // through this pointer.
        engine::DestroyImmediate(&mask->gameObject());
        world.StepFrames(1);
    }
}

// The element has neither button nor toggle, so no press can end the highlight. Clicking an
// unrelated button must not end it either.
TEST_F(MaskTest, AnElementWithNothingToPressKeepsTheMaskUntilDisabledWithDisableMaskOnDisable) {
    for (const bool disableOnDisable : {false, true}) {
        BuildMask();
        TutorialMaskUIObject& element = Element("FireMask", false);
        element.disableMaskOnDisable = disableOnDisable;
        world.StepFrames(1);
        element.gameObject().SetActive(true);
        world.AdvanceSeconds(0.4f);
        ASSERT_TRUE(Shown());
        GameObject::Create("Other")->AddComponent<engine::ui::Button>()->onClick.Invoke();
        EXPECT_TRUE(Shown());
        element.gameObject().SetActive(false);
        // With the flag false the mask outlives its element, and with the flag true hiding the
        // element takes the mask down as well.
        EXPECT_EQ(Shown(), !disableOnDisable) << disableOnDisable;
        engine::DestroyImmediate(&mask->gameObject());
        world.StepFrames(1);
    }
}

// BuildMask is left out on purpose, so the static instance stays null. The flag is set so that
// hiding the element also goes through the path that would take a mask down, and 0.5 s is long
// enough for the delayed highlight to come due.
TEST_F(MaskTest, WithoutAMaskScriptAHighlightDoesNothing) {
    TutorialMaskUIObject& element = Element("Shop", true);
    element.disableMaskOnDisable = true;
    world.StepFrames(1);
    element.gameObject().SetActive(true);
    world.AdvanceSeconds(0.5f);
    element.gameObject().SetActive(false);
    EXPECT_EQ(TutorialMaskScript::instance.get(), nullptr);
}

// Switching the toggle on runs the listener once, and the toggle is no longer interactable right
// afterwards, with no frame stepped in between.
TEST_F(MaskTest, AToggleWorksOnceThenLocks) {
    GameObject* go = GameObject::Create("Toggle");
    auto* toggle = go->AddComponent<engine::ui::Toggle>();
    int calls = 0;
    go->AddComponent<Tutorial_ToggleClicked>()->eventToInvoke.AddListener([&] { ++calls; });
    world.StepFrames(1);
    toggle->SetIsOn(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(toggle->interactable());
}

// A stored index is valid from 0 up to one less than the number of models. With four models 3 is
// the last valid value and 4 is one past it, while the same 3 is out of range when there are two
// models.
TEST_F(MaskTest, ThePlayerSwitchShowsTheStoredModelAndIgnoresValuesOutsideItsLists) {
    struct Case {
        int selected;
        std::size_t models;
        int shown;  // -1: none
    };
    for (const Case c : {Case{0, 4, 0}, Case{3, 4, 3}, Case{-1, 4, -1}, Case{4, 4, -1}, Case{3, 2, -1}}) {
        PlayerPrefs::SetInt("SelectedRobot", c.selected);
        GameObject* go = GameObject::Create("Switch");
        // The object stays inactive until both lists are filled, because the stored choice is
        // applied on activation. The checks follow SetActive(true) directly, without a frame in
        // between.
        go->SetActive(false);
        auto* animator = go->AddComponent<engine::Animator>();
        auto* sw = go->AddComponent<Tutorial_PlayerSwitch>();
        std::vector<GameObject*> players;
        for (std::size_t i = 0; i < c.models; ++i) {
            players.push_back(GameObject::Create("Model" + std::to_string(i)));
            players.back()->SetActive(false);
            // The two lists run in parallel: an index picks a model from one and its animator
            // controller from the other, so they are filled together and keep the same length.
            sw->players.emplace_back(players.back());
            sw->avatar.push_back("animators/tutorial_fade");
        }
        go->SetActive(true);
        for (std::size_t i = 0; i < c.models; ++i)
            EXPECT_EQ(players[i]->activeSelf(), static_cast<int>(i) == c.shown) << c.selected << " " << i;
        // A rejected index must leave the animator without a controller as well as all the models
        // hidden.
        EXPECT_EQ(animator->runtimeAnimatorController() != nullptr, c.shown >= 0) << c.selected;
        engine::DestroyImmediate(go);
    }
}

// The runner holds three prompts in its sequence and the fire prompt in a field of its own. The
// manager's start event stands for the beginning of the missions, and missionStarts counts how
// often it is raised.
class MiniTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
        manager->OnStart.AddListener([this] { ++missionStarts; });
        text = GameObject::Create("Prompt")->AddComponent<engine::ui::Text>();
        GameObject* root = GameObject::Create("MiniTutorials");
        // The root is inactive until the sequence and fire prompt are assigned, so the runner is
        // first activated with its lists complete.
        root->SetActive(false);
        runner = root->AddComponent<TutorialManager>();
        runner->isPlayingSequence = true;
        for (const char* name : {"Jump", "Sprint", "Transformer"}) runner->seq.emplace_back(Prompt(name));
        runner->fire = Prompt("Fire");
        root->SetActive(true);
        world.StepFrames(1);
    }
    // The prompts share one text object, so the message on screen shows which prompt wrote last.
    // The hint object belongs to one prompt and starts hidden, which lets a test see that prompt
    // switch it on.
    MiniTutorial* Prompt(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        auto* prompt = go->AddComponent<MiniTutorial>();
        prompt->tutorialName = name;
        prompt->messageToDisplay = "DO " + name;
        prompt->disText = text;
        GameObject* hint = GameObject::Create(name + "Hint");
        hint->SetActive(false);
        prompt->onOff.emplace_back(hint);
        return prompt;
    }
    // An empty name means that no prompt is running, which lets the tests compare strings without
    // dereferencing a null prompt.
    std::string Current() const { return runner->currentTutorial ? runner->currentTutorial->tutorialName : ""; }

    engine::testing::World world;
    LocalGameManager* manager = nullptr;
    engine::ui::Text* text = nullptr;
    TutorialManager* runner = nullptr;
    int missionStarts = 0;
};

TEST_F(MiniTutorialTest, ASequenceOfThreePromptsThenFireStoresTuAndStartsTheMissionsTwoSecondsLater) {
    manager->StartTutorial();
    struct Step {
        const char* name;
        float linger;
    };
    // The linger is how long a prompt stays current after its action is done. Transformer has none
    // and hands over within the two frames stepped after the key press.
    for (const Step s : {Step{"Jump", 2.0f}, Step{"Sprint", 2.0f}, Step{"Transformer", 0.0f}, Step{"Fire", 2.0f}}) {
        ASSERT_EQ(Current(), s.name);
        EXPECT_EQ(text->text, std::string("DO ") + s.name);
        EXPECT_TRUE(runner->currentTutorial->onOff[0]->activeSelf()) << s.name;
        // Three frames without input show that a prompt does not move on by itself.
        world.StepFrames(3);
        ASSERT_EQ(Current(), s.name) << "waits for its action";
        engine::InputInjector::TapKey(engine::KeyCode::Y);
        world.StepFrames(2);
        if (s.linger > 0.0f) {
            // For a linger of 2.0 s this looks at 1.9 s, when the prompt must still be current,
            // and then at 2.05 s, when it must be gone.
            world.AdvanceSeconds(s.linger - 0.1f);
            EXPECT_EQ(Current(), s.name) << "lingers";
            world.AdvanceSeconds(0.15f);
        }
        EXPECT_NE(Current(), s.name) << s.name;
        EXPECT_EQ(missionStarts, 0) << s.name;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Tu"), 1);
    EXPECT_TRUE(runner->sequenceComplete);
    EXPECT_EQ(missionStarts, 0);
    // The loop ends roughly 0.05 s after the fire prompt, so this reaches about 1.85 s of the
    // two-second wait. The 0.25 s that follows goes past its end.
    world.AdvanceSeconds(1.8f);
    EXPECT_EQ(missionStarts, 0);
    world.AdvanceSeconds(0.25f);
    EXPECT_EQ(missionStarts, 1);
    EXPECT_TRUE(engine::Debug::CapturedContains("Tutorial Complete Next Sequence"));
    EXPECT_TRUE(engine::Debug::CapturedContains("ButtonPushed"));

    // Done for good: a later start shows nothing.
    runner->sequenceComplete = false;
    // The sequenceComplete flag has just been cleared, so it cannot be what holds this start back.
    // The stored Tu value is still 1.
    manager->StartTutorial();
    EXPECT_EQ(Current(), "");
}

// The names are given in the opposite order to the sequence, which shows that the run follows the
// list passed in. Unlike the full sequence, it must not write Tu.
TEST_F(MiniTutorialTest, ACustomRunOfTwoNamesPlaysBothThenEmptiesItsListAndLeavesTuAlone) {
    runner->isPlayingSequence = false;
    runner->CustomTutorialIndex({"Sprint", "Jump"});
    for (const char* name : {"Sprint", "Jump"}) {
        ASSERT_EQ(Current(), name);
        // The action is called directly instead of through the key, and the 2.2 s that follows
        // covers the two-second linger.
        runner->currentTutorial->ActionToComplete();
        world.AdvanceSeconds(2.2f);
    }
    EXPECT_EQ(Current(), "");
    // The list and its index are both reset, so a later custom run begins at its own first name.
    EXPECT_TRUE(runner->customArray.empty());
    EXPECT_EQ(runner->cusIndexSequence, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Tu"));
    EXPECT_TRUE(engine::Debug::CapturedContains("Completed"));
}

// The expected lines are matched letter for letter, spelling included, so changing a log text in
// the runner means changing it here too.
TEST_F(MiniTutorialTest, StartsWhileBusyOrOfUnknownNamesOrIndexesLogAndStartNothing) {
    // TriggerTutorial is overloaded for a name, a prompt, a list of names and an index. The
    // explicit argument types here and below select the overload under test.
    runner->TriggerTutorial(std::string("Jump"));
    ASSERT_EQ(Current(), "Jump");
    EXPECT_TRUE(engine::Debug::CapturedContains("you have stared : Jump"));
    struct Case {
        std::function<void()> start;
        const char* line;
    };
    // Three overloads are tried while Jump is running. The log joins the running prompt's name
    // straight onto the message, so it ends in Jump whichever prompt was asked for.
    const std::vector<Case> busy = {
        {[this] { runner->TriggerTutorial(std::string("Sprint")); }, "Already a tutorail runningJump"},
        {[this] { runner->TriggerTutorial(runner->fire.get()); }, "Already a tutorail runningJump"},
        {[this] { runner->TriggerTutorial(std::vector<std::string>{"Sprint"}); }, "Already a tutorail runningJump"}};
    for (const Case& c : busy) {
        // The capture is emptied for each case, since otherwise the line logged by the previous
        // case would satisfy the check.
        engine::Debug::ClearCapture();
        c.start();
        EXPECT_TRUE(engine::Debug::CapturedContains(c.line));
        EXPECT_EQ(Current(), "Jump");
    }
    // Dropping the current prompt makes the runner idle without completing Jump, so the next cases
    // fail on their arguments and not because it is busy.
    runner->currentTutorial.Reset();
    // Three prompts make 0 to 2 the valid indexes, so 3 is the first value past the end and -1 the
    // first one below.
    const std::vector<Case> missing = {{[this] { runner->TriggerTutorial(std::string("Swim")); }, "Sequence Not Found"},
                                       {[this] { runner->PlaySequence(3); }, "no mini tutorial at 3 of 3"},
                                       {[this] { runner->TriggerTutorial(-1); }, "no mini tutorial at -1 of 3"}};
    for (const Case& c : missing) {
        engine::Debug::ClearCapture();
        c.start();
        EXPECT_TRUE(engine::Debug::CapturedContains(c.line)) << c.line;
        EXPECT_EQ(Current(), "");
    }
}

// No tutorial has been started, so Sprint is not the current prompt. Neither a direct call nor the
// key may set its condition, or it would already count as done when its turn came.
TEST_F(MiniTutorialTest, AnActionOutsideItsPromptIsIgnored) {
    MiniTutorial& sprint = *runner->seq[1];
    sprint.ActionToComplete();
    EXPECT_FALSE(sprint.condition);
    engine::InputInjector::TapKey(engine::KeyCode::Y);
    world.StepFrames(2);
    EXPECT_FALSE(sprint.condition);
}

}  // namespace

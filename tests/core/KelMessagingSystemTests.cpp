/*
 * Runs the message dispatcher against real panels in a simulated world and checks who gets a
 * message, who loses it and when it goes away. Tests add panels under one canvas, step a frame
 * before the first send, then send by panel name and read the text the panel stored. The tables
 * reuse the same panels from row to row, so a row ends by hiding what it showed and letting the
 * slide-out run down. The later tests go through the GameMessages functions, which find the
 * dispatcher through its Instance.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMessages.h"
#include "core/KelMessagingSystem.h"
#include "engine/core/Log.h"
#include "tests/core/PanelTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using paneltest::PanelSpec;

class DispatcherTest : public ::testing::Test {
protected:
    // Declared first because member initialisers run in declaration order, and the canvas and the
    // dispatcher below are created inside this world. It is also destroyed last.
    engine::testing::World world;
    engine::GameObject* canvas = paneltest::MakeCanvas();
    KelMessagingSystem* messages = canvas->AddComponent<KelMessagingSystem>();

    KELUIPanel* Add(const std::string& name, KELUIMessageType type = KELUIMessageType::onScreenMessage) {
        PanelSpec spec;
        spec.name = name;
        spec.type = type;
        // The 0.3 second waits in the tests outlast this 0.2, so a panel has finished moving in or
        // out before the next step.
        spec.duration = 0.2f;
        return paneltest::MakePanel(*canvas, spec);
    }
    // The heading serves as the marker: a test tells which message a panel accepted by reading it
    // back. A smaller priority number outranks a larger one.
    void Send(const std::string& key, const std::string& heading, int priority) {
        messages->showPanel(key, nullptr, heading, "", -1, ShowAnimationType::none, nullptr, priority, false);
    }
    // Returns whether some panel took the message, so a drop shows up as false and not only as
    // unchanged text.
    bool SendWithFallBack(const std::string& key, const std::string& heading) {
        return messages->showPanelWithFallBack(key, nullptr, heading, "", -1, ShowAnimationType::none, nullptr, 0,
                                               true);
    }
};

enum class Busy { idle, showing, animatingOut };

struct PriorityCase {
    const char* name;
    Busy state;
    // Not used by idle rows, since they send no earlier message.
    int showingPriority;
    int messagePriority;
    bool taken;
};

// A busy panel gives way when the new number is less than or equal to the one showing: 3 replaces
// 5 and 0 replaces 0, but 5 does not replace 3. Sliding out still counts as busy with the old
// priority, so 1 is dropped against 0 yet wins against 2.
TEST_F(DispatcherTest, NamedPanelTakesAMessageWhenIdleOrOutranked) {
    const PriorityCase cases[] = {
        {"idle takes anything", Busy::idle, 0, 9, true},
        {"equal priorities replace each other", Busy::showing, 0, 0, true},
        {"a smaller number wins", Busy::showing, 5, 3, true},
        {"a larger number is dropped", Busy::showing, 3, 5, false},
        {"sliding out is busy", Busy::animatingOut, 0, 1, false},
        {"sliding out, outranked", Busy::animatingOut, 2, 1, true},
    };
    KELUIPanel* panel = Add("Mid");
    world.StepFrames(1);
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.state != Busy::idle) {
            Send("Mid", "earlier", c.showingPriority);
            // Lets the earlier message settle first, so the row tests a panel that is fully
            // showing, or one caught at the start of its slide-out.
            world.AdvanceSeconds(0.3f);
            if (c.state == Busy::animatingOut) panel->hidePanel(nullptr);
        }
        Send("Mid", "later", c.messagePriority);
        EXPECT_EQ(panel->headingStringCopy, c.taken ? "later" : (c.state == Busy::idle ? "" : "earlier"));
        if (c.taken) {
            EXPECT_EQ(panel->currentlyShowingMessagePriority, c.messagePriority);
        }
        panel->hidePanel(nullptr);
        world.AdvanceSeconds(0.3f);
        // Without this, a row whose message was dropped could read text left by the row before.
        panel->headingStringCopy.clear();
    }
}

struct FallBackCase {
    const char* name;
    const char* key;
    std::vector<const char*> busy;
    const char* expected;  // null: dropped
};

// Fallback goes by whether a panel is idle, not by rank. Both messages here have priority 0, which
// would replace each other on a direct send, yet a busy Mid passes the news on to MidA, and with
// Mid, MidA and MidB busy the message is dropped.
TEST_F(DispatcherTest, FallBackGoesToTheFirstIdlePanelOfTheSameType) {
    Add("Mid");
    Add("Top", KELUIMessageType::edgeMessage);
    Add("MidA");
    Add("MidB");
    world.StepFrames(1);
    const FallBackCase cases[] = {
        {"named idle", "Mid", {}, "Mid"},
        {"named busy", "Mid", {"Mid"}, "MidA"},
        {"registration order", "Mid", {"Mid", "MidA"}, "MidB"},
        {"all of the type busy", "Mid", {"Mid", "MidA", "MidB"}, nullptr},
        {"other types are not substitutes", "Top", {"Top"}, nullptr},
        {"unknown key", "Nowhere", {}, nullptr},
    };
    for (const FallBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* busy : c.busy) Send(busy, "busy", 0);
        world.StepFrames(1);
        // The query is checked before the send because the send makes the chosen panel busy and
        // would change the answer.
        EXPECT_EQ(messages->checkPanelAndReturnFallBack(c.key),
                  c.expected ? messages->FindPanel(c.expected) : nullptr);
        EXPECT_EQ(SendWithFallBack(c.key, "news"), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(messages->FindPanel(c.expected)->headingStringCopy, "news");
        }
        // Hides the substitute as well as the panels the row made busy, so the next row starts
        // with the whole set idle.
        for (const auto& entry : messages->KELUIPanelDictionary) entry.second->hidePanel(nullptr);
        world.AdvanceSeconds(0.3f);
    }
    // No panel of this type was added, so the search ends with null although panels of other types
    // are idle.
    EXPECT_EQ(messages->getFreePanelOfType(KELUIMessageType::panelMessage), nullptr);
}

// Three panels are made but the dictionary holds two entries, Dup and After. The second Dup sits
// under a child object, so the search for panels also reaches below the canvas's direct children.
TEST_F(DispatcherTest, ADuplicateNameIsLoggedAndTheFirstKeepsIt) {
    KELUIPanel* first = Add("Dup");
    engine::GameObject* group = paneltest::Child(*canvas, "Group");
    KELUIPanel* second = paneltest::MakePanel(*group, {"Dup"});
    KELUIPanel* after = Add("After");
    // Switched off before the first frame, so registration has to find it while inactive.
    after->gameObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_TRUE(engine::Debug::CapturedContains("a second panel is named 'Dup'"));
    EXPECT_EQ(messages->FindPanel("Dup"), first);
    EXPECT_EQ(messages->FindPanel("After"), after) << "inactive panels register too";
    EXPECT_EQ(messages->KELUIPanelDictionary.size(), 2u);
    Send("Dup", "hi", 0);
    EXPECT_EQ(first->headingStringCopy, "hi");
    EXPECT_EQ(second->headingStringCopy, "");
    EXPECT_EQ(messages->masterCanvas.get(), canvas);
    EXPECT_EQ(KelMessagingSystem::Instance(), messages);
}

struct GameMessageCase {
    const char* name;
    // A std::function lets one table hold both plain functions and lambdas that bind a quest name.
    std::function<void()> send;
    const char* panel;
    const char* heading;
    const char* content;
    // Seconds from sending until the slide-out begins, not until the panel is gone.
    float hidesAfter;
};

TEST_F(DispatcherTest, TheGamesMessagesUseTheirPanelsTextsAndTimes) {
    for (const char* name : {"OnScreenMessageTop", "OnScreenMessageMid", "OnScreenMessageCenter"}) Add(name);
    world.StepFrames(1);
    const GameMessageCase cases[] = {
        {"damage", GameMessages::TakingDamage, "OnScreenMessageTop", "Taking Damage!", "", 1.0f},
        {"kill", GameMessages::EnemyKilled, "OnScreenMessageMid", "Enemy Killed!", "", 1.0f},
        {"failed", [] { GameMessages::QuestFailed("Bank Job"); }, "OnScreenMessageMid", "Bank Job FAILED!", "", 1.0f},
        {"no quest name", [] { GameMessages::QuestFailed(""); }, "OnScreenMessageMid", " FAILED!", "", 1.0f},
        {"no video", GameMessages::VideoAdNotAvailable, "OnScreenMessageCenter", "",
         "VIDEO AD NOT AVAILABLE PLEASE TRY AGAIN.", 3.0f},
    };
    for (const GameMessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        KELUIPanel* panel = messages->FindPanel(c.panel);
        c.send();
        world.StepFrames(2);
        EXPECT_EQ(panel->headingStringCopy, c.heading);
        EXPECT_EQ(panel->contentStringCopy, c.content);
        // The stored copies are compared even when empty; the visible text widgets only when the
        // message has something to put in them.
        if (*c.heading) {
            EXPECT_EQ(panel->headingText->text, c.heading);
        }
        if (*c.content) {
            EXPECT_EQ(panel->contentText->text, c.content);
        }
        // Brackets the hide time. For a 1.0 second message the checks fall at about 0.9 and 1.05
        // seconds, the second early enough to catch the 0.2 second slide-out still running.
        world.AdvanceSeconds(c.hidesAfter - 0.1f);
        EXPECT_NE(panel->messageState, KELMessageState::animatingOut);
        world.AdvanceSeconds(0.15f);
        EXPECT_EQ(panel->messageState, KELMessageState::animatingOut);
        world.AdvanceSeconds(0.3f);
    }
}

// The second hit at 0.6 s moves the hide from 1.0 s to 1.6 s. The panel is therefore still showing
// at 1.5 s and sliding out at 1.7 s.
TEST_F(DispatcherTest, RepeatedDamageRestartsTheSamePanel) {
    KELUIPanel* top = Add("OnScreenMessageTop");
    world.StepFrames(1);
    GameMessages::TakingDamage();
    world.AdvanceSeconds(0.6f);
    GameMessages::TakingDamage();
    world.AdvanceSeconds(0.9f);  // 1.5 s after the first
    EXPECT_EQ(top->messageState, KELMessageState::showing);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(top->messageState, KELMessageState::animatingOut);
}

// Uses no fixture because the fixture would create a dispatcher. The calls must simply return when
// Instance is null.
TEST(DispatcherAbsentTest, GameMessagesWithoutADispatcherAreSkipped) {
    engine::testing::World world;
    GameMessages::TakingDamage();
    GameMessages::EnemyKilled();
    GameMessages::QuestFailed("x");
    GameMessages::VideoAdNotAvailable();
    EXPECT_EQ(KelMessagingSystem::Instance(), nullptr);
}

}  // namespace

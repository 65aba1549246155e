// The quest package stand-in: the bus's colon split and per-pair delivery, the three step exits, clones that
// run apart, the journal reset, and definitions refused for bad input.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "platform/quest/DataSynchronizer.h"
#include "platform/quest/LocationTrigger.h"
#include "platform/quest/MessageBus.h"
#include "platform/quest/QuestDefinition.h"
#include "platform/quest/QuestJournal.h"
#include "platform/quest/QuestSpawner.h"
#include "platform/quest/TestQuestSender.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using namespace platform::quest;

// Records what the bus delivers. The callbacks hold a pointer to this object, so it must not be
// copied or moved once it listens. Being declared after log, subs is destroyed first, and no
// callback outlives the log it writes to.
struct Heard {
    std::vector<std::string> log;
    std::vector<engine::Subscription> subs;
    void Listen(const std::string& name, const std::string& parameter) {
        subs.push_back(MessageBus::Listen(name, parameter, [this](const Message& m) {
            std::string value;
            if (const int* i = AsInt(m.value)) value = std::to_string(*i);
            if (const std::string* t = AsText(m.value)) value = *t;
            // An entry reads "Heading/Text=ROOF", or "Location/Reached" without a value. An empty
            // text looks the same as no value.
            log.push_back(m.name + "/" + m.parameter + (value.empty() ? "" : "=" + value));
        }));
    }
};

TEST(QuestMessageBus, SplitsAtTheFirstColon) {
    struct Case {
        // Only the first colon separates, so "Dialogue:Text:with:colons" keeps the later ones in
        // its parameter. Without a colon the whole text is the name, and either side may be empty.
        const char* composite;
        const char* name;
        const char* parameter;
    };
    const Case cases[] = {{"Killed:Leader", "Killed", "Leader"},
                          {"Dialogue:Text:with:colons", "Dialogue", "Text:with:colons"},
                          {"NoColon", "NoColon", ""},
                          {":Reached", "", "Reached"},
                          {"Quest:", "Quest", ""}};
    for (const Case& c : cases) {
        auto [name, parameter] = MessageBus::Split(c.composite);
        EXPECT_EQ(name, c.name) << c.composite;
        EXPECT_EQ(parameter, c.parameter) << c.composite;
    }
}

TEST(QuestMessageBus, DeliversOnlyToTheListenersOfTheExactPairWithSenderAndValue) {
    engine::testing::World world;
    Heard heard;
    heard.Listen("Killed", "Leader");
    heard.Listen("Heading", "Text");
    GameObject* sender = GameObject::Create("Sender");
    engine::Object* seen = nullptr;
    // The returned subscription has to be kept in a variable, because dropping it ends the
    // listening.
    auto senderSub = MessageBus::Listen("Killed", "Leader", [&](const Message& m) { seen = m.sender; });

    MessageBus::Send("Killed:Leader", sender);
    // Another parameter and a missing one both fail to match "Leader"; a message without a
    // parameter is no wildcard.
    MessageBus::Send("Killed:Gangster", sender);
    MessageBus::Send("Killed", sender);
    TestQuestSender::Send("Heading", "Text", std::string("GO NORTH"));
    EXPECT_EQ(heard.log, (std::vector<std::string>{"Killed/Leader", "Heading/Text=GO NORTH"}));
    EXPECT_EQ(seen, sender);

    // Destroying the subscriptions is all it takes to stop listening.
    heard.subs.clear();
    MessageBus::Send("Killed:Leader");
    EXPECT_EQ(heard.log.size(), 2u) << "a dropped listener hears nothing more";
}

// A scene with a spawner, a trigger and a counter that definitions may name.
class QuestRunTest : public ::testing::Test {
protected:
    engine::testing::World world;
    QuestSpawner* spawner = nullptr;
    LocationTrigger* trigger = nullptr;
    DataSynchronizer* kills = nullptr;
    Heard heard;

    // Definitions refer to these objects by name, so they have to exist before a test calls Load.
    // The frame lets the new components start before they are used.
    void SetUp() override {
        spawner = GameObject::Create("Spawner")->AddComponent<QuestSpawner>();
        // The template needs only a name here; its build function leaves the spawned object bare.
        spawner->templates.push_back({"QuestObject", [](GameObject&) {}});
        trigger = GameObject::Create("Roof")->AddComponent<LocationTrigger>();
        kills = GameObject::Create("Kills")->AddComponent<DataSynchronizer>();
        world.StepFrames(1);
        // The step messages, the trigger's own message and the completion all go into one log, so
        // their order can be checked as well.
        for (const char* name : {"Heading", "Dialogue"}) heard.Listen(name, "Text");
        heard.Listen("Location", "Reached");
        heard.Listen("Quest", "Completed");
    }

    std::shared_ptr<QuestDefinition> Load(const std::string& text) { return QuestDefinition::Load(text, "test.json"); }
};

// Each step ends in a different way: step 0 by location, step 1 by a counter that reaches 3, step
// 2 by a message. The last one has no enter list and sends nothing when it begins.
constexpr const char* kThreeExits = R"({"id": "q", "spawner": "Spawner", "steps": [
    {"enter": [{"send": "Heading:Text", "value": "ROOF"}], "exit": {"location": "Roof"}},
    {"enter": [{"send": "Dialogue:Text", "value": "Fight"}], "exit": {"counter": "Kills", "value": 3}},
    {"exit": {"message": "Killed:Leader"}}]})";

TEST_F(QuestRunTest, StepsEndOnLocationCounterAndMessageAndTheLastSendsCompleted) {
    auto quest = Load(kThreeExits);
    ASSERT_TRUE(quest);
    quest->Start();
    EXPECT_EQ(spawner->Spawned().size(), 1u);
    EXPECT_EQ(spawner->Spawned().front()->name(), "QuestObject") << "the spawned object keeps its template's name";
    EXPECT_EQ(heard.log, (std::vector<std::string>{"Heading/Text=ROOF"}));

    // Both events would satisfy a later step. They are not remembered either: after the move to
    // step 1 the earlier 5 does not end it.
    MessageBus::Send("Killed:Leader");
    kills->DataSourceValueChanged(std::any(5));
    EXPECT_EQ(quest->currentStep(), 0) << "only the running step's exit counts";

    trigger->PlayerEntered();
    EXPECT_EQ(quest->currentStep(), 1);
    kills->DataSourceValueChanged(std::any(2));
    // The text "3" is not converted to a number, so it does not count as reaching the value.
    kills->DataSourceValueChanged(std::any(std::string("3")));
    EXPECT_EQ(quest->currentStep(), 1) << "below the value, and a box without an int, leave the step running";
    // Reaching the value exactly is enough; the counter need not go above it.
    kills->DataSourceValueChanged(std::any(3));
    EXPECT_EQ(quest->currentStep(), 2);
    MessageBus::Send("Killed:Leader");
    EXPECT_TRUE(quest->completed());
    // The trigger's message comes before the next step's text, and step 2 adds nothing between
    // "Fight" and the completion.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"Heading/Text=ROOF", "Location/Reached", "Dialogue/Text=Fight",
                                                   "Quest/Completed"}));
    MessageBus::Send("Killed:Leader");
    EXPECT_EQ(heard.log.size(), 4u) << "a finished quest sends nothing more";
}

TEST_F(QuestRunTest, ClonesRunApartAndTheJournalResetStopsThem) {
    auto definition = Load(kThreeExits);
    ASSERT_TRUE(definition);
    // A clone carries its own step and running state, so several runs can share one loaded
    // definition.
    auto first = definition->Clone();
    auto second = definition->Clone();
    first->Start();
    // The trigger fires before second starts, so only first has a running step for it to end.
    trigger->PlayerEntered();
    second->Start();
    EXPECT_EQ(first->currentStep(), 1);
    EXPECT_EQ(second->currentStep(), 0);
    EXPECT_FALSE(definition->running()) << "the original stays untouched";

    auto* journal = GameObject::Create("Journal")->AddComponent<QuestJournal>();
    // The journal registers itself as the player's as it starts, which takes a frame.
    world.StepFrames(1);
    ASSERT_EQ(QuestJournal::Player(), journal);
    journal->AddQuest(first);
    journal->AddQuest(second);
    // Both clones kept the id "q", so a single call removes the two of them.
    journal->DeleteQuest("q");
    EXPECT_TRUE(journal->quests.empty());
    // Without the reset, this value would end step 1 of first and the trigger below would end step
    // 0 of second.
    kills->DataSourceValueChanged(std::any(3));
    trigger->PlayerEntered();
    EXPECT_EQ(first->currentStep(), 1) << "a deleted quest no longer advances";
    EXPECT_FALSE(first->running());
    EXPECT_FALSE(second->running());
}

TEST_F(QuestRunTest, BadDefinitionsAreRefused) {
    // Past the syntax error and the array root, each text has one flaw: no id, no steps, an
    // unaccepted message on enter or exit, text where a number belongs, an empty exit, or a
    // spawner, location or counter that names no object in the scene.
    const char* bad[] = {
        "{not json",
        R"([1, 2])",
        R"({"spawner": "Spawner", "steps": [{"exit": {"location": "Roof"}}]})",
        R"({"id": "q", "spawner": "Spawner", "steps": []})",
        R"({"id": "q", "spawner": "Spawner", "steps": [{"enter": [{"send": "Heading:Colour", "value": "x"}],
            "exit": {"location": "Roof"}}]})",
        R"({"id": "q", "spawner": "Spawner", "steps": [{"enter": [{"send": "Enable:EventIndex", "value": "one"}],
            "exit": {"location": "Roof"}}]})",
        R"({"id": "q", "spawner": "Spawner", "steps": [{"exit": {"message": "Killed:Everyone"}}]})",
        R"({"id": "q", "spawner": "Spawner", "steps": [{"exit": {}}]})",
        R"({"id": "q", "spawner": "Nowhere", "steps": [{"exit": {"location": "Roof"}}]})",
        R"({"id": "q", "spawner": "Spawner", "steps": [{"exit": {"location": "Moon"}}]})",
        R"({"id": "q", "spawner": "Spawner", "steps": [{"exit": {"counter": "Lost", "value": 1}}]})",
    };
    // A refused definition comes back as a null pointer, so no half-built quest can be started.
    for (const char* text : bad) EXPECT_FALSE(Load(text)) << text;
    // An asset that does not exist gives null in the same way as bad text.
    EXPECT_FALSE(QuestDefinition::LoadAsset("no_such_quest"));
}

}  // namespace

/*
 * Exercises three singleton templates through their static Instance(): with no object in the
 * scene, with one, with two, and after the object was destroyed. Each test builds its objects in a
 * fresh world, steps frames so that destruction takes effect, and then compares the returned
 * component, the name and scene of its object and the captured log. The templates differ in where
 * a created object lives, in whether the quitting flag stops the answer, and in how loudly two
 * objects are reported.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/ExpiringSingleton.h"
#include "core/PersistantSingleton.h"
#include "core/SceneSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Each class passes itself as the template argument, so static state in a template belongs to that
// one class and is not shared among the three.
class SceneThing : public SceneSingleton<SceneThing> {};
class ExpiringThing : public ExpiringSingleton<ExpiringThing> {};
class PersistantThing : public PersistantSingleton<PersistantThing> {};

bool Logged(LogLevel level, const std::string& text) {
    for (const engine::LogLine& line : engine::Debug::Captured())
        if (line.level == level && line.text == text) return true;
    return false;
}

// rfind with start position 0 can match only at the very beginning, so a line that merely contains
// the prefix further on does not count.
bool LoggedStartingWith(LogLevel level, const std::string& prefix) {
    for (const engine::LogLine& line : engine::Debug::Captured())
        if (line.level == level && line.text.rfind(prefix, 0) == 0) return true;
    return false;
}

class UnusedSingletonTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(UnusedSingletonTest, SceneSingletonCreatesOneWhenNoneAndComplainsAboutTwo) {
    SceneThing* created = SceneThing::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(SceneThing::Instance(), created);
    EXPECT_NE(created->gameObject().scene().name(), "DontDestroyOnLoad");

    engine::Destroy(&created->gameObject());
    // The frame lets the destruction finish, so One and Two are the only candidates for the next
    // lookup.
    world.StepFrames(1);
    GameObject::Create("One")->AddComponent<SceneThing>();
    GameObject::Create("Two")->AddComponent<SceneThing>();
    ASSERT_NE(SceneThing::Instance(), nullptr);
    EXPECT_EQ(SceneThing::Instance()->gameObject().name(), "One");
    EXPECT_TRUE(Logged(LogLevel::Error, "There is more than one SceneThing in the scene."));
}

TEST_F(UnusedSingletonTest, ExpiringSingletonFindsOrCreatesAndStopsAnsweringAfterADestroy) {
    GameObject::Create("Existing")->AddComponent<ExpiringThing>();
    ASSERT_NE(ExpiringThing::Instance(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Info, "[Singleton] Using instance already created: Existing"));

    engine::Destroy(&ExpiringThing::Instance()->gameObject());
    world.StepFrames(1);
    // Destroying the object raises the flag, and from then on Instance() answers null instead of
    // creating a replacement.
    EXPECT_TRUE(ExpiringThing::applicationIsQuitting());
    EXPECT_EQ(ExpiringThing::Instance(), nullptr);

    // After the restart the getter works again, and with no object left it takes the creating path
    // this time.
    world.Restart();
    ExpiringThing* created = ExpiringThing::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject().name(), "(singleton) ExpiringThing");
    EXPECT_NE(created->gameObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(UnusedSingletonTest, ExpiringSingletonWithTwoObjectsAnswersTheFirstQuietly) {
    GameObject::Create("One")->AddComponent<ExpiringThing>();
    GameObject::Create("Two")->AddComponent<ExpiringThing>();
    ASSERT_NE(ExpiringThing::Instance(), nullptr);
    EXPECT_EQ(ExpiringThing::Instance()->gameObject().name(), "One");
    // The check covers every level: even the Info line that a single existing object produces is
    // absent when there are two.
    EXPECT_FALSE(engine::Debug::CapturedContains("[Singleton]"));
}

TEST_F(UnusedSingletonTest, PersistantSingletonCreatesAPersistentObjectAndReportsTwoAsAnError) {
    PersistantThing* created = PersistantThing::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject().name(), "(singleton) PersistantThing");
    EXPECT_EQ(created->gameObject().scene().name(), "DontDestroyOnLoad");
    EXPECT_TRUE(LoggedStartingWith(LogLevel::Info, "[Singleton] An instance of PersistantThing"));

    engine::Destroy(&created->gameObject());
    world.StepFrames(1);
    EXPECT_TRUE(PersistantThing::applicationIsQuitting());
    // The flag is still raised here, yet Instance() answers, unlike ExpiringSingleton in the same
    // state.
    GameObject::Create("One")->AddComponent<PersistantThing>();
    GameObject::Create("Two")->AddComponent<PersistantThing>();
    ASSERT_NE(PersistantThing::Instance(), nullptr) << "the quit flag is not consulted";
    EXPECT_EQ(PersistantThing::Instance()->gameObject().name(), "One");
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it."));
}

}  // namespace

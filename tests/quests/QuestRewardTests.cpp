// The reward after a completed quest: its timeline in the open world and in career mode, the coins, the end
// signal for the open-world manager, and the object hidden by the first completion.
#include <gtest/gtest.h>

#include "core/GameModes.h"
#include "core/GlobalGameManager.h"
#include "core/LocalGameManager.h"
#include "core/ObjectiveManager.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "quests/DisableObjectIfQuestComplete.h"
#include "quests/PlayerRewardsAndEffectsAfterQuestComplete.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestScript.h"
#include "tests/core/SoundTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// Creates the object with its RectTransform first, then adds the Text to it and returns the
// component, ready to be wired into the banner's fields.
engine::ui::Text* Label(const char* name) {
    return GameObject::CreateWith<engine::ui::RectTransform>(name)->AddComponent<engine::ui::Text>();
}

// Each test calls Build with its mode before anything else, because the scene pointers stay null
// until then. The world is declared ahead of the subscription, so it is constructed earlier and
// destroyed later than the handle that counts signals.
class QuestRewardTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GlobalGameManager* global = nullptr;
    SoundManager* sound = nullptr;
    LocalGameManager* local = nullptr;
    ObjectiveManager* banner = nullptr;
    PlayerManager* players = nullptr;
    GameObject* hero = nullptr;
    PlayerRewardsAndEffectsAfterQuestComplete* reward = nullptr;
    int signals = 0;
    engine::Subscription signal_;

    // The mode is written right after the global manager is added, before the reward component
    // exists and before the first frame runs, so code that reads it during start-up already finds
    // the tested mode.
    void Build(CurrentMode mode) {
        global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->currentGameMode = mode;
        // The two mode fields must agree: CAREER selects career in both, and any other mode
        // selects the open-world quests.
        global->currentQuestMode = mode == CurrentMode::CAREER ? SelectedQuestMode::CAREER : SelectedQuestMode::OPENWORLD;
        sound = soundtest::MakeSoundManager();
        sound->questCompleteAudioClip = soundtest::Clip("quest_complete_music", 5.0f);
        local = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
        GameObject* bannerGo = GameObject::Create("Objective");
        banner = bannerGo->AddComponent<ObjectiveManager>();
        banner->txt = Label("Text");
        banner->missionStatement = Label("Statement");
        banner->panel = GameObject::Create("Panel");
        hero = GameObject::Create("Hero");
        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->robot = hero;
        GameObject* rewards = GameObject::Create("QuestRewards");
        reward = rewards->AddComponent<PlayerRewardsAndEffectsAfterQuestComplete>();
        reward->questCompleteAudioClip = soundtest::Clip("mission_completed_voice", 2.0f);
        // Spark hangs under the effect's own root, not under the hero, so one completion adds
        // exactly one child to the hero.
        reward->playerEffect = {"Effect", [](GameObject& root) { GameObject::Create("Spark", &root.transform()); }};
        world.StepFrames(1);
        // Set after the first frame, so nothing that runs in that frame can replace it.
        players->currentPlayer = &hero->transform();
        // The callback counts through this, so the handle lives in the fixture beside the counter.
        signal_ = PlayerRewardsAndEffectsAfterQuestComplete::questCompletePopupClosedEvent.Subscribe([this] { ++signals; });
    }

    // The object is switched off before the component is added and stays off. The quest only
    // carries its points here, and its opening sequence is not what these tests drive.
    QuestScript* Quest(int points) {
        GameObject* go = GameObject::Create("Quest");
        go->SetActive(false);
        auto* quest = go->AddComponent<QuestScript>();
        quest->questPoints = points;
        return quest;
    }

    int Coins() const { return global->getCurrentCoins(); }
    // Both texts must match, so a banner with only one of its lines filled does not count as
    // shown.
    bool BannerShown() const { return banner->txt->text == "MISSION COMPLETED" && banner->missionStatement->text == "CONGRATULATIONS!"; }
    // Seconds (scaled) in frames of 1/60 s.
    void Advance(float seconds) { world.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(QuestRewardTest, AnOpenWorldQuestShowsTheBannerAtThreeSecondsAndPaysAtSix) {
    Build(CurrentMode::OPENWORLD);
    // Taken before the completion, so the later check measures the gain whatever the starting
    // balance is.
    const int before = Coins();
    QuestManagerScript::QuestCompleteWithSettings.Raise(Quest(1000), QuestSettings{});
    EXPECT_EQ(hero->transform().childCount(), 1) << "the completion effect follows the player";
    EXPECT_TRUE(sound->questCompleteSource->isPlaying());

    // The steps bracket each moment from both sides: 2.9 s is 174 frames, and 0.2 s more makes
    // 186, or 3.1 s. Advance adds a half before the cast because a float product just under a
    // whole number would otherwise lose a frame.
    Advance(2.9f);
    EXPECT_FALSE(BannerShown());
    Advance(0.2f);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(soundtest::PlayedOn(*sound->questNarratorSource), std::vector<std::string>{"mission_completed_voice"});
    EXPECT_EQ(signals, 0);
    // From 3.1 s to 5.9 s, just short of the pay; the next 0.2 s crosses six seconds.
    Advance(2.8f);
    EXPECT_TRUE(soundtest::PlayedOn(*sound->bgMission).empty());
    EXPECT_EQ(local->creditedPoints(), 0);
    Advance(0.2f);
    EXPECT_EQ(soundtest::PlayedOn(*sound->bgMission), std::vector<std::string>{"quest_complete_music"});
    EXPECT_EQ(signals, 1) << "the end signal comes with the pay";
    // The coins land once the floating "+1000" has shown.
    Advance(4.1f);
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_EQ(signals, 1);
}

TEST_F(QuestRewardTest, ACareerQuestPaysAtSevenAndAHalfSecondsWithNoVoiceOrMusic) {
    Build(CurrentMode::CAREER);
    QuestManagerScript::QuestCompleteWithSettings.Raise(Quest(700), QuestSettings{});
    // Ten seconds is well past the six at which an open-world completion would signal, so the
    // later check for zero signals covers this event as well.
    Advance(10.0f);
    EXPECT_EQ(local->creditedPoints(), 0) << "in career mode the open-world completion is not heard";

    QuestManagerScriptCareerMode::QuestCompleteEvent.Raise(Quest(700));
    // In career mode the banner comes at four seconds instead of three, checked at 3.9 s and again
    // at 4.1 s.
    Advance(3.9f);
    EXPECT_FALSE(BannerShown());
    Advance(0.2f);
    EXPECT_TRUE(BannerShown());
    // Reaches 7.4 s, and the next step 7.6 s, on either side of the pay.
    Advance(3.3f);
    EXPECT_EQ(signals, 0);
    Advance(0.2f);
    EXPECT_EQ(signals, 1) << "paid and signalled 7.5 s after the completion";
    EXPECT_TRUE(soundtest::PlayedOn(*sound->questNarratorSource).empty());
    EXPECT_TRUE(soundtest::PlayedOn(*sound->bgMission).empty());
    Advance(4.1f);
    // Both quests carry 700 points, so a total of 1400 would mean the open-world event had been
    // paid too.
    EXPECT_EQ(local->creditedPoints(), 700);
}

TEST_F(QuestRewardTest, TwoCompletionsPayTwiceAndAllQuestsCompleteRaiseNoSignal) {
    Build(CurrentMode::OPENWORLD);
    QuestScript* first = Quest(300);
    // The amounts differ so that a mixed-up pay shows: paying the second quest twice would give
    // 400 and the first twice 600, while only one of each gives 500.
    QuestScript* second = Quest(200);
    QuestManagerScript::QuestCompleteWithSettings.Raise(first, QuestSettings{});
    // The second completion arrives while the first is still waiting for its pay, so the two
    // timelines overlap.
    Advance(1.0f);
    QuestManagerScript::QuestCompleteWithSettings.Raise(second, QuestSettings{});
    // The player transform goes before the pay: the coins are paid all the same.
    engine::Destroy(hero);
    Advance(12.0f);
    EXPECT_EQ(local->creditedPoints(), 500);
    EXPECT_EQ(signals, 2) << "once per quest";

    // The key is written before the manager is created, so it is already there whenever the
    // manager first reads it. Build itself adds no QuestManagerScript, and the two signals above
    // came without one.
    engine::PlayerPrefs::SetInt(TQConstants::ALL_QUESTS_COMPLETE, 1);
    GameObject::Create("QuestManager")->AddComponent<QuestManagerScript>();
    QuestManagerScript::QuestCompleteWithSettings.Raise(Quest(100), QuestSettings{});
    Advance(12.0f);
    // 500 from before plus 100: the coins are still paid, and only the signal is held back.
    EXPECT_EQ(local->creditedPoints(), 600);
    EXPECT_EQ(signals, 2) << "with every quest complete the manager is not told to go on";
}

TEST_F(QuestRewardTest, TheFirstCompletionOfTheModeHidesTheObject) {
    Build(CurrentMode::OPENWORLD);
    GameObject* sign = GameObject::Create("Sign");
    // The hider sits on an object of its own, so hiding the sign does not switch off the component
    // that does it.
    auto* hider = GameObject::Create("Hider")->AddComponent<DisableObjectIfQuestComplete>();
    hider->objectToDisable = sign;
    // Gives the hider a frame to start before the first event is raised.
    world.StepFrames(1);
    // The career event has to come first. Once the open-world completion has hidden the sign, this
    // check could no longer tell the two apart.
    QuestManagerScriptCareerMode::QuestCompleteEvent.Raise(Quest(1));
    EXPECT_TRUE(sign->activeSelf()) << "a career completion is not this mode's";
    QuestManagerScript::QuestCompleteEvent.Raise(Quest(1));
    EXPECT_FALSE(sign->activeSelf());
}

}  // namespace

// The car radio: track stepping both ways, the seated notices of every frame, getting out and in, game over, a
// track without a name or picture, and a radio with no tracks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/CarRadioScript.h"
#include "city/DriveVehicleScript.h"
#include "core/LocalGameManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/SoundTestKit.h"

namespace {

using engine::GameObject;

// Tests the car radio through its two inputs, the buttons and the in-vehicle notices, and reads
// the result from the sound manager's sources and the panel. The radio plays through the mission
// music source, so getting in replaces that music and getting out brings the chase clip back.
// Notices repeat while the hero is seated, and the radio must act on the change and not on the
// repeats. World is declared first because the members after it create objects on construction.
class CarRadioTest : public ::testing::Test {
protected:
    engine::testing::World world;
    SoundManager* sound = soundtest::MakeSoundManager();
    GameObject* panel = GameObject::Create("RadioPanel");
    CarRadioScript* radio = nullptr;

    void SetUp() override {
        sound->chaseChase = soundtest::Clip("chase", 30.0f);
        sound->citybg = soundtest::Clip("city", 30.0f);
        GameObject* go = GameObject::Create("CarRadio");
        radio = go->AddComponent<CarRadioScript>();
        radio->musicUIParent = panel;
        radio->songText = GameObject::Create("Name", &panel->transform())->AddComponent<engine::ui::Text>();
        radio->songImage = GameObject::Create("Picture", &panel->transform())->AddComponent<engine::ui::Image>();
        panel->SetActive(false);
        // The three lists go together by index: entry i gives a track's clip, name and picture.
        // They are filled before the first frame so that the radio starts with its tracks in
        // place.
        for (const char* name : {"one", "two", "three"}) {
            radio->clipsToPlay.push_back(soundtest::Clip(name, 60.0f));
            radio->songNames.emplace_back(std::string("Song ") + name);
            radio->songSprites.push_back({std::string("cover_") + name, "", {64, 64}});
        }
        world.StepFrames(1);
    }

    // Gives an empty name when there is no source, no clip or nothing running, so a stopped track
    // does not pass for a playing one.
    std::string Playing() const {
        const engine::AudioSource* s = sound->bgMission.get();
        return s && s->clip && s->isPlaying() ? s->clip->name() : "";
    }
    // Raises the notice as the driving code would, with no vehicle, as these tests depend on the
    // flag alone.
    static void Seated(bool in) { DriveVehicleScript::playerInVehicleEvent.Raise(in, nullptr); }
};

TEST_F(CarRadioTest, StepsWrapBothWays) {
    ASSERT_EQ(radio->totalSongs, 3);
    struct Step {
        CarRadioBtnType button;
        int index;
        const char* clip;
    };
    // The rows build on each other, starting at index 0. LEFT from 0 wraps to 2, RIGHT from 2
    // wraps to 0, and CHANGEMUSIC goes forward like RIGHT, from 0 to 1.
    const Step steps[] = {{CarRadioBtnType::LEFT, 2, "three"},  {CarRadioBtnType::RIGHT, 0, "one"},
                          {CarRadioBtnType::CHANGEMUSIC, 1, "two"}, {CarRadioBtnType::RIGHT, 2, "three"},
                          {CarRadioBtnType::RIGHT, 0, "one"},       {CarRadioBtnType::LEFT, 2, "three"}};
    for (const Step& s : steps) {
        radio->ButtonClicked(s.button);
        EXPECT_EQ(radio->currentAudioClipIndex, s.index);
        EXPECT_EQ(Playing(), s.clip);
        EXPECT_FLOAT_EQ(sound->bgMission->volume, sound->radioVolume);
        EXPECT_EQ(radio->songText->text, std::string("Song ") + s.clip);
    }
}

TEST_F(CarRadioTest, SeatedNoticesKeepTheTrackAndGettingOutAndInRestartsIt) {
    Seated(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Playing(), "one");
    EXPECT_EQ(radio->songText->text, "Song one");
    // One notice per frame, as during a real drive. If each of them restarted the track, its time
    // would stay near zero instead of passing 1.5 s.
    for (int frame = 0; frame < 120; ++frame) {
        Seated(true);
        world.StepFrames(1);
    }
    EXPECT_EQ(Playing(), "one");
    EXPECT_GT(sound->bgMission->time(), 1.5f) << "the repeated notices must not restart the track";

    Seated(false);
    EXPECT_FALSE(panel->activeSelf());
    // The chase clip plays on the source the radio was using, so the volume must go back from
    // radioVolume to musicVolume with it.
    EXPECT_EQ(Playing(), "chase");
    EXPECT_FLOAT_EQ(sound->bgMission->volume, sound->musicVolume);

    Seated(true);
    EXPECT_EQ(Playing(), "one");
    // A time close to zero shows that the track began again rather than resuming where it was
    // left.
    EXPECT_LT(sound->bgMission->time(), 0.1f);
}

TEST_F(CarRadioTest, GameOverHidesThePanelAndBringsBackTheCity) {
    Seated(true);
    LocalGameManager::GameOverEvent.Raise();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(sound->bgAmbientCity->clip ? sound->bgAmbientCity->clip->name() : "", "city");
    // The next seated notice counts as getting in again.
    Seated(true);
    // Game over must also clear the radio's memory of being seated; otherwise this notice would
    // count as a repeat and nothing would play.
    EXPECT_EQ(Playing(), "one");
}

TEST_F(CarRadioTest, TrackWithoutNameOrPictureKeepsTheOldOnes) {
    // The second track loses its name and picture but keeps its clip, so it must still play.
    radio->songNames[1].clear();
    radio->songSprites[1] = {};
    radio->ButtonClicked(CarRadioBtnType::RIGHT);
    EXPECT_EQ(Playing(), "two");
    EXPECT_EQ(radio->songText->text, "") << "nothing was shown before";
    // Going back to the first track puts "Song one" and its cover on show; stepping right again
    // reaches the bare track, which must leave both in place.
    radio->ButtonClicked(CarRadioBtnType::LEFT);
    radio->ButtonClicked(CarRadioBtnType::RIGHT);
    EXPECT_EQ(radio->songText->text, "Song one");
    EXPECT_EQ(radio->songImage->sprite.name, "cover_one");
}

TEST_F(CarRadioTest, DisabledRadioIgnoresNotices) {
    radio->SetEnabled(false);
    Seated(true);
    EXPECT_FALSE(panel->activeSelf());
}

// Built without the fixture, since that one always adds three tracks. With a count of zero there
// is nothing to wrap around, so both buttons must leave the index at 0 and start no sound, while
// the panel still opens.
TEST(CarRadioWithoutTracks, ShowsItsPanelAndPlaysNothing) {
    engine::testing::World world;
    SoundManager* sound = soundtest::MakeSoundManager();
    GameObject* panel = GameObject::Create("RadioPanel");
    panel->SetActive(false);
    auto* radio = GameObject::Create("CarRadio")->AddComponent<CarRadioScript>();
    radio->musicUIParent = panel;
    world.StepFrames(1);
    DriveVehicleScript::playerInVehicleEvent.Raise(true, nullptr);
    radio->ButtonClicked(CarRadioBtnType::RIGHT);
    radio->ButtonClicked(CarRadioBtnType::LEFT);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(radio->currentAudioClipIndex, 0);
    EXPECT_FALSE(sound->bgMission->isPlaying());
}

}  // namespace

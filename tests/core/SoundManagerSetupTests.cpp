/*
 * Checks the sound manager's setup against the real assets: the clip names it lists load as
 * recordings of a sensible length, and its two setup steps fill the sources and clips that
 * playback relies on.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/GlobalSoundManager.h"
#include "core/SoundManager.h"
#include "core/SoundManagerSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/engine/testing/World.h"

namespace {

TEST(SoundManagerSetupTest, EveryClipTheGamePlaysIsARecordingInTheAssets) {
    engine::testing::World world;
    const auto names = SoundManagerSetup::AllClipNames();
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    EXPECT_GT(names.size(), 30u);
    for (const std::string& name : names) {
        const auto clip = engine::AudioClip::Load(name);
        EXPECT_FALSE(clip->placeholder()) << name << " is missing from assets/audio";
        // The lower bound catches files that load but hold next to no sound.
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 3.0f) << name << ": keep the stand-in clips short";
    }
}

TEST(SoundManagerSetupTest, EverySourceAndClipFieldIsFilled) {
    engine::testing::World world;
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    SoundManagerSetup::AddSources(*sound);
    SoundManagerSetup::AssignDefaultClips(*sound);
    for (const SoundManager::Source* s :
         {&sound->bgAmbientCity, &sound->bgMission, &sound->wantedLevelSource, &sound->vehicleCollisionSource,
          &sound->questCompleteSource, &sound->questNarratorSource, &sound->questNarratorSource2, &sound->weaponSource,
          &sound->effects, &sound->weaponEquipSource, &sound->sfxSource, &sound->officerDownSource,
          &sound->coinCounterSource, &sound->itemBoughtSource, &sound->phoneRingingSource}) {
        // Stops the test at an empty source, because the next check dereferences it.
        ASSERT_TRUE(*s);
        // A source that played on waking would sound before any method of the manager asked for
        // it.
        EXPECT_FALSE((*s)->playOnAwake);
    }
    for (const SoundManager::Clip* c : {&sound->citybg, &sound->chaseChase, &sound->enemyShooting, &sound->buttonSound,
                                        &sound->mapButtonSound, &sound->questCompleteAudioClip, &sound->missionStart,
                                        &sound->shopMusic, &sound->enemyGunShot})
        EXPECT_TRUE(*c);
    EXPECT_EQ(sound->sfxList.size(), 2u) << "one per SFXType";
    // The expression is true as soon as one of the five sets is empty, so a failure means at least
    // one is, without saying which.
    EXPECT_FALSE(sound->maleDeathSounds.empty() || sound->alienDeathSounds.empty() ||
                 sound->femaleDeathSounds.empty() || sound->wantedLevelStartClips.empty() ||
                 sound->wantedLevelEndClips.empty());
}

}  // namespace

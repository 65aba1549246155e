/*
 * Checks how interface clicks, the kill sound and music reach their audio sources through the
 * single sound manager. The helpers build a button with its click handler and a fully wired
 * manager; the tests step a frame so both can start, then invoke the click or call the manager.
 * The manager must exist before the button starts, because the handler adds its listener only if
 * it finds one through the static instance.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sidegame/ButtonSoundHandler.h"
#include "sidegame/SniperSoundManager.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

class SniperSoundTest : public ::testing::Test {
protected:
    engine::testing::World world;

    // The handler is attached but not yet hooked up on return; callers step a frame before they
    // count listeners.
    static engine::ui::Button* ButtonWithHandler() {
        GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Button");
        auto* button = go->AddComponent<engine::ui::Button>();
        go->AddComponent<ButtonSoundHandler>();
        return button;
    }

    // Leaves soundSource unset on purpose for the kill sound test, which expects the manager to
    // make one itself.
    static SniperSoundManager* Manager(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);  // fields are set before it wakes, as scene data is
        auto* manager = go->AddComponent<SniperSoundManager>();
        manager->enemyKilledAudioClip = engine::AudioClip::Create("kill", 0.3f);
        auto* click = GameObject::Create("Click", &go->transform())->AddComponent<AudioSource>();
        // Otherwise the source could already be playing when it wakes, and the click test could
        // not tell that from the click.
        click->playOnAwake = false;
        click->clip = engine::AudioClip::Create("click", 0.1f);
        manager->uiEffectSounds = click;
        manager->gamePlayAudioSource = GameObject::Create("Music", &go->transform())->AddComponent<AudioSource>();
        go->SetActive(true);
        return manager;
    }
};

TEST_F(SniperSoundTest, WithoutAManagerButtonsStaySilentAndGetNoHandler) {
    engine::ui::Button* button = ButtonWithHandler();
    world.StepFrames(1);
    EXPECT_FALSE(SniperSoundManager::Instance);
    // Zero listeners, not one that does nothing: the handler decides at its start whether to add
    // itself.
    EXPECT_EQ(button->onClick.GetListenerCount(), 0u);
}

TEST_F(SniperSoundTest, AButtonPlaysTheClickThroughTheManager) {
    SniperSoundManager* manager = Manager("Sound");
    engine::ui::Button* button = ButtonWithHandler();
    world.StepFrames(1);
    // Exactly one, since a listener added twice would play the click twice per press.
    ASSERT_EQ(button->onClick.GetListenerCount(), 1u);
    EXPECT_FALSE(manager->uiEffectSounds->isPlaying());
    button->onClick.Invoke();
    EXPECT_TRUE(manager->uiEffectSounds->isPlaying());
}

TEST_F(SniperSoundTest, TheFirstManagerKeepsInstanceUntilItGoes) {
    SniperSoundManager* first = Manager("First");
    world.StepFrames(1);
    SniperSoundManager* second = Manager("Second");
    world.StepFrames(1);
    EXPECT_EQ(SniperSoundManager::Instance.get(), first);
    // The second manager is still alive here, yet it does not take over: the instance reads as
    // empty and is not handed on.
    engine::Destroy(&first->gameObject());
    world.StepFrames(1);
    EXPECT_FALSE(SniperSoundManager::Instance) << "reads as absent once the first is gone";
    (void)second;
}

TEST_F(SniperSoundTest, WithoutAOneShotSourceTheKillPlaysOnTheCreatedChild) {
    SniperSoundManager* manager = Manager("Sound");
    world.StepFrames(1);
    // Stops the test if no source was made, since the lines below go through this pointer.
    ASSERT_TRUE(manager->soundSource);
    EXPECT_EQ(manager->soundSource->gameObject().name(), "enemyKilledAudioSoure");
    // Being a child of the manager ties the created source to it, so it goes when the manager
    // goes.
    EXPECT_EQ(manager->soundSource->gameObject().transform().parent(), &manager->transform());
    EXPECT_FALSE(manager->soundSource->playOnAwake);
    EXPECT_EQ(manager->soundSource->clip, manager->enemyKilledAudioClip);
    manager->PlayEnemyKilledSound();
    // Played as a one shot, which the source counts separately.
    EXPECT_EQ(manager->soundSource->oneShotCount(), 1);
}

TEST_F(SniperSoundTest, MusicPlaysPausesAndResumes) {
    SniperSoundManager* manager = Manager("Sound");
    world.StepFrames(1);
    auto level = engine::AudioClip::Create("level", 30.0f);
    // Puts the clip on the music source and starts it in one call; pausing and resuming then act
    // on that same source.
    manager->PlayMusic(level);
    EXPECT_EQ(manager->gamePlayAudioSource->clip, level);
    EXPECT_TRUE(manager->gamePlayAudioSource->isPlaying());
    manager->PauseMusic();
    EXPECT_FALSE(manager->gamePlayAudioSource->isPlaying());
    manager->ResumeMusic();
    EXPECT_TRUE(manager->gamePlayAudioSource->isPlaying());
}

}  // namespace

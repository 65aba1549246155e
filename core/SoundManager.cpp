/*
 * Routes sound requests to audio sources kept per kind of sound. Background music funnels into
 * MisssionBgSound and one-shots into EffectsSounds, while events from scene music, quests and
 * tutorials reach the same methods through subscriptions held from enable to disable. Awake has to
 * claim the instance before OnEnable runs, because only the claimed manager subscribes. Two flags
 * remember which narrator pauses were made here, and delayed calls by name drive the phone ring
 * and the change to chase music.
 */
#include "core/SoundManager.h"

#include <string>

#include "core/PlayMusicClipObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "quests/QuestNarrator.h"
#include "tutorials/InGameTutorialManagerShop.h"
#include "tutorials/Tutorial_StartQuestFromMap.h"

namespace {

// In seconds: the rings fall at 1, 3.5, 6 and so on after the request.
constexpr float kFirstRingDelay = 1.0f;
constexpr float kRingPeriod = 2.5f;
constexpr float kChaseMusicDelay = 5.0f;

// Continues a paused source; starts a stopped one from the beginning.
void PlayAgain(engine::AudioSource& source) {
    // The order matters: only after the unpause does isPlaying tell a resumed source from a
    // stopped one, which needs Play.
    source.UnPause();
    if (!source.isPlaying() && source.clip) source.Play();
}

}  // namespace

engine::AudioSource* SoundManager::Need(const Source& source, const char* field, const char* operation) const {
    engine::AudioSource* s = source.get();
    if (!s)
        engine::Debug::LogWarning(std::string("[sound] SoundManager '") + name() + "' has no " + field +
                                  " source set; " + operation + " plays nothing");
    return s;
}

void SoundManager::Awake() {
    if (instance_) {
        // A copy from a later scene: the first manager keeps the role; this object and its sources stay.
        engine::Destroy(this);
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void SoundManager::OnEnable() {
    // A later copy may still get its enable step before its removal takes effect; without this
    // test it would subscribe too and handle each event a second time.
    if (Instance() != this) return;
    subscriptions_.push_back(PlayMusicClipObject::onMusicClipObjectEnabledEvent.Subscribe(
        this, [this](bool enabled, Clip clip) { PlayGivenMusic(enabled, std::move(clip)); }));
    // One handler serves all three narration events, so the newest narration replaces the one
    // playing, whichever event raised it.
    auto narrate = [this](Clip clip) { PlayNarrator(std::move(clip)); };
    subscriptions_.push_back(QuestNarrator::playQuestNarrationEvent.Subscribe(this, narrate));
    subscriptions_.push_back(InGameTutorialManagerShop::tutorialObjectEnabledEvent.Subscribe(this, narrate));
    subscriptions_.push_back(Tutorial_StartQuestFromMap::tutorialObjectEnabledEvent.Subscribe(this, narrate));
}

// Dropping the handles ends the subscriptions, so a disabled manager hears no events and enabling
// it again does not subscribe twice.
void SoundManager::OnDisable() { subscriptions_.clear(); }

void SoundManager::Start() {
    // Looping is set once here because MisssionBgSound and CityBgSound change only volume and
    // clip.
    if (auto* s = bgAmbientCity.get()) s->loop = true;
    if (auto* s = bgMission.get()) s->loop = true;
}

void SoundManager::MisssionBgSound(Clip clip, bool isRadioSound) {
    engine::AudioSource* s = Need(bgMission, "bgMission", "MisssionBgSound");
    if (!s) return;
    s->Stop();
    s->volume = isRadioSound ? radioVolume : musicVolume;
    s->clip = std::move(clip);
    s->Play();
}

// Works on the ambience source alone, so the music on bgMission keeps playing.
void SoundManager::CityBgSound(Clip clip, bool isRadioSound) {
    engine::AudioSource* s = bgAmbientCity.get();
    if (!s) return;
    s->volume = isRadioSound ? radioVolume : musicVolume;
    s->clip = std::move(clip);
    s->Play();
}

void SoundManager::PlayGPBGM() { CityBgSound(citybg, false); }

void SoundManager::PlayCarMusic(Clip clip) { MisssionBgSound(std::move(clip), true); }

void SoundManager::PlayGivenMusic(bool enabled, Clip musicClipToPlay) {
    if (enabled) {
        // The clip has to be saved before MisssionBgSound overwrites it. There is one slot: with A
        // playing, enabling B saves A, and disabling then plays A from its beginning at
        // musicVolume.
        if (const engine::AudioSource* s = bgMission.get()) previousMusicClip = s->clip;
        MisssionBgSound(std::move(musicClipToPlay), true);
    } else {
        MisssionBgSound(previousMusicClip, false);
    }
}

void SoundManager::PlayQuestCompleteMusic() {
    MisssionBgSound(questCompleteAudioClip, false);
    // The delay counts from this call and not from the end of the clip, so a quest-complete clip
    // longer than 5 s is cut off.
    ENGINE_INVOKE(PlayGP, kChaseMusicDelay);
}

void SoundManager::PlayGP() { MisssionBgSound(chaseChase, false); }

void SoundManager::PlayNarrator(Clip clipToPlay) {
    engine::AudioSource* s = questNarratorSource.get();
    if (!s) return;
    if (s->isPlaying()) s->Stop();
    s->clip = std::move(clipToPlay);
    s->Play();
}

// Has its own source, so it does not cut off a line playing through PlayNarrator.
void SoundManager::PlayNarrator2(Clip clipToPlay) {
    engine::AudioSource* s = questNarratorSource2.get();
    if (!s) return;
    if (s->isPlaying()) s->Stop();
    s->clip = std::move(clipToPlay);
    s->Play();
}

void SoundManager::StopNarrator() {
    // Stop also ends a paused narrator, so a later unpause finds nothing to continue.
    if (auto* s = questNarratorSource.get()) s->Stop();
    if (auto* s = questNarratorSource2.get()) s->Stop();
}

// The flag records that this method did the pausing. A narrator that was silent when the pause
// came is therefore not touched by the unpause, and a repeated pause changes nothing.
void SoundManager::PauseNarrator(bool pauseNarrator) {
    engine::AudioSource* s = questNarratorSource.get();
    if (!s) return;
    if (pauseNarrator) {
        if (s->isPlaying()) {
            s->Pause();
            narratorPaused = true;
        }
    } else if (narratorPaused) {
        s->UnPause();
        narratorPaused = false;
    }
}

// Keeps a flag apart from narratorPaused: a line already held by PauseNarrator is not playing, so
// the cut-scene neither claims it nor resumes it at its end.
void SoundManager::PauseNarratorDuringCutscene(bool pause) {
    engine::AudioSource* s = questNarratorSource.get();
    if (!s) return;
    if (pause) {
        if (s->isPlaying()) {
            s->Pause();
            pausedduringCutscene = true;
        }
    } else if (pausedduringCutscene) {
        // A line that was stopped during the cut-scene starts over here, where a plain UnPause
        // would leave it silent.
        PlayAgain(*s);
        pausedduringCutscene = false;
    }
}

void SoundManager::PlayPhoneRinging(bool isPhoneRinging) {
    if (isPhoneRinging) {
        // Without the check, a second request would lay another ring schedule over the first.
        if (!ENGINE_IS_INVOKING(PlayPhoneRing)) ENGINE_INVOKE_REPEATING(PlayPhoneRing, kFirstRingDelay, kRingPeriod);
        return;
    }
    // Both steps are needed: the cancel prevents later rings, and Stop cuts the one now sounding.
    ENGINE_CANCEL_INVOKE(PlayPhoneRing);
    if (auto* s = phoneRingingSource.get()) s->Stop();
}

void SoundManager::PlayPhoneRing() {
    if (auto* s = Need(phoneRingingSource, "phoneRingingSource", "PlayPhoneRing")) s->Play();
}

void SoundManager::EffectsSounds(Clip clip) {
    if (auto* s = Need(effects, "effects", "EffectsSounds")) s->PlayOneShot(std::move(clip));
}

void SoundManager::EnemyGunShotSound() {
    engine::AudioSource* s = Need(effects, "effects", "EnemyGunShotSound");
    if (!s) return;
    // Uses the source's own clip instead of a one-shot, so a quick second shot restarts the sound
    // rather than layering over it.
    if (s->clip != enemyGunShot) s->clip = enemyGunShot;
    s->Play();
}

void SoundManager::PlayRandomOneShot(const std::vector<Clip>& clips, const char* field) {
    if (clips.empty()) {
        engine::Debug::LogWarning(std::string("[sound] SoundManager '") + name() + "': " + field +
                                  " holds no clip; the death sound plays nothing");
        return;
    }
    // The upper bound is exclusive, so three clips give index 0, 1 or 2; an empty list has no
    // valid index and must be turned away first.
    EffectsSounds(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void SoundManager::playMaleDeathSound() { PlayRandomOneShot(maleDeathSounds, "maleDeathSounds"); }
void SoundManager::playAlienDeathSound() { PlayRandomOneShot(alienDeathSounds, "alienDeathSounds"); }
void SoundManager::playFemaleDeathSound() { PlayRandomOneShot(femaleDeathSounds, "femaleDeathSounds"); }

// Replaces the clip on the given source, unlike the death sounds, which are layered as one-shots
// on the effects source.
void SoundManager::PlayRandom(engine::AudioSource* source, const std::vector<Clip>& clipsArray) {
    if (!source) {
        engine::Debug::LogWarning("[sound] PlayRandom was given no source; it plays nothing");
        return;
    }
    if (clipsArray.empty()) {
        engine::Debug::LogWarning("[sound] PlayRandom on '" + source->name() + "' was given no clip");
        return;
    }
    source->clip = clipsArray[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clipsArray.size())))];
    source->Play();
}

// Plays the clips in list order, waiting each one's length plus waitAfterEveryClip. With the
// default 2 s, clips of 3 s and 4 s start at 0 s and 5 s, and the routine ends at 11 s.
engine::Coroutine SoundManager::WantedLevelStartRoutine() {
    // A copy: the scene may change the list while the routine waits.
    const std::vector<Clip> clips = wantedLevelStartClips;
    for (const Clip& clip : clips) {
        // Fetched again for each clip because the source may be destroyed during a wait. A missing
        // source or clip is skipped without waiting.
        engine::AudioSource* s = wantedLevelSource.get();
        if (!s || !clip) continue;
        s->clip = clip;
        s->Play();
        co_await engine::WaitForSeconds(clip->length());
        co_await engine::WaitForSeconds(waitAfterEveryClip);
    }
}

void SoundManager::PlayWantedLevelStart() { StartCoroutine(WantedLevelStartRoutine()); }

void SoundManager::PlayWantedLevelEnd() { PlayRandom(wantedLevelSource.get(), wantedLevelEndClips); }

void SoundManager::PlayOfficerDown() {
    if (auto* s = Need(officerDownSource, "officerDownSource", "PlayOfficerDown")) s->Play();
}

// Shots share one source, so a new shot cuts off the previous one.
void SoundManager::PlayGunSound(Clip clipToPlay) {
    engine::AudioSource* s = Need(weaponSource, "weaponSource", "PlayGunSound");
    if (!s) return;
    s->clip = std::move(clipToPlay);
    s->Play();
}

void SoundManager::PlaySFX(int sfxToPlay) {
    // Callers pass the number of an SFXType, so sfxList has to follow that enum's order. The
    // negative test comes first because the cast to an unsigned index would turn -1 into a huge
    // one.
    if (sfxToPlay < 0 || sfxToPlay >= static_cast<int>(sfxList.size())) {
        engine::Debug::LogWarning("[sound] PlaySFX(" + std::to_string(sfxToPlay) + "): sfxList holds " +
                                  std::to_string(sfxList.size()) + " clips; nothing plays");
        return;
    }
    engine::AudioSource* s = sfxSource.get();
    const Clip& clip = sfxList[static_cast<std::size_t>(sfxToPlay)];
    if (!s || !clip) return;
    s->clip = clip;
    s->Play();
}

void SoundManager::StopObjectiveSound() {
    // The effects source is shared, so this also ends other sounds playing on it.
    if (auto* s = Need(effects, "effects", "StopObjectiveSound")) s->Stop();
}

void SoundManager::PauseAll() {
    // Narrators are left out here, as they have pause methods of their own; ResumeAll must list
    // the same three sources.
    for (const Source* field : {&bgAmbientCity, &bgMission, &effects})
        if (auto* s = field->get()) s->Pause();
}

void SoundManager::ResumeAll() {
    for (const Source* field : {&bgAmbientCity, &bgMission, &effects})
        if (auto* s = field->get()) PlayAgain(*s);
}

void SoundManager::PlayCoinCounter(bool playCC) {
    engine::AudioSource* s = Need(coinCounterSource, "coinCounterSource", "PlayCoinCounter");
    if (!s) return;
    if (playCC) {
        // The state checks make repeated requests harmless: asking again while the counter sounds
        // does not restart it.
        if (!s->isPlaying()) s->Play();
    } else if (s->isPlaying()) {
        s->Stop();
    }
}

void SoundManager::PlayWeaponEquipSound() {
    if (auto* s = Need(weaponEquipSource, "weaponEquipSource", "PlayWeaponEquipSound")) s->Play();
}

void SoundManager::PlayItemBoughtSound() {
    if (auto* s = itemBoughtSource.get()) s->Play();
}

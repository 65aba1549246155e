#pragma once
// The persistent sound manager: one audio source per kind of sound (ambience, background music, narrators,
// phone, wanted-level voice, weapons, effects, coin counter...) and the clips that go with them, all set on
// the scene object. Nearly every subsystem asks it for a sound; it also plays the music and narration that
// scene objects, quests and tutorials raise as events while it is enabled.
//
// Choices worth knowing:
// - "Music" means: stop the background-music source, set its volume (radioVolume when played as radio, else
//   musicVolume), give it the clip and play it.
// - Only the first manager to wake becomes `Instance()` and survives scene loads; a later one removes its own
//   component (its object and sources stay in their scene). `Instance()` answers none once it is destroyed.
// - A source or clip the scene left unset, an empty clip set or an index outside sfxList plays nothing, with
//   a warning naming the field: a miswired scene stays quiet instead of stopping the game.
// - `PlayPhoneRinging(true)` while the phone is already ringing keeps the running ring schedule.
// - "Plays again" (ResumeAll, the end of a cut-scene pause) continues a paused source where it was and starts
//   a stopped one from the beginning of its clip.
// - Repeated calls are delayed calls by method name on scaled time (a pause holds them): the phone ring,
//   the chase music after the quest-complete music. The wanted-level routine is a coroutine on this object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

class SoundManager : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using Source = engine::Ref<engine::AudioSource>;

    static SoundManager* Instance() { return instance_.get(); }

    // Mixer whose groups route the car radio and effects.
    std::shared_ptr<engine::AudioMixer> carRadioMixer;
    std::string carMixerGroupName = "CarRadio";

    Source bgAmbientCity;  // looping
    Source bgMission;      // looping
    Source wantedLevelSource;
    Source vehicleCollisionSource;
    Source questCompleteSource;
    Source questNarratorSource;
    Source questNarratorSource2;  // scene-placed narration
    Source weaponSource;
    Source effects;
    Source weaponEquipSource;
    Source sfxSource;
    Source officerDownSource;
    Source coinCounterSource;
    Source itemBoughtSource;
    Source phoneRingingSource;

    Clip citybg;
    Clip chaseChase;
    Clip enemyShooting;
    Clip buttonSound;
    Clip mapButtonSound;
    Clip questCompleteAudioClip;
    std::vector<Clip> arrayEffectObjectiveStart;
    Clip missionStart;
    Clip shopMusic;
    Clip enemyGunShot;
    std::vector<Clip> maleDeathSounds;
    std::vector<Clip> alienDeathSounds;
    std::vector<Clip> femaleDeathSounds;
    std::vector<Clip> wantedLevelStartClips;
    std::vector<Clip> wantedLevelEndClips;
    std::vector<Clip> sfxList;

    float waitAfterEveryClip = 2.0f;
    float radioVolume = 0.8f;
    float musicVolume = 0.3f;
    Clip previousMusicClip;
    bool pausedduringCutscene = false;
    bool narratorPaused = false;

    void MisssionBgSound(Clip clip, bool isRadioSound);
    void CityBgSound(Clip clip, bool isRadioSound);
    void PlayGPBGM();
    void PlayCarMusic(Clip clip);
    void PlayGivenMusic(bool enabled, Clip musicClipToPlay);
    void PlayQuestCompleteMusic();
    void PlayGP();
    void PlayNarrator(Clip clipToPlay);
    void PlayNarrator2(Clip clipToPlay);
    void StopNarrator();
    void PauseNarrator(bool pauseNarrator);
    void PauseNarratorDuringCutscene(bool pause);
    void PlayPhoneRinging(bool isPhoneRinging);
    void PlayPhoneRing();
    void EffectsSounds(Clip clip);
    void EnemyGunShotSound();
    void playMaleDeathSound();
    void playAlienDeathSound();
    void playFemaleDeathSound();
    void PlayRandom(engine::AudioSource* source, const std::vector<Clip>& clipsArray);
    // Run it with StartCoroutine on this manager.
    engine::Coroutine WantedLevelStartRoutine();
    void PlayWantedLevelStart();
    void PlayWantedLevelEnd();
    void PlayOfficerDown();
    void PlayGunSound(Clip clipToPlay);
    void PlaySFX(int sfxToPlay);
    void StopObjectiveSound();
    void PauseAll();
    void ResumeAll();
    void PlayCoinCounter(bool playCC);
    void PlayWeaponEquipSound();
    void PlayItemBoughtSound();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // The source behind a field, or null with a warning naming the field and the operation.
    engine::AudioSource* Need(const Source& source, const char* field, const char* operation) const;
    void PlayRandomOneShot(const std::vector<Clip>& clips, const char* field);

    static inline engine::Ref<SoundManager> instance_;
    std::vector<engine::Subscription> subscriptions_;
};

/*
 * Follows the player's in-vehicle and game-over events and picks what the sound manager plays.
 * Both subscriptions last only while the component is enabled. playingForCar_ marks that the
 * current ride has already started its track, and currentAudioClipIndex outlives the ride, so the
 * next car resumes with the same track choice.
 */
#include "city/CarRadioScript.h"

#include "city/DriveVehicleScript.h"
#include "core/LocalGameManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CarRadioScript::OnEnable() {
    playingForCar_ = false;
    inVehicle_ = DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* car) { EnableMusic(inVehicle, car); });
    gameOver_ = LocalGameManager::GameOverEvent.Subscribe(this, [this] { StopCarMusic(); });
}

// Drops the subscriptions before changing the music, so no later event reaches a disabled radio.
void CarRadioScript::OnDisable() {
    inVehicle_.Reset();
    gameOver_.Reset();
    playingForCar_ = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayGPBGM();
}

void CarRadioScript::Start() {
    // Counted once here; clips added later can be reached by stepping only if this is updated too.
    totalSongs = static_cast<int>(clipsToPlay.size());
    if (changeMusicButton) changeMusicButton->onClick.AddListener([this] { Next(); });
    if (rightMusicButton) rightMusicButton->onClick.AddListener([this] { Next(); });
    if (leftMusicButton) leftMusicButton->onClick.AddListener([this] { Previous(); });
}

void CarRadioScript::ButtonClicked(CarRadioBtnType type) {
    // CHANGEMUSIC and RIGHT both step forward.
    if (type == CarRadioBtnType::LEFT) Previous();
    else Next();
}

void CarRadioScript::Next() {
    if (totalSongs <= 0) return;  // nothing to step through (and no modulo by zero)
    // With 3 tracks the index runs 0, 1, 2 and back to 0.
    currentAudioClipIndex = (currentAudioClipIndex + 1) % totalSongs;
    ChangeMusic();
}

void CarRadioScript::Previous() {
    if (totalSongs <= 0) return;
    currentAudioClipIndex = currentAudioClipIndex <= 0 ? totalSongs - 1 : currentAudioClipIndex - 1;
    ChangeMusic();
}

void CarRadioScript::ShowTrackInfo() {
    if (currentAudioClipIndex < 0) return;
    const auto i = static_cast<std::size_t>(currentAudioClipIndex);
    // The name and picture lists may be shorter than the clip list, so each is checked against its
    // own size.
    if (useTextSwitching && songText && i < songNames.size() && !songNames[i].empty()) songText->text = songNames[i];
    if (useImageSwitching && songImage && i < songSprites.size() && !songSprites[i].empty())
        songImage->sprite = songSprites[i];
}

void CarRadioScript::ChangeMusic() {
    SoundManager* sound = SoundManager::Instance();
    if (sound) sound->EffectsSounds(sound->buttonSound);
    ShowTrackInfo();
    // The index is public and may have been set from outside, so it is checked again here.
    if (sound && currentAudioClipIndex >= 0 && currentAudioClipIndex < static_cast<int>(clipsToPlay.size()))
        sound->PlayCarMusic(clipsToPlay[static_cast<std::size_t>(currentAudioClipIndex)]);
}

void CarRadioScript::EnableMusic(bool inVehicle, engine::Transform* /*car*/) {
    if (inVehicle) {
        if (musicUIParent) musicUIParent->SetActive(true);
        // Without this return, each repeated notice would start the track again.
        if (playingForCar_) return;
        // Set even when there is no sound manager or clip, so an empty radio doesn't try again on
        // the next notice.
        playingForCar_ = true;
        ShowTrackInfo();
        SoundManager* sound = SoundManager::Instance();
        if (sound && currentAudioClipIndex >= 0 && currentAudioClipIndex < static_cast<int>(clipsToPlay.size()))
            sound->PlayCarMusic(clipsToPlay[static_cast<std::size_t>(currentAudioClipIndex)]);
        return;
    }
    playingForCar_ = false;
    if (musicUIParent) musicUIParent->SetActive(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->MisssionBgSound(sound->chaseChase, false);
}

void CarRadioScript::StopCarMusic() {
    playingForCar_ = false;
    if (musicUIParent) musicUIParent->SetActive(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayGPBGM();
}

nlohmann::json CarRadioScript::DumpState() const {
    nlohmann::json out{{"panelShown", musicUIParent && musicUIParent->activeInHierarchy()},
                       {"track", currentAudioClipIndex},
                       {"tracks", totalSongs},
                       {"playing", playingForCar_},
                       {"music", nullptr}};
    // "music" stays null unless the mission source has a clip and is playing it.
    if (SoundManager* sound = SoundManager::Instance())
        if (const engine::AudioSource* s = sound->bgMission.get(); s && s->clip && s->isPlaying())
            out["music"] = s->clip->name();
    return out;
}

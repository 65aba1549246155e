#pragma once
// The kit's gun-sound player as the game wires it: every clip goes through the game's sound manager.
#include "core/SoundManager.h"
#include "platform/shooterkit/GunSounds.h"

class KitGunSounds : public shooter_kit::GunSounds {
protected:
    void PlayClip(const Clip& clip) override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayGunSound(clip);
    }
};

#pragma once
// How a scene puts the sound managers together: one child object with an audio source per source field, and
// the game's clips (assets/audio/<name>.wav) in the clip fields. The scene builders of the first scene and the
// demos use it; a scene may still set any field itself afterwards.
//
// Sources do not play on awake; the ambience and background-music sources loop (the manager also sets that
// when it starts), the coin counter loops while the coins count up.
#include <string>
#include <vector>

class GlobalSoundManager;
class SoundManager;

class SoundManagerSetup {
public:
    SoundManagerSetup() = delete;

    // Creates the sources under the manager's object and assigns them, with the clips that belong to a
    // source (phone ring, coin counter, item bought, weapon equip, officer down, collision, quest complete).
    static void AddSources(SoundManager& manager);
    static void AssignDefaultClips(SoundManager& manager);
    // Creates its effects source (and the unused one) and assigns the menu clips.
    static void AddSourcesAndClips(GlobalSoundManager& manager);
    // Every clip name the two set-ups load.
    static std::vector<std::string> AllClipNames();
};

#pragma once
// The narration clips of the quest givers (assets/quests/narration.json): a recording in assets/audio when
// there is one, else a generated voice-like murmur of the listed length and pitch.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content::quests {

std::vector<std::shared_ptr<const engine::AudioClip>> NarrationClipsFor(const std::string& giver);

}  // namespace content::quests

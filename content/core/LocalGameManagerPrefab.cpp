// The city's scene manager; the scene hands it the environment, the mode object sets, the HUD's canvases and
// the ad-break object.
#include "content/ContentRegistry.h"
#include "core/LocalGameManager.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"

namespace content::core {
namespace {

const bool registered = ContentRegistry::AddPrefab({"LocalGameManager", [](engine::GameObject& root) {
    auto* manager = root.AddComponent<LocalGameManager>();
    if (SoundManager* sound = SoundManager::Instance()) manager->completeAllMissionsClip = sound->missionStart;
}});

}  // namespace
}  // namespace content::core

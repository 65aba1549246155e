#pragma once
// The persistent managers normally arrive from the scene road. A scene opened on its own (`--scene`) places
// the ones that are missing: the global state (taking the mode the menu stored in "SelectedMode": 0 free play
// in the open world, anything else the career), the sound manager and the front-end sound manager.
class GlobalSoundManager;

namespace content::core {

// Answers the front-end sound manager, also a new one (it registers only once the scene wakes).
GlobalSoundManager& EnsurePersistentManagers();
// The persistent gift popup (placed once; later scenes find the first one).
void EnsureGiftPopup();

}  // namespace content::core

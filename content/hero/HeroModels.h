#pragma once
// The four hero models of the city side by side, only one active: the coat model "Player" and the inactive
// "HeroModel1", "HeroModel2" and "Spy" (in the caped, armour and stealth suits of assets/models/), each with its
// held weapon, dialogue camera and car camera; the model switcher picks one from "SelectedRobot". Also the focus
// camera that a focusable object draws, and an inactive focus marker for the quests to switch on.
namespace engine {
class GameObject;
struct Vector3;
}  // namespace engine

class EnableDialogueCamBasedOnQuest;

namespace content::hero {

// The model that plays and the dialogue-camera switcher the models' switcher drives; the scene hands the
// switcher on to what it needs (finding it by type does not work while the scene is still being built).
struct PlacedHeroModels {
    engine::GameObject& hero;
    EnableDialogueCamBasedOnQuest& dialogueCameras;
    operator engine::GameObject&() const { return hero; }
};

// Places the models at `at`, wired to the hero camera, and the switcher; answers the model that plays (the coat
// model when the preference names none), which the switcher switches on when it wakes.
PlacedHeroModels PlaceHeroModels(engine::GameObject& heroCamera, const engine::Vector3& at);

// Places "CameraFocus" with its inactive virtual camera, and the inactive "FocusMarker" at `marker`.
void PlaceCameraFocus(const engine::Vector3& marker);

}  // namespace content::hero

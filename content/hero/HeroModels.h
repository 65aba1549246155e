#pragma once
// The four hero models of the city side by side, only one active: the coat model "Player" and the inactive
// "HeroModel1", "HeroModel2" and "Spy" (in the caped, armour and stealth suits of assets/models/), each with its
// held weapon, dialogue camera and car camera; the model switcher picks one from "SelectedRobot". Also the focus
// camera that a focusable object draws, and an inactive focus marker for the quests to switch on.
namespace engine {
class GameObject;
struct Vector3;
}  // namespace engine

namespace content::hero {

// Places the models at `at`, wired to the hero camera, and the switcher; answers the model that plays (the coat
// model when the preference names none), which the switcher switches on when it wakes.
engine::GameObject& PlaceHeroModels(engine::GameObject& heroCamera, const engine::Vector3& at);

// Places "CameraFocus" with its inactive virtual camera, and the inactive "FocusMarker" at `marker`.
void PlaceCameraFocus(const engine::Vector3& marker);

}  // namespace content::hero

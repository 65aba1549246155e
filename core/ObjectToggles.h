#pragma once
// Toggles that switch, destroy, create or re-parent scene objects at one life moment of their own object.
// Grouped here because each is a few lines. Unset (or already destroyed) entries of a list are skipped.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

// Hides CpIcon while enabled, shows it again when disabled.
class EnableDisableCP : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> CpIcon;

    void OnEnable() override;
    void OnDisable() override;
};

// Activates objectToEnable when it wakes.
class EnableGivenObjectOnAwake : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> objectToEnable;

    void Awake() override;
};

// The HUD's companion switch: only objects not active in the hierarchy get their own flag set, so showing
// switches inactive companions on and hiding switches off only those under an inactive parent.
class EnableDisableGivenObjects : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsList;

    void EnableObjects(bool enable);
};

// Destroys every listed object each time it is enabled.
class DestroyObjectsOnStart : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> listOfObjectTODestroy;

    void OnEnable() override;
};

// When it wakes, hides its own object if the global manager exists and plays `mode`. Acts once.
class DisableObjectBasedOnMode : public engine::MonoBehaviour {
public:
    CurrentMode mode = CurrentMode::CAREER;

    void Awake() override;
};

// When it wakes, destroys the objects of the mode not being played (career mode destroys the open-world ones,
// anything else the career ones). Acts once.
class DestroyModeRelatedObjectsIfNotSelected : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> careerModeObjects;
    std::vector<engine::Ref<engine::GameObject>> openWorldModeObjects;

    void Awake() override;
};

// When enabled, activates the entry at the index stored under "SelectedRobot" (default 0); an index outside the
// list activates nothing, and the other entries are left as they are.
class Get_ActivePlayer : public engine::MonoBehaviour {
public:
    static constexpr const char* kSelectedRobotPref = "SelectedRobot";

    std::vector<engine::Ref<engine::GameObject>> player;

    void OnEnable() override;
};

// Detaches its object from its parent when it starts, keeping its world pose.
class UnParent : public engine::MonoBehaviour {
public:
    void Start() override;
};

// Creates a fresh copy of `environment`, unparented at the pose its builder gives, each time it is enabled.
class InstantiateEnvironment : public engine::MonoBehaviour {
public:
    engine::Prefab environment;

    void OnEnable() override;
};

/*
 * Builds by hand the smallest object tree in which a rifle shot can be fired and its effects read.
 * Rig fills a level object and a rig object while they are inactive, switches each on, and keeps
 * plain pointers that it never frees. BulletPrefab feeds a counter that the Rig constructor
 * resets, and Target stands a box in the line of sight. A test makes the Rig first, then its
 * targets, steps some frames, moves the slider and fires through the input controller.
 */
#pragma once
// A rifle rig built by hand for the tests: level manager, view root with the main camera, one gun, the input
// controller with its slider, label, crosshair, scope and cartridge icons, and a "Bullet" template carrying a
// BulletScript. Targets stand on the view line (+Z from the origin).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sidegame/BulletScript.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/FPSController.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayTipHandler.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/Gun.h"
#include "sidegame/GunHanddle.h"

namespace rifle_test {

using namespace engine;

// One counter for the whole test program. It is a global, so a test reads its own bullets only
// after its Rig has been made.
inline int bulletsSpawned = 0;

inline Prefab BulletPrefab() {
    return Prefab{"Bullet", [](GameObject& root) {
                      ++bulletsSpawned;
                      root.AddComponent<BulletScript>()->bulletSpeed = 0.5f;
                  }};
}

struct Rig {
    GameManager* manager = nullptr;
    GamePlayUIHandler* ui = nullptr;
    GamePlayTipHandler* tips = nullptr;
    GameObject* root = nullptr;
    GameObject* view = nullptr;
    FPSController* look = nullptr;
    FPSInputController* input = nullptr;
    GunHanddle* handle = nullptr;
    Gun* gun = nullptr;
    ui::Slider* slider = nullptr;
    ui::Text* label = nullptr;
    std::vector<GameObject*> icons;

    // enemies is the number still to kill; 1 puts the rig in the last-enemy situation.
    explicit Rig(int subMode, int enemies = 3) {
        bulletsSpawned = 0;
        GameObject* level = GameObject::Create("Level");
        // Inactive until the fields below are set, so the components do not come alive with half
        // of their references.
        level->SetActive(false);
        manager = level->AddComponent<GameManager>();
        manager->modeNoToStartForTesting = subMode;
        manager->currentRemaingEnemies = enemies;
        ui = level->AddComponent<GamePlayUIHandler>();
        ui->gpPanel = GameObject::Create("GamePlay");
        tips = level->AddComponent<GamePlayTipHandler>();
        tips->obj = GameObject::Create("Caution");
        // Hidden at the start, so finding it active later means that the shot raised the caution.
        tips->obj->SetActive(false);
        tips->topText = GameObject::CreateWith<ui::RectTransform>("Top")->AddComponent<ui::Text>();
        tips->littleDetail = GameObject::CreateWith<ui::RectTransform>("Detail")->AddComponent<ui::Text>();
        level->SetActive(true);

        root = GameObject::Create("Rig");
        root->SetActive(false);
        view = GameObject::Create("FPSmain", &root->transform());
        // The eye is at height 1.6, the same height at which Target puts its box, so a level shot
        // along +Z meets it.
        view->transform().SetLocalPosition({0, 1.6f, 0});
        auto* camera = GameObject::Create("MainCamera", &view->transform())->AddComponent<Camera>();
        GameObject* gunGo = GameObject::Create("Gun", &camera->transform());
        gun = gunGo->AddComponent<Gun>();
        gun->NormalCamera = camera;
        // Both bullet slots get the counting template, so a bullet is counted whichever slot the
        // gun uses.
        gun->Bullets = gun->secondBullet = BulletPrefab();
        gun->bulletSpawnPoint = &gunGo->transform();
        look = root->AddComponent<FPSController>();
        look->FPSmain = view;
        handle = root->AddComponent<GunHanddle>();
        handle->FPScamera = camera;
        handle->Guns = {gun};
        input = root->AddComponent<FPSInputController>();
        input->cf2 = GameObject::Create("Controls");
        GameObject* sliderGo = GameObject::CreateWith<ui::RectTransform>("Slider");
        slider = sliderGo->AddComponent<ui::Slider>();
        // The range is set before the listener is attached, so this call cannot reach
        // UpdateSliderValue while input->slider is still empty.
        slider->SetMaxValue(60.0f);
        // The listener holds this Rig's address, so a Rig must not be copied or moved while its
        // slider is in use.
        slider->onValueChanged.AddListener([this](float) { input->UpdateSliderValue(); });
        input->slider = slider;
        label = GameObject::CreateWith<ui::RectTransform>("Label")->AddComponent<ui::Text>();
        input->x2X = label;
        input->img = GameObject::CreateWith<ui::RectTransform>("Scope")->AddComponent<ui::Image>();
        input->normal = GameObject::CreateWith<ui::RectTransform>("Crosshair")->AddComponent<ui::Image>();
        // One icon for each cartridge of the full magazine of 30, in the same order in both lists.
        for (int i = 0; i < 30; ++i) {
            icons.push_back(GameObject::Create("Icon"));
            input->bulletsImg.emplace_back(icons.back());
        }
        root->SetActive(true);
    }

    int VisibleIcons() const {
        int n = 0;
        for (GameObject* icon : icons) n += icon->activeSelf() ? 1 : 0;
        return n;
    }
};

// A target on the view line: a box tagged `tag`, with the health component on its parent or, with
// `onCollider`, on the box itself.
inline EnemyHealthManager* Target(CivilianType kind, int health, const std::string& tag, bool onCollider = false,
                                  float z = 10.0f) {
    GameObject* root = GameObject::Create("Target");
    // Inactive while kind and health are written, so that the running m_Health starts from the
    // caller's number.
    root->SetActive(false);
    root->transform().SetPosition({0, 0, z});
    GameObject* part = GameObject::Create(tag == "Head" ? "HeadBone" : "BodyBone", &root->transform());
    part->transform().SetLocalPosition({0, 1.6f, 0});
    part->SetTag(tag);
    part->AddComponent<BoxCollider>();
    // The two places matter: a LOCAL is hurt only when the health sits on the object that was hit.
    auto* manager = (onCollider ? part : root)->AddComponent<EnemyHealthManager>();
    manager->civilianType = kind;
    manager->health = health;
    root->SetActive(true);
    // With onCollider the component's own object is the box, not the root, so destroying that
    // object would leave the root standing.
    return manager;
}

}  // namespace rifle_test

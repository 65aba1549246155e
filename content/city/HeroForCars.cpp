/*
 * Prepares an already placed hero for getting into and out of vehicles. It adds the kit character
 * and the two driving components to the hero, creates a hidden double for the entry animation,
 * puts a follow camera on the hero camera's object, and hands the cameras and controls to the
 * GetInOutVehicleManager on the vehicle HUD. It is meant to run once per hero, since the driving
 * components, the double and the button listener are added anew on each call.
 */
#include "content/city/HeroForCars.h"

#include "city/DriveVehicleScript.h"
#include "city/DriveVehicles.h"
#include "city/GetInOutVehicleManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "platform/shooterkit/KitCharacter.h"
#include "platform/vehiclecam/SmoothFollow.h"
#include "platform/vehiclecam/VehicleCamera.h"

namespace content::city {

using namespace engine;

namespace {

// The hero's look-alike the door and seat sequences move: hidden until an entry starts.
GameObject& MakeDouble(GameObject& hero) {
    GameObject* root = GameObject::Create("CarDouble", &hero.transform());
    root->AddComponent<Animator>("animators/car_double");
    GameObject* model = CreatePrimitive(PrimitiveType::Capsule, "Model", &root->transform());
    model->transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    model->transform().SetLocalScale({0.7f, 0.9f, 0.7f});
    if (auto* renderer = model->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(0.75f, 0.1f, 0.12f, 1.0f));
    // Switched off only after the animator and model are in place, so the double is complete when
    // it is first shown.
    root->SetActive(false);
    return *root;
}

}  // namespace

void EquipHeroForCars(GameObject& hero, Behaviour& heroCamera, GameObject& vehicleHud, GameObject& vehicleCamera,
                      const std::vector<Behaviour*>& movement, GameObject* playerControls) {
    auto* manager = vehicleHud.GetComponent<GetInOutVehicleManager>();
    // Checked before anything is added, so a failed call leaves the hero and the camera unchanged.
    if (!manager) {
        Debug::LogError("[city] EquipHeroForCars needs the placed \"VehicleHud\"; the hero cannot get into cars");
        return;
    }
    auto* kit = hero.GetComponent<shooter_kit::KitCharacter>();
    if (!kit) kit = hero.AddComponent<shooter_kit::KitCharacter>();
    kit->characterCamera = heroCamera.GetComponent<Camera>();

    auto* script = hero.AddComponent<DriveVehicleScript>();
    script->getInCarWithoutTraversing = true;
    for (Behaviour* b : movement)
        if (b) script->characterComponentsToUpdate.characterScriptsToUpdate.emplace_back(b);
    script->characterComponentsToUpdate.characterCollider = hero.GetComponent<Collider>();
    script->characterComponentsToUpdate.characterRigidbody = hero.GetComponent<Rigidbody>();
    // Looked up before MakeDouble adds a child whose own capsule is also called "Model". A hero
    // without such a child leaves bodyMesh, and with it MeshToHide, null.
    Transform* model = hero.transform().Find("Model");
    script->bodyMesh = model ? &model->gameObject() : nullptr;

    auto* action = hero.AddComponent<DriveVehicles>();
    GameObject& dummy = MakeDouble(hero);
    action->dummyMesh = &dummy;
    action->animatorToActive = dummy.GetComponent<Animator>();
    action->MeshToHide = script->bodyMesh;
    action->CanOpenDoor = true;

    auto* follow = heroCamera.gameObject().AddComponent<platform::vehiclecam::SmoothFollow>();
    follow->target = &hero.transform();
    // Starts disabled so that it does not compete with the hero camera on the same object; the
    // manager receives it as gettingInCarCamera.
    follow->SetEnabled(false);

    manager->playerCamera = &heroCamera;
    manager->gettingInCarCamera = follow;
    manager->vThirdPersonCamera = &heroCamera.gameObject();
    manager->vehicleCamera = vehicleCamera.GetComponent<platform::vehiclecam::VehicleCamera>();
    // Without controls to pass on, the manager keeps whatever it already had.
    if (playerControls) manager->m_inOutVehicleUI.playerControlsUI = playerControls;
    // The get-out control starts the drive action's exit; the manager adds its own listener when it starts.
    if (ui::Button* out = manager->m_inOutVehicleUI.getOutVehicleBtn.get()) {
        Ref<DriveVehicles> ref = action;
        // The conditions are tested at each press, not when the listener is added: a tap on foot,
        // or a second one while an exit is under way, does nothing.
        out->onClick.AddListener([ref] {
            if (ref && DriveVehicles::inVehicle && !ref->exiting()) ref->OpenDoorToExit();
        });
    }
}

}  // namespace content::city

/*
 * Places four versions of the hero at one spot and hands their bodies, weapons and cameras to the
 * player switcher, which picks the one in play. All come from the same prefab; three are redressed
 * with another suit's figure while inactive, and the coat model keeps the prefab's look. The
 * switcher is also kept inactive until its references are filled in, since activating it lets it
 * act on them. PlaceCameraFocus is separate and sets up a camera and a marker for it to look at.
 */
#include "content/hero/HeroModels.h"

#include <memory>
#include <string>

#include "content/ContentRegistry.h"
#include "content/hero/CombatPrefab.h"
#include "content/hero/PowersPrefab.h"
#include "content/hero/HeroPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hero/FocusTheCameraOnFocusableObject.h"
#include "hero/FocusableObject.h"
#include "hero/Player_Textures.h"
#include "hero/TaviroCamera.h"
#include "hero/player_switcher.h"
#include "platform/camerarig/VirtualCamera.h"
#include "quests/EnableDialogueCamBasedOnQuest.h"

namespace content::hero {

using engine::GameObject;
using engine::Vector3;

namespace {

// Plain pointers into the scene, not owned. The weapon is null when the body has no "UMP" child.
struct Model {
    GameObject* body = nullptr;
    GameObject* weapon = nullptr;
    GameObject* dialogueCamera = nullptr;
    GameObject* carCamera = nullptr;
};

GameObject* Child(GameObject& root, const char* name) {
    engine::Transform* t = root.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// Parented to the model, so the camera travels with it and `at` is in the model's own space. It
// starts switched off.
GameObject* CameraChild(GameObject& model, const char* name, const Vector3& at) {
    GameObject* go = GameObject::Create(name, &model.transform());
    go->transform().SetLocalPosition(at);
    go->AddComponent<engine::Camera>();
    go->SetActive(false);
    return go;
}

// The prefab's body wears the classic suit; another model gets its own suit description in its place.
void Wear(GameObject& model, const char* suit) {
    GameObject* look = Child(model, "Model");
    if (!look) return;
    // Looked up before the new figure is built under the same parent, so it can only be the old
    // one.
    engine::Transform* old = look->transform().Find("Figure");
    const engine::FigureBuild figure = engine::BuildFigure(*look, engine::FigureModel::Load(std::string("models/") + suit));
    // The hitboxes ride the old figure's bones until they move to the new one.
    BindHitboxesToFigure(model, *figure.root);
    BindSuitToFigure(model, *figure.root);
    // Destroyed at once, not at the end of the frame, because PlaceHeroModels looks up the torso
    // by path in the same call and must not find the old figure's.
    if (old) engine::DestroyImmediate(&old->gameObject());
}

// An extra model is built under an inactive holder and switched off before it leaves it, so it does not wake
// until the switcher chooses it.
Model PlaceModel(GameObject& holder, const char* name, const Vector3& at, const char* suit) {
    Model m;
    // A null suit marks the coat model, which is placed at the scene root and stays active.
    m.body = &Place(std::string(kHeroPrefab), suit ? &holder.transform() : nullptr, name);
    if (suit) {
        m.body->SetActive(false);
        m.body->transform().SetParent(nullptr);
        Wear(*m.body, suit);
    }
    m.body->transform().SetPosition(at);
    m.weapon = Child(*m.body, "UMP");
    m.dialogueCamera = CameraChild(*m.body, "DialogueCamera", {0.6f, 1.7f, 1.6f});
    // The camera stands 1.6 in front and 0.6 to the side. A yaw of 200 degrees is 20 past straight
    // back, and over that distance it drifts about 0.58 sideways, so the view passes almost
    // through the body's axis.
    m.dialogueCamera->transform().SetLocalEulerAngles({12.0f, 200.0f, 0.0f});  // looking back at him
    m.carCamera = CameraChild(*m.body, "CarCamera", {0.0f, 2.5f, -6.0f});
    return m;
}

}  // namespace

PlacedHeroModels PlaceHeroModels(GameObject& heroCamera, const Vector3& at) {
    GameObject& holder = *GameObject::Create("HeroModels");
    holder.SetActive(false);
    const Model hero1 = PlaceModel(holder, "HeroModel1", at, "hero_caped");
    const Model hero2 = PlaceModel(holder, "HeroModel2", at, "hero_armour");
    const Model spy = PlaceModel(holder, "Spy", at, "hero_stealth");
    for (const Model* m : {&hero1, &hero2, &spy}) WireHeroCamera(*m->body, heroCamera);
    // The coat model is wired last, so the camera follows it unless the switcher retargets.
    const Model coat = PlaceModel(holder, std::string(kHeroPrefab).c_str(), at, nullptr);
    WireHeroCamera(*coat.body, heroCamera);
    // Empty by now, as PlaceModel has moved each extra body out; any body still inside would be
    // destroyed with it.
    engine::Destroy(&holder);

    GameObject& switcherGo = *GameObject::Create("PlayerSwitcher");
    // Off while the fields are filled in, so the switcher and the texture component wake with
    // their references set. It is switched on again once the materials are in place.
    switcherGo.SetActive(false);
    auto& switcher = *switcherGo.AddComponent<player_switcher>();
    switcher.coatPlayer = coat.body;
    switcher.heroModel1 = hero1.body;
    switcher.heroModel2 = hero2.body;
    switcher.spy = spy.body;
    switcher.weaponCoatPlayer = coat.weapon;
    switcher.weaponHeroModel1 = hero1.weapon;
    switcher.weaponHeroModel2 = hero2.weapon;
    switcher.weaponSpy = spy.weapon;
    switcher.coatDialogcam = coat.dialogueCamera;
    switcher.heroModel1Dialogcam = hero1.dialogueCamera;
    switcher.heroModel2Dialogcam = hero2.dialogueCamera;
    switcher.spyDialogcam = spy.dialogueCamera;
    switcher.coatCarcam = coat.carCamera;
    switcher.heroModel1Carcam = hero1.carCamera;
    switcher.heroModel2Carcam = hero2.carCamera;
    switcher.spyCarcam = spy.carCamera;
    switcher.taviroCam = heroCamera.GetComponent<QRV::TaviroCamera>();
    auto& dialogueCameras = *GameObject::Create("DialogueCameraSwitcher")->AddComponent<EnableDialogueCamBasedOnQuest>();
    switcher.dialogcam = &dialogueCameras;

    auto* textures = switcherGo.AddComponent<Player_Textures>();
    // The texture swap dresses the model's torso; its own copy of the suit's material, so the other figures
    // in that colour stay as they are.
    auto material = [](GameObject& model) -> std::shared_ptr<engine::Material> {
        GameObject* torso = Child(model, "Model/Figure/Hips/Spine/Chest/Torso");
        auto* renderer = torso ? torso->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) return nullptr;
        // Called for its effect: it gives this renderer its own copy, which sharedMaterial() then
        // returns. Without it the shared suit material would be handed out.
        renderer->material();
        return renderer->sharedMaterial();
    };
    textures->heroModel1Material = material(*hero1.body);
    textures->heroModel2Material = material(*hero2.body);
    switcherGo.SetActive(true);
    // The cases must follow the switcher's own numbering. Any index other than 1 to 3 gives the
    // coat model.
    switch (player_switcher::SelectedIndex()) {
    case 1: return {*hero1.body, dialogueCameras};
    case 2: return {*hero2.body, dialogueCameras};
    case 3: return {*spy.body, dialogueCameras};
    default: return {*coat.body, dialogueCameras};
    }
}

void PlaceCameraFocus(const Vector3& marker) {
    GameObject& focus = *GameObject::Create("CameraFocus");
    auto* aim = focus.AddComponent<FocusTheCameraOnFocusableObject>();
    GameObject& cam = *GameObject::Create("FocusCamera", &focus.transform());
    // Switched off before the virtual camera is added, so that it does not wake during setup.
    cam.SetActive(false);
    aim->virtualCam = cam.AddComponent<platform::camerarig::VirtualCamera>();

    GameObject& target = *GameObject::Create("FocusMarker");
    // The marker is inactive before its component is added and is left so on return; its fields
    // are therefore set before it can wake.
    target.SetActive(false);
    target.transform().SetPosition(marker);
    auto* focusable = target.AddComponent<FocusableObject>();
    // The marker is its own focus point, so moving it moves the aim.
    focusable->focusObjectTransform = &target.transform();
    focusable->disableMapCanvas = true;
}

}  // namespace content::hero

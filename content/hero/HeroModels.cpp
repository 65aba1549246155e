#include "content/hero/HeroModels.h"

#include <array>
#include <string>

#include "content/ContentRegistry.h"
#include "content/hero/HeroPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "hero/FocusTheCameraOnFocusableObject.h"
#include "hero/FocusableObject.h"
#include "hero/Player_Textures.h"
#include "hero/TaviroCamera.h"
#include "hero/player_switcher.h"
#include "platform/camerarig/VirtualCamera.h"
#include "quests/EnableDialogueCamBasedOnQuest.h"

namespace content::hero {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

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

GameObject* CameraChild(GameObject& model, const char* name, const Vector3& at) {
    GameObject* go = GameObject::Create(name, &model.transform());
    go->transform().SetLocalPosition(at);
    go->AddComponent<engine::Camera>();
    go->SetActive(false);
    return go;
}

void Tint(GameObject& model, const Color& suit) {
    if (GameObject* look = Child(model, "Model"))
        if (auto* renderer = look->GetComponent<engine::MeshRenderer>()) renderer->material().SetColor(suit);
}

// An extra model is built under an inactive holder and switched off before it leaves it, so it does not wake
// until the switcher chooses it.
Model PlaceModel(GameObject& holder, const char* name, const Vector3& at, const Color* suit) {
    Model m;
    m.body = &Place(std::string(kHeroPrefab), suit ? &holder.transform() : nullptr, name);
    if (suit) {
        m.body->SetActive(false);
        m.body->transform().SetParent(nullptr);
        Tint(*m.body, *suit);
    }
    m.body->transform().SetPosition(at);
    m.weapon = Child(*m.body, "UMP");
    m.dialogueCamera = CameraChild(*m.body, "DialogueCamera", {0.6f, 1.7f, 1.6f});
    m.carCamera = CameraChild(*m.body, "CarCamera", {0.0f, 2.5f, -6.0f});
    return m;
}

}  // namespace

GameObject& PlaceHeroModels(GameObject& heroCamera, const Vector3& at) {
    GameObject& holder = *GameObject::Create("HeroModels");
    holder.SetActive(false);
    const std::array<Color, 3> suits{Color(0.15f, 0.3f, 0.8f, 1.0f), Color(0.1f, 0.6f, 0.25f, 1.0f),
                                     Color(0.12f, 0.12f, 0.14f, 1.0f)};
    const Model hero1 = PlaceModel(holder, "HeroModel1", at, &suits[0]);
    const Model hero2 = PlaceModel(holder, "HeroModel2", at, &suits[1]);
    const Model spy = PlaceModel(holder, "Spy", at, &suits[2]);
    for (const Model* m : {&hero1, &hero2, &spy}) WireHeroCamera(*m->body, heroCamera);
    // The coat model is wired last, so the camera follows it unless the switcher retargets.
    const Model coat = PlaceModel(holder, std::string(kHeroPrefab).c_str(), at, nullptr);
    WireHeroCamera(*coat.body, heroCamera);
    engine::Destroy(&holder);

    GameObject& switcherGo = *GameObject::Create("PlayerSwitcher");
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
    switcher.dialogcam = GameObject::Create("DialogueCameraSwitcher")->AddComponent<EnableDialogueCamBasedOnQuest>();

    auto* textures = switcherGo.AddComponent<Player_Textures>();
    auto material = [](GameObject& model) {
        GameObject* look = Child(model, "Model");
        auto* renderer = look ? look->GetComponent<engine::MeshRenderer>() : nullptr;
        return renderer ? renderer->sharedMaterial() : nullptr;
    };
    textures->heroModel1Material = material(*hero1.body);
    textures->heroModel2Material = material(*hero2.body);
    switcherGo.SetActive(true);
    switch (player_switcher::SelectedIndex()) {
    case 1: return *hero1.body;
    case 2: return *hero2.body;
    case 3: return *spy.body;
    default: return *coat.body;
    }
}

void PlaceCameraFocus(const Vector3& marker) {
    GameObject& focus = *GameObject::Create("CameraFocus");
    auto* aim = focus.AddComponent<FocusTheCameraOnFocusableObject>();
    GameObject& cam = *GameObject::Create("FocusCamera", &focus.transform());
    cam.SetActive(false);
    aim->virtualCam = cam.AddComponent<platform::camerarig::VirtualCamera>();

    GameObject& target = *GameObject::Create("FocusMarker");
    target.SetActive(false);
    target.transform().SetPosition(marker);
    auto* focusable = target.AddComponent<FocusableObject>();
    focusable->focusObjectTransform = &target.transform();
    focusable->disableMapCanvas = true;
}

}  // namespace content::hero

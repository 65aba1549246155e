// The shop's preview: a hero in the classic suit holding the weapon picked in the shop, wearing the masks and
// the shared skin materials, and a bike for the bike skins, both on a stand of their own far below the streets.
// A camera on the stand draws them into the texture "shop_preview", which the screen shows; the camera sees only
// the stand's layer, so neither the menu nor the city shows in it, and no scene camera sees the stand.
#include "content/shop/ShopPreview.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigureModel.h"
#include "engine/render/FigurePose.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/VehicleBody.h"
#include "hero/CharacterInventory.h"
#include "hero/MeeleWeapon.h"
#include "hero/RangedWeapon.h"
#include "shop/ChangeIKBasedOnEquippedWeapon.h"
#include "shop/CharacterRotator.h"
#include "shop/MaskAndSkinUpdater.h"
#include "shop/MaterialSetting.h"
#include "shop/TaviroShop.h"

namespace content::shop {

// Builds the whole preview in one call: BuildPreview raises the stand, fills it from the top down
// with hero, weapons, bike, camera and lights, and only then stores pointers to the parts in the
// shop's ShopUI. SuitRenderers and AddBikeRenderers sort mesh renderers into the mask, body and
// bike lists that the updater keeps and the materials dress. The order matters: suit parts are
// recognised by the colour they have after BuildFigure, and the layer pass must come after the
// last object is added. The stand leaves here switched off.
std::vector<engine::Ref<FacePropObject>> MakeFaceProps(engine::Transform& head, const engine::Vector3& face);

using namespace engine;

namespace {

// Far below the streets, where nothing of a scene stands.
const Vector3 kStandPosition{0.0f, -400.0f, 0.0f};

// One table row drives a whole weapon: the size scales a cube whose z is the weapon's length, and
// the model and grip offsets are fractions of that z. The melee flag picks both the component type
// and the tilt in the hand.
struct PreviewWeapon {
    const char* shopId;
    const char* name;
    Vector3 size;
    Color color;
    bool melee;
};

// One look per weapon the shop sells; the shop ids are the hero's.
const PreviewWeapon kWeapons[] = {
    {"BB0", "Bat", {0.07f, 0.07f, 0.8f}, Color(0.55f, 0.35f, 0.18f, 1.0f), true},
    {"PS0", "Pistol", {0.06f, 0.12f, 0.3f}, Color(0.3f, 0.3f, 0.32f, 1.0f), false},
    {"SM0", "SMG", {0.07f, 0.14f, 0.45f}, Color(0.15f, 0.15f, 0.18f, 1.0f), false},
    {"SG0", "Shotgun", {0.1f, 0.12f, 0.9f}, Color(0.35f, 0.22f, 0.12f, 1.0f), false},
    {"RF0", "Rifle", {0.08f, 0.12f, 0.8f}, Color(0.2f, 0.2f, 0.22f, 1.0f), false},
};

// Searches depth first and counts the root itself, so with duplicate names the first one in child
// order wins. Gives null when nothing matches, which callers have to check.
Transform* FindDeep(Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (Transform* found = FindDeep(*root.GetChild(i), name)) return found;
    return nullptr;
}

// Covers the objects that exist at the time of the call; a child added afterwards is not reached
// by this pass.
void SetLayerDeep(Transform& root, int layer) {
    root.gameObject().SetLayer(layer);
    for (int i = 0; i < root.childCount(); ++i) SetLayerDeep(*root.GetChild(i), layer);
}

// Gives the hero its shop inventory and hangs one holder per table row on the hand. The list keeps
// the table's order, so the Bat is entry 0 and the Rifle entry 4. Turning is done on the holder
// and scaling on the model below it, which keeps the scale away from the grip.
void AddWeapons(GameObject& hero, Transform& hand) {
    auto* inventory = hero.AddComponent<QRV::CharacterInventory>();
    inventory->isShopInventory = true;
    for (const PreviewWeapon& w : kWeapons) {
        GameObject* go = GameObject::Create(w.name, &hand);
        // Held forward from the fist, the way the arms of the poses point.
        go->transform().SetLocalPosition({0.0f, -0.08f, 0.0f});
        // A melee weapon is tilted 60 degrees further than a gun, so it is raised instead of
        // levelled.
        go->transform().SetLocalEulerAngles({w.melee ? 150.0f : 90.0f, 0.0f, 0.0f});
        GameObject* model = CreatePrimitive(PrimitiveType::Cube, "Model", &go->transform());
        model->transform().SetLocalScale(w.size);
        // Shifts the cube so the fist closes near its rear end. With a unit cube centred on its
        // origin, the 0.8 long Bat is centred at 0.32 and reaches from -0.08 to 0.72.
        model->transform().SetLocalPosition({0.0f, 0.0f, w.size.z * 0.4f});
        if (auto* r = model->GetComponent<MeshRenderer>()) r->material().SetColor(w.color);
        QRV::Weapon* weapon = nullptr;
        if (w.melee) {
            weapon = go->AddComponent<QRV::MeeleWeapon>();
            weapon->weaponType = QRV::WeaponType::MeleeWeapon;
        } else {
            auto* gun = go->AddComponent<QRV::RangedWeapon>();
            // The grip hangs on the unscaled holder, so its offset is in plain units: 0.6 of the
            // length puts it at 0.18 on the Pistol and 0.54 on the Shotgun.
            GameObject* grip = GameObject::Create("LeftHandGrip", &go->transform());
            grip->transform().SetLocalPosition({0.0f, 0.0f, w.size.z * 0.6f});
            gun->leftHandIK = &grip->transform();
            gun->useIKOnIdle = true;
            weapon = gun;
        }
        weapon->weaponIdShop = w.shopId;
        // All weapons start hidden; otherwise the five would show in the same hand at once.
        go->SetActive(false);
        inventory->weapons.emplace_back(weapon);
    }
}

// The bike stands slightly behind the hero's place as the camera sees it, and is returned hidden,
// so the hero is what shows first.
GameObject& BuildBike(Transform& stand) {
    GameObject* bike = GameObject::Create("PreviewBike", &stand);
    bike->transform().SetLocalPosition({0.0f, 0.0f, -0.6f});
    bike->transform().SetLocalEulerAngles({0.0f, 120.0f, 0.0f});
    VehicleLook look;
    look.shape = VehicleShape::Bike;
    look.paint = Color(0.85f, 0.1f, 0.1f, 1.0f);
    look.size = {0.4f, 0.6f, 2.1f};
    look.cabinHeight = 0.3f;
    look.bodyY = 0.75f;
    BuildVehicleBody(*bike, look);
    // The cylinder is laid on its side so that its axis runs across the bike. A diameter of 0.66
    // gives a radius of 0.33, the same as the wheel's height, so the tyre just touches the stand's
    // ground at y = 0.
    for (const float z : {-0.75f, 0.75f}) {
        GameObject* wheel = CreatePrimitive(PrimitiveType::Cylinder, z < 0 ? "TyreBack" : "TyreFront", &bike->transform());
        wheel->transform().SetLocalPosition({0.0f, 0.33f, z});
        wheel->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        wheel->transform().SetLocalScale({0.66f, 0.06f, 0.66f});
        if (auto* r = wheel->GetComponent<MeshRenderer>()) r->material().SetColor(Color(0.06f, 0.06f, 0.07f, 1.0f));
    }
    bike->SetActive(false);
    return *bike;
}

void AddLight(Transform& stand, const char* name, const Vector3& at, float intensity) {
    GameObject* go = GameObject::Create(name, &stand);
    go->transform().SetLocalPosition(at);
    auto* light = go->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 12.0f;
    light->intensity = intensity;
    // Restricts the light to the preview layer, so it adds nothing to objects on other layers.
    light->cullingMask = 1 << kPreviewLayer;
}

}  // namespace

// Uses the torso's colour as the sample and collects each renderer of exactly that colour, hidden
// ones included. The skull and neck go to the mask list and the rest to the body list, while skin,
// hair or shoes of another colour are left alone. Without a torso that has a material there is no
// sample, and the lists come back empty.
SkinRenderers SuitRenderers(Transform& figure) {
    SkinRenderers out;
    Transform* torso = FindDeep(figure, "Torso");
    const auto* torsoRenderer = torso ? torso->gameObject().GetComponent<MeshRenderer>() : nullptr;
    if (!torsoRenderer || !torsoRenderer->sharedMaterial()) return out;
    const Color suit = torsoRenderer->sharedMaterial()->color();
    for (MeshRenderer* r : figure.gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        const std::string& name = r->gameObject().name();
        // The material is tested for null before its colour is read, so this order of conditions
        // has to stay.
        if (name == "FarShape" || !r->sharedMaterial() || r->sharedMaterial()->color() != suit) continue;
        if (name == "Skull" || name == "NeckPart") out.mask.emplace_back(r);
        else out.body.emplace_back(r);
    }
    return out;
}

// Appends to the bike list and leaves the mask and body lists as they were. Inactive objects must
// be included, because BuildBike has already hidden the bike by the time this runs.
void AddBikeRenderers(Transform& bike, SkinRenderers& out) {
    for (MeshRenderer* r : bike.gameObject().GetComponentsInChildren<MeshRenderer>(true))
        if (r->gameObject().name() == "Body") out.bike.emplace_back(r);
}

// Null for a figure without a "Head"; BuildPreview then falls back to the body.
Transform* HeadOf(Transform& figureOwner) { return FindDeep(figureOwner, "Head"); }

void BuildPreview(TaviroShop& shop, MaterialSetting& materials) {
    LayerMask::SetLayerName(kPreviewLayer, "ShopPreview");
    ShopUI& ui = shop.shopUI;
    // A stand of its own, not under the canvas: the canvas scales its children with the screen.
    GameObject* stand = GameObject::Create("ShopPreview");
    stand->transform().SetPosition(kStandPosition);

    // The rotator turns the hero to 135 degrees when the screen opens; the mount turns that toward the camera.
    GameObject* mount = GameObject::Create("HeroMount", &stand->transform());
    // With the rotator's 135 degrees the sum is -25, so the hero stands a little turned from the
    // camera, which looks at it from +z.
    mount->transform().SetLocalEulerAngles({0.0f, -160.0f, 0.0f});
    GameObject* hero = GameObject::Create("PreviewHero", &mount->transform());
    hero->AddComponent<Animator>("animators/shop_preview");
    const FigureBuild figure = BuildFigure(*hero, FigureModel::Load("models/hero_classic"));
    hero->AddComponent<FigurePose>();
    hero->AddComponent<CharacterRotator>();
    hero->AddComponent<ChangeIKBasedOnEquippedWeapon>();
    auto* updater = hero->AddComponent<MaskAndSkinUpdater>();
    updater->isShopUpdater = true;
    updater->materialUpdater = &materials;
    Transform* head = HeadOf(*figure.root);
    // Parent and offset must be chosen together: 0.14 is measured from the head bone, 1.55 from
    // the hero's feet.
    updater->faceProps = MakeFaceProps(head ? *head : hero->transform(), head ? kFaceOnHead : kFaceOnBody);
    updater->renderers = SuitRenderers(*figure.root);
    // AddWeapons also creates the inventory, so a figure without a right hand has none for the
    // lookup further down to find.
    if (Transform* hand = FindDeep(*figure.root, "RightHand")) AddWeapons(*hero, *hand);

    GameObject& bike = BuildBike(stand->transform());
    AddBikeRenderers(bike.transform(), updater->renderers);
    // Runs once both the suit and the bike lists are filled, so one call covers them all.
    materials.Dress(updater->renderers);

    GameObject* cam = GameObject::Create("PreviewCamera", &stand->transform());
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 30.0f;
    camera->cullingMask = 1 << kPreviewLayer;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.14f, 0.16f, 0.24f, 1.0f);
    auto* target = cam->AddComponent<CameraTarget>();
    target->texture = std::string(kPreviewTexture);
    target->width = kPreviewWidth;
    target->height = kPreviewHeight;
    // "CamDefault" and "CamFace" are empty markers for the two views. Taking the 40 degrees as the
    // vertical angle, the default one at 3.6 units sees about 2.6 units of height, from -0.3 to
    // 2.3, enough for the full figure; the face one at 1.1 units sees about 0.8.
    GameObject* def = GameObject::Create("CamDefault", &stand->transform());
    def->transform().SetLocalPosition({0.0f, 1.0f, 3.6f});
    def->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject* face = GameObject::Create("CamFace", &stand->transform());
    face->transform().SetLocalPosition({0.0f, 1.72f, 1.1f});
    face->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Starts the camera on the default marker, so the first picture is right before anything moves
    // it.
    cam->transform().SetLocalPosition(def->transform().localPosition());
    cam->transform().SetLocalEulerAngles(def->transform().localEulerAngles());
    AddLight(stand->transform(), "KeyLight", {1.5f, 2.6f, 2.5f}, 1.6f);
    AddLight(stand->transform(), "FillLight", {-2.0f, 1.2f, 1.5f}, 0.7f);

    ui.player = hero;
    ui.bike = &bike;
    ui.robotAnimator = hero->GetComponent<Animator>();
    ui.inventory = hero->GetComponent<QRV::CharacterInventory>();
    ui.maskAndMatUpdater = updater;
    ui.cameraTransform = &cam->transform();
    ui.camDefaultPosition = &def->transform();
    ui.camFacePosition = &face->transform();
    // Comes after all children are in place; a part left on another layer would be missing from
    // the picture, since the camera's mask holds this layer alone.
    SetLayerDeep(stand->transform(), kPreviewLayer);
    stand->SetActive(false);
    ui.othershopRelatedObjects.emplace_back(stand);
}

}  // namespace content::shop

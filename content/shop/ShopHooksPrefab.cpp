// The scene-side pieces of the shop: the menu's and the city's hooks, the HUD image of the weapon in hand and
// the wiring of the HUD buttons and the playing hero.
#include "content/ContentRegistry.h"
#include "content/hero/HeroPrefab.h"
#include "content/kit/UiKit.h"
#include "content/shop/ShopPrefab.h"
#include "content/shop/ShopPreview.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/PlayerManager.h"
#include "shop/FacePropObject.h"
#include "shop/HandleMainMenuEventsOnShopOpened.h"
#include "shop/InGameInventoryImage.h"
#include "shop/MaskAndSkinUpdater.h"
#include "shop/OpenInventoryButton.h"
#include "shop/OpenShopButton.h"
#include "shop/UpdateGameplayEventOnShopEnabled.h"

namespace content::shop {

using namespace engine;

namespace {

struct Mask {
    const char* id;
    Vector3 size;
    Color color;
};
const Mask kMasks[] = {
    {"MSK0", {0.24f, 0.07f, 0.06f}, Color(0.05f, 0.05f, 0.08f, 1)},
    {"MSK1", {0.22f, 0.22f, 0.06f}, Color(0.92f, 0.9f, 0.82f, 1)},
    {"MSK2", {0.27f, 0.08f, 0.08f}, Color(0.7f, 0.1f, 0.1f, 1)},
};

void Attach(GameObject* button, auto add) {
    if (button) add(*button);
}

GameObject* At(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// Face props on a head: small shapes in front of the face, hidden until a mask is shown.
std::vector<Ref<FacePropObject>> MakeFaceProps(Transform& head, const Vector3& face) {
    std::vector<Ref<FacePropObject>> props;
    for (const Mask& m : kMasks) {
        GameObject* go = GameObject::Create(m.id, &head);
        go->transform().SetLocalPosition(face);
        go->transform().SetLocalScale(m.size);
        AddPrimitiveMesh(*go, PrimitiveType::Cube);
        if (auto* r = go->GetComponent<MeshRenderer>()) r->material().SetColor(m.color);
        auto* prop = go->AddComponent<FacePropObject>();
        prop->shopID = m.id;
        go->SetActive(false);
        props.emplace_back(prop);
    }
    return props;
}

void WireHudShopButtons(GameObject& canvas) {
    for (const char* name : {"Shop", "Store"})
        Attach(At(canvas, name), [](GameObject& b) { b.AddComponent<OpenShopButton>(); });
    Attach(At(canvas, "Inventory"), [](GameObject& b) { b.AddComponent<OpenInventoryButton>(); });
}

void WireMenuShopButton(GameObject& canvas) {
    Attach(At(canvas, "Panels/MainMenuPanel/ShopButton"), [](GameObject& b) { b.AddComponent<OpenShopButton>(); });
}

void EquipHeroForShop(GameObject& hero, GameObject& playerManager) {
    GameObject* holder = GameObject::Create("ShopLooks", &hero.transform());
    holder->SetActive(false);  // wakes filled
    auto* updater = holder->AddComponent<MaskAndSkinUpdater>();
    Transform* head = HeadOf(hero.transform());
    updater->faceProps = MakeFaceProps(head ? *head : hero.transform(), head ? kFaceOnHead : kFaceOnBody);
    // The coat model's suit (the skins are drawn for it) and the bike he turns into wear the shop's shared skin
    // materials; the other suits keep their own look and their own texture swap.
    const bool coat = hero.name() == content::hero::kHeroPrefab;
    if (Transform* figure = head && coat ? hero.transform().Find("Model/Figure") : nullptr)
        updater->renderers = SuitRenderers(*figure);
    auto* pm = playerManager.GetComponent<PlayerManager>();
    if (pm && pm->bike) AddBikeRenderers(pm->bike->transform(), updater->renderers);
    if (pm) pm->maskAndMatUpdater = updater;
    holder->SetActive(true);
}

namespace {

void BuildMenuHook(GameObject& root) {
    root.AddComponent<HandleMainMenuEventsOnShopOpened>();
}

void BuildGameplayHook(GameObject& root) { root.AddComponent<UpdateGameplayEventOnShopEnabled>(); }

void BuildInventoryImage(GameObject& root) {
    if (auto* rt = root.GetComponent<ui::RectTransform>()) rt->SetSizeDelta({70, 50});
    auto& image = *root.AddComponent<ui::Image>();
    image.color = Color(1, 1, 1, 0.9f);
    root.AddComponent<InGameInventoryImage>()->image = &image;
}

const bool registered = ContentRegistry::AddPrefab(Prefab{std::string(kMenuHookPrefab), BuildMenuHook}) &&
                        ContentRegistry::AddPrefab(Prefab{std::string(kGameplayHookPrefab), BuildGameplayHook}) &&
                        ContentRegistry::AddPrefab(kit::UiPrefab(std::string(kInventoryImagePrefab), BuildInventoryImage));

}  // namespace
}  // namespace content::shop

// The shop as the scenes place it: the preview stand seen only by its own camera, which draws into the texture
// the screen shows; the preview hero holding what the screen picks; the skins on the materials the preview and
// the playing hero and bike wear, with the persistent shop's materials winning over a later scene's copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/shop/ShopPrefab.h"
#include "content/shop/ShopPreview.h"
#include "core/DisableGPUIOnEnable.h"
#include "core/GlobalGameManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigureModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VehicleBody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "hero/CharacterInventory.h"
#include "hero/PlayerManager.h"
#include "shop/MaterialSetting.h"
#include "shop/TaviroShop.h"
#include "tests/engine/testing/World.h"

namespace {

using Cat = ShopItemMainCategory;
using namespace engine;

// Gives null both for a path that does not exist and for an object without a renderer, so callers
// assert the result before using it.
MeshRenderer* Part(GameObject& under, const std::string& path) {
    Transform* t = under.transform().Find(path);
    return t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
}

// Starts at the object that holds the figure; a hero whose figure sits under a Model child needs
// that name in front.
const char* kFigureTorso = "Figure/Hips/Spine/Chest/Torso";

class ShopPrefabTest : public ::testing::Test {
protected:
    // The shop is taken from its static instance after two frames, once the placed prefab has
    // started. A failed assertion here also keeps the test body from running, so the tests can use
    // both pointers unchecked.
    void SetUp() override {
        SceneManager::RegisterScene("MainMenu", [] { content::Place(std::string(content::shop::kShopPrefab)); });
        // Only registered here; the builder runs when a test loads the city, and it fills in the
        // hero pointer of this fixture.
        SceneManager::RegisterScene("OpenWorld 1", [this] { BuildCity(); });
        world.LoadScene("MainMenu");
        world.StepFrames(2);
        shop = TaviroShop::Instance.get();
        ASSERT_NE(shop, nullptr);
        materials = shop->gameObject().GetComponent<MaterialSetting>();
        ASSERT_NE(materials, nullptr);
    }

    // The city's share of the shop: its own copy of the prefab and a playing hero with his bike.
    void BuildCity() {
        content::Place(std::string(content::shop::kShopPrefab));
        GameObject* pmObject = GameObject::Create("PlayerManager");
        // Kept inactive until the bike and the hero are linked, so the manager does not wake with
        // half of its fields set.
        pmObject->SetActive(false);
        auto* pm = pmObject->AddComponent<PlayerManager>();
        GameObject* bike = GameObject::Create("Bike");
        VehicleLook look;
        look.shape = VehicleShape::Bike;
        BuildVehicleBody(*bike, look);
        pm->bike = bike;
        hero = GameObject::Create("Player");
        BuildFigure(*GameObject::Create("Model", &hero->transform()), FigureModel::Load("models/hero_classic"));
        // Has to come after the figure is built, since it works on the renderers and the head
        // found under the hero.
        content::shop::EquipHeroForShop(*hero, *pmObject);
        pmObject->SetActive(true);
    }

    QRV::CharacterInventory& Preview() { return *shop->shopUI.inventory; }
    // No weapon and a switched-off weapon both read as empty text. Only the weapon's own switch is
    // looked at, so hiding the hero around it would not make it count as put away.
    std::string Held() {
        auto* w = Preview().currentWeapon.get();
        return w && w->gameObject().activeSelf() ? w->weaponIdShop : "";
    }

    engine::testing::World world;
    TaviroShop* shop = nullptr;
    MaterialSetting* materials = nullptr;
    GameObject* hero = nullptr;
};

// Checks the chain from both ends: everything on the stand lies on the preview layer, the camera
// sees that layer and no other, and the texture it draws into is the one a picture on the screen
// shows.
TEST_F(ShopPrefabTest, ThePreviewStandIsSeenOnlyByItsCameraWhichDrawsTheScreensPicture) {
    ASSERT_TRUE(shop->shopUI.player && shop->shopUI.cameraTransform);
    GameObject& stand = shop->shopUI.player->transform().root().gameObject();
    EXPECT_NE(&stand, &shop->gameObject()) << "the canvas would scale the stand with the screen";
    // A culling mask has one bit for each layer, so the layer's number is turned into its bit.
    const int layerBit = 1 << content::shop::kPreviewLayer;
    // Includes inactive objects, as the stand is switched off until the screen opens.
    for (MeshRenderer* r : stand.GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_EQ(r->gameObject().layer(), content::shop::kPreviewLayer) << r->gameObject().name();

    auto* camera = shop->shopUI.cameraTransform->gameObject().GetComponent<Camera>();
    auto* target = shop->shopUI.cameraTransform->gameObject().GetComponent<CameraTarget>();
    ASSERT_TRUE(camera && target);
    EXPECT_EQ(camera->cullingMask, layerBit);
    // The camera takes its size from the target texture and not from the window, so the picture
    // keeps its proportions on any screen.
    EXPECT_EQ(camera->pixelWidth(), target->width);
    EXPECT_EQ(camera->pixelHeight(), target->height);
    bool shown = false;
    for (ui::RawImage* image : shop->shopUI.shopUIParent->GetComponentsInChildren<ui::RawImage>(true))
        shown = shown || image->texture == target->texture;
    EXPECT_TRUE(shown) << "no picture of the screen shows '" << target->texture << "'";

    // Shown with the screen only, and never the player's view.
    EXPECT_FALSE(stand.activeSelf());
    shop->OpenShop();
    world.StepFrames(1);
    EXPECT_TRUE(stand.activeSelf());
    // The preview camera is active at this point, so this is the moment when it could be mistaken
    // for the main one.
    EXPECT_NE(Camera::main(), camera);
    shop->ShopButtonClicked(ShopButtonType::CONTINUE);
    world.StepFrames(1);
    EXPECT_FALSE(stand.activeSelf());
}

// Picking a category is enough to put its first item in the hero's hand, bought or not. The pistol
// row stands between other weapons to show that each one replaces the last, and the mask row that
// the hand is emptied.
TEST_F(ShopPrefabTest, ThePreviewHeroHoldsThePickedWeaponAndTheBikeStandsInForBikeSkins) {
    shop->OpenShop();
    world.StepFrames(1);
    const struct {
        Cat category;
        const char* held;
        bool bike;
    } cases[] = {{Cat::RIFLE, "RF0", false}, {Cat::MELEE, "BB0", false}, {Cat::PISTOL, "PS0", false}, {Cat::SMG, "SM0", false},
                 {Cat::SHOTGUN, "SG0", false}, {Cat::MASK, "", false}, {Cat::VEHICLES, "", true}};
    for (const auto& c : cases) {
        shop->MainToggleClicked(c.category, true);
        world.StepFrames(1);
        EXPECT_EQ(Held(), c.held) << CategoryName(c.category);
        EXPECT_EQ(shop->shopUI.bike->activeSelf(), c.bike) << CategoryName(c.category);
        // The hero and the bike share the stand, so exactly one of them is shown at a time.
        EXPECT_EQ(shop->shopUI.player->activeSelf(), !c.bike) << CategoryName(c.category);
    }
}

// Compares material pointers, not just textures: the skins work by changing the setter's
// materials, so a renderer wearing a copy would look right at first and then miss every change.
TEST_F(ShopPrefabTest, TheSkinsAreTexturesOnTheMaterialsThePreviewWears) {
    GameObject& previewHero = *shop->shopUI.player;
    MeshRenderer* torso = Part(previewHero, kFigureTorso);
    MeshRenderer* skull = Part(previewHero, "Figure/Hips/Spine/Chest/Neck/Head/Skull");
    MeshRenderer* hand = Part(previewHero, "Figure/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand/HandR");
    ASSERT_TRUE(torso && skull && hand);
    EXPECT_EQ(torso->sharedMaterial(), materials->bodyMatToChange);
    EXPECT_EQ(skull->sharedMaterial(), materials->maskMatToChange);
    EXPECT_NE(hand->sharedMaterial(), materials->bodyMatToChange) << "the gloves keep their trim colour";
    EXPECT_EQ(materials->bodyMatToChange->mainTexture(), "skins/hero_default") << "the suit looks as it always did";

    shop->OpenShop();
    shop->MainToggleClicked(Cat::SKIN, true);
    // One choice changes both suit and mask: position 2 sets the gold texture on each of the two
    // materials.
    shop->SubCategoryToggleClicked(2, true);
    EXPECT_EQ(torso->sharedMaterial()->mainTexture(), "skins/hero_gold");
    EXPECT_EQ(skull->sharedMaterial()->mainTexture(), "skins/mask_gold");
    shop->ShopButtonClicked(ShopButtonType::BACK);
    EXPECT_EQ(torso->sharedMaterial()->mainTexture(), "skins/hero_default") << "an unbought skin is only previewed";
}

// Buys skin 1 and bike 2 in the menu, then loads the city, whose scene places a second shop with
// materials of its own. That copy must go, and the city's hero and bike must end up on the
// materials of the menu's shop, because later changes reach only those.
TEST_F(ShopPrefabTest, ThePlayingHeroAndBikeWearThePersistentShopsSkinsAfterTheCitysCopyGaveWay) {
    // Remembered before the scene change, to prove that the stand afterwards is the same object
    // and not one built anew.
    GameObject* menuStand = &shop->shopUI.player->transform().root().gameObject();
    PlayerPrefs::SetInt("CurrentCoins", 10000);
    shop->OpenShop();
    shop->MainToggleClicked(Cat::SKIN, true);
    shop->SubCategoryToggleClicked(1, true);
    shop->ShopButtonClicked(ShopButtonType::BUY);
    shop->MainToggleClicked(Cat::VEHICLES, true);
    shop->SubCategoryToggleClicked(2, true);
    shop->ShopButtonClicked(ShopButtonType::BUY);
    shop->ShopButtonClicked(ShopButtonType::CONTINUE);

    world.LoadScene("OpenWorld 1");
    // Leaves time for the second shop to remove itself before the objects are counted.
    world.StepFrames(2);
    ASSERT_EQ(TaviroShop::Instance.get(), shop) << "the menu's shop stays in charge";
    EXPECT_EQ(FindObjectsOfType<TaviroShop>(true).size(), 1u);
    int stands = 0;
    // Only roots are counted, inactive ones included, since both stands would be hidden while the
    // shop is closed.
    for (Transform* t : FindObjectsOfType<Transform>(true))
        if (!t->parent() && t->gameObject().name() == "ShopPreview") ++stands;
    EXPECT_EQ(stands, 1) << "the city copy's stand goes with it";
    EXPECT_TRUE(shop->shopUI.player) << "the menu's stand came along";
    EXPECT_EQ(&shop->shopUI.player->transform().root().gameObject(), menuStand);

    ASSERT_NE(hero, nullptr);
    MeshRenderer* torso = Part(*hero, std::string("Model/") + kFigureTorso);
    ASSERT_NE(torso, nullptr);
    // The materials pointer was taken from the menu's shop in SetUp, so equality here shows whose
    // materials the city's hero wears.
    EXPECT_EQ(torso->sharedMaterial(), materials->bodyMatToChange);
    EXPECT_EQ(torso->sharedMaterial()->mainTexture(), "skins/hero_cobalt");
    MeshRenderer* shell = nullptr;
    // The bike's painted shell is found by its own name and that of its root, as other vehicles
    // could have a part called Body too.
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>(true))
        if (r->gameObject().name() == "Body" && r->transform().root().gameObject().name() == "Bike") shell = r;
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->sharedMaterial(), materials->bikeMatToChange);
    // The bike skin is a colour and not a texture; position 2 of the category is entry 2 of the
    // setter's list.
    EXPECT_EQ(shell->sharedMaterial()->color(), materials->bikes[2]);

    // Unequipping the skin in the city's shop gives the playing hero the default suit at once.
    shop->OpenShop();
    shop->MainToggleClicked(Cat::SKIN, true);
    shop->SubCategoryToggleClicked(1, true);
    shop->ShopButtonClicked(ShopButtonType::UNEQUIP);
    EXPECT_EQ(torso->sharedMaterial()->mainTexture(), "skins/hero_default");
}

// A suit other than the classic one must not be moved onto the shared body material, or a bought
// skin would replace its look. The masks hang on the head instead, so they can be added to any
// figure that has one.
TEST_F(ShopPrefabTest, AnotherSuitKeepsItsOwnLookButWearsTheMasks) {
    GameObject* pmObject = GameObject::Create("PlayerManager");
    pmObject->AddComponent<PlayerManager>();
    GameObject* armour = GameObject::Create("HeroModel2");
    BuildFigure(*GameObject::Create("Model", &armour->transform()), FigureModel::Load("models/hero_armour"));
    MeshRenderer* torso = Part(*armour, std::string("Model/") + kFigureTorso);
    ASSERT_NE(torso, nullptr);
    // Taken before the hero is fitted out, so the comparison shows that fitting did not swap the
    // material.
    const auto own = torso->sharedMaterial();
    content::shop::EquipHeroForShop(*armour, *pmObject);
    world.StepFrames(1);
    EXPECT_EQ(torso->sharedMaterial(), own);
    EXPECT_NE(armour->transform().Find("Model/Figure/Hips/Spine/Chest/Neck/Head/MSK0"), nullptr);
}

// The HUD is switched on only after its shop button is set, and gets a frame to start listening
// before the shop opens.
TEST_F(ShopPrefabTest, TheScreenShrinksTheHudShopButtonAndTheInventoryStandsTheHudAside) {
    GameObject* hud = GameObject::Create("HUD");
    hud->SetActive(false);
    auto* ui = hud->AddComponent<UIManager>();
    GameObject* shopButton = GameObject::Create("Shop", &hud->transform());
    ui->shopButton = shopButton;
    hud->SetActive(true);
    world.StepFrames(1);
    std::vector<bool> overlay;
    Subscription listen = DisableGPUIOnEnable::onDisableGPUIObjectEnabledEvent.Subscribe(
        [&overlay](bool enabled) { overlay.push_back(enabled); });

    shop->OpenShop();
    // The button is scaled to nothing while its object stays active, and closing has to bring it
    // back to full size.
    EXPECT_EQ(shopButton->transform().localScale(), Vector3(0, 0, 0));
    shop->ShopButtonClicked(ShopButtonType::CONTINUE);
    EXPECT_EQ(shopButton->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(overlay.empty()) << "the shop screen itself is not the inventory's overlay";

    ASSERT_NE(shop->shopInventory, nullptr);
    // Opening and closing the inventory each send the overlay event once, true and then false. A
    // missing false would leave the HUD standing aside for good.
    shop->shopInventory->OpenInventory();
    shop->shopInventory->DisableInventory();
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
}

}  // namespace

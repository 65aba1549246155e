// The weapon inventory: equips by shop id and from the shop, bare hands, cycling, the landing re-announce,
// the shop preview, the equip sound and the HUD icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "hero/CharacterInventory.h"
#include "hero/CheckGrounded.h"
#include "hero/EventManager.h"
#include "hero/InventoryGamePlayUIUpdater.h"
#include "hero/RangedWeapon.h"
#include "shop/InGameInventory.h"
#include "hero/PlayerManager.h"
#include "shop/ShopItem.h"
#include "shop/TaviroShop.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// A hero with a rifle "RF0", a pistol "PS0" and a melee bat "BT0"; every announcement is recorded by shop id
// ("none" for bare hands).
class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefab prefab{"InventoryHero", [this](GameObject& root) {
                                  inventory = root.AddComponent<QRV::CharacterInventory>();
                                  rifle = Gun(root, "RF0");
                                  pistol = Gun(root, "PS0");
                                  GameObject* b = GameObject::Create("Bat", &root.transform());
                                  bat = b->AddComponent<QRV::Weapon>();
                                  bat->weaponType = QRV::WeaponType::MeleeWeapon;
                                  bat->weaponIdShop = "BT0";
                                  b->SetActive(false);
                                  inventory->weapons = {rifle, pistol, bat};
                              }};
        engine::Instantiate(prefab, {}, engine::Quaternion());
        world.StepFrames(1);
        equip_ = QRV::EventManager::onEquipWeaponEvent.Subscribe([this](QRV::Weapon* w) { equips.push_back(Id(w)); });
        preview_ = QRV::CharacterInventory::shopWeaponEquippedEvent.Subscribe(
            [this](QRV::Weapon* w) { previews.push_back(Id(w)); });
    }
    static std::string Id(QRV::Weapon* w) { return w ? w->weaponIdShop : "none"; }
    static QRV::RangedWeapon* Gun(GameObject& root, const char* id) {
        GameObject* g = GameObject::Create(id, &root.transform());
        auto* gun = g->AddComponent<QRV::RangedWeapon>();
        gun->weaponIdShop = id;
        gun->weaponImage.name = std::string("icon ") + id;
        g->SetActive(false);
        return gun;
    }
    // A sound manager whose weapon-equip source says whether it played.
    engine::AudioSource* EquipSound() {
        GameObject* go = GameObject::Create("Sounds");
        auto* source = go->AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClip::Create("equip", 0.5f);
        go->AddComponent<SoundManager>()->weaponEquipSource = source;
        world.StepFrames(1);
        return source;
    }
    std::string Current() const { return inventory->currentWeapon ? inventory->currentWeapon->weaponIdShop : "none"; }

    engine::testing::World world;
    QRV::CharacterInventory* inventory = nullptr;
    QRV::RangedWeapon* rifle = nullptr;
    QRV::RangedWeapon* pistol = nullptr;
    QRV::Weapon* bat = nullptr;
    std::vector<std::string> equips, previews;
    engine::Subscription equip_, preview_;
};

TEST_F(InventoryTest, EquippingTheSameIdTwiceShowsItAndAnnouncesItTwice) {
    inventory->EquipWeaponByID("RF0");
    inventory->EquipWeaponByID("RF0");
    EXPECT_EQ(equips, (std::vector<std::string>{"RF0", "RF0"}));
    EXPECT_TRUE(rifle->gameObject().activeSelf());
    EXPECT_EQ(inventory->currentIndex, -1) << "equips by id leave the cycling position";
}

TEST_F(InventoryTest, AnUnknownIdHidesTheOldWeaponAndAnnouncesBareHandsOnce) {
    inventory->EquipWeaponByID("RF0");
    equips.clear();
    inventory->EquipWeaponByID("XX9");
    EXPECT_EQ(equips, (std::vector<std::string>{"none"}));
    EXPECT_EQ(Current(), "none");
    EXPECT_FALSE(rifle->gameObject().activeSelf());
}

TEST_F(InventoryTest, CyclingRunsThroughTheWeaponsAndBareHandsBothWays) {
    for (int i = 0; i < 4; ++i) inventory->NextWepon();
    EXPECT_EQ(equips, (std::vector<std::string>{"RF0", "PS0", "BT0", "none"}));
    equips.clear();
    inventory->PreviousWeapon();
    inventory->PreviousWeapon();
    EXPECT_EQ(equips, (std::vector<std::string>{"BT0", "PS0"}));
    EXPECT_FALSE(bat->gameObject().activeSelf()) << "the previous weapon is put away";

    equips.clear();
    inventory->OnEquipWeapon(3);
    EXPECT_TRUE(equips.empty()) << "past the weapon set: ignored";
    EXPECT_EQ(Current(), "PS0");
}

TEST_F(InventoryTest, AWeaponHiddenInFlightIsAnnouncedAgainOnLanding) {
    inventory->EquipWeaponByID("RF0");
    rifle->gameObject().SetActive(false);  // put away for the flight
    equips.clear();
    QRV::CheckGrounded::onGroundedEvent.Raise(false);
    EXPECT_TRUE(equips.empty());
    QRV::CheckGrounded::onGroundedEvent.Raise(true);
    EXPECT_EQ(equips, (std::vector<std::string>{"RF0"}));
    rifle->gameObject().SetActive(true);  // as the shooter does on the announcement
    QRV::CheckGrounded::onGroundedEvent.Raise(true);
    EXPECT_EQ(equips.size(), 1u) << "shown weapons are not announced again";
}

TEST_F(InventoryTest, ThePlayerManagerEquipsTheRifleOnlyWhenItIsNotHeld) {
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    players->robot = &inventory->gameObject();
    struct Case {
        const char* held;  // nullptr: bare hands
        std::vector<std::string> announced;
    };
    for (const Case& c : {Case{nullptr, {"RF0"}}, Case{"RF0", {}}, Case{"PS0", {"RF0"}}}) {
        if (c.held) inventory->EquipWeaponByID(c.held);
        else inventory->EquipWeaponByID("XX9");
        equips.clear();
        players->EquipRifleIfNotEquipped();
        EXPECT_EQ(equips, c.announced) << (c.held ? c.held : "bare");
        EXPECT_EQ(Current(), "RF0");
    }
}

TEST_F(InventoryTest, ItemsFromTheShopNeedBuyingInPlayButNotInThePreview) {
    ShopItem item;
    item.id = "PS0";
    TaviroShop::equipWeaponByIDEvent.Raise(item);
    EXPECT_TRUE(equips.empty()) << "not bought";
    EXPECT_EQ(Current(), "none");
    item.isBought = true;
    TaviroShop::equipWeaponByIDEvent.Raise(item);
    EXPECT_EQ(equips, (std::vector<std::string>{"PS0"}));

    equips.clear();
    inventory->isShopInventory = true;
    item.id = "RF0";
    item.isBought = false;
    TaviroShop::equipWeaponByIDEvent.Raise(item);
    EXPECT_EQ(previews, (std::vector<std::string>{"RF0"}));
    EXPECT_TRUE(equips.empty()) << "the preview announces nothing to the abilities";
    EXPECT_TRUE(rifle->gameObject().activeSelf());
    EXPECT_FALSE(pistol->gameObject().activeSelf());
}

TEST_F(InventoryTest, TheInGameInventoryEventsEquipByIdBareHandsAndTheShopHidesTheWeapon) {
    InGameInventory::equipWeaponByIDEvent.Raise("PS0");
    EXPECT_EQ(Current(), "PS0");
    InGameInventory::activateFistEvent.Raise();
    EXPECT_EQ(equips, (std::vector<std::string>{"PS0", "none"}));
    EXPECT_FALSE(pistol->gameObject().activeSelf());

    inventory->EquipWeaponByID("RF0");
    TaviroShop::disableWeaponsEvent.Raise();
    EXPECT_FALSE(rifle->gameObject().activeSelf());
    EXPECT_EQ(Current(), "RF0") << "hidden, still current";
}

TEST_F(InventoryTest, OnlyGunsPlayTheEquipSound) {
    engine::AudioSource* sound = EquipSound();
    inventory->EquipWeaponByID("BT0");
    EXPECT_FALSE(sound->isPlaying());
    inventory->EquipWeaponByID("RF0");
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(InventoryTest, TheHudIconStartsBareHandedAndFollowsEveryEquip) {
    auto* hud = inventory->gameObject().AddComponent<QRV::InventoryGamePlayUIUpdater>();
    hud->combatSprite.name = "fists";
    GameObject* a = GameObject::Create("IconA");
    GameObject* b = GameObject::Create("IconB");
    hud->weaponIcon = {a->AddComponent<engine::ui::Image>(), b->AddComponent<engine::ui::Image>()};
    inventory->EquipWeaponByID("RF0");
    equips.clear();
    hud->OnInit();
    EXPECT_EQ(equips, (std::vector<std::string>{"none"}));
    EXPECT_FALSE(rifle->gameObject().activeSelf());
    EXPECT_EQ(a->GetComponent<engine::ui::Image>()->sprite.name, "fists");
    inventory->NextWepon();
    EXPECT_EQ(a->GetComponent<engine::ui::Image>()->sprite.name, "icon RF0");
    EXPECT_EQ(b->GetComponent<engine::ui::Image>()->sprite.name, "icon RF0");
}

}  // namespace

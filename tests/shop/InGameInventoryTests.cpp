// The in-game weapon inventory: positions from ids, purchases equipped at once, slots, the fists, pausing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "shop/InGameInventoryImage.h"
#include "shop/OpenInventoryButton.h"
#include "tests/engine/testing/World.h"
#include "tests/shop/ShopRig.h"

namespace {

using namespace shoptest;
using Cat = ShopItemMainCategory;

// All digits of the id are joined in order, wherever they stand: A1B2 gives 1 and 2, hence 12. Six
// digits are still read and seven are refused, which keeps the number well inside an int. An id
// without digits has no position, which is not the same as position 0.
TEST(ShopIdsTest, TheDigitsOfAnIdGiveItsPosition) {
    struct Case {
        const char* id;
        std::optional<int> position;
    };
    for (const Case& c : {Case{"RF0", 0}, Case{"X12", 12}, Case{"A1B2", 12}, Case{"ABC", std::nullopt},
                          Case{"", std::nullopt}, Case{"R1234567", std::nullopt}, Case{"R123456", 123456}})
        EXPECT_EQ(ShopIds::PositionFromDigits(c.id), c.position) << c.id;
    // DigitAt looks at one zero-based place only: place 2 of SK3 is the 3. A letter there, or an
    // id too short to have that place, gives no value.
    EXPECT_EQ(ShopIds::DigitAt("SK3", 2), 3);
    EXPECT_EQ(ShopIds::DigitAt("SKX", 2), std::nullopt);
    EXPECT_EQ(ShopIds::DigitAt("S", 2), std::nullopt);
}

class InventoryTest : public ::testing::Test {
protected:
    // The frame is stepped before subscribing, so equips raised while the shop starts up are not
    // recorded. The lists in the tests hold only what the test itself caused.
    void SetUp() override {
        rig = MakeShop();
        world.StepFrames(1);
        equips_ = InGameInventory::equipWeaponByIDEvent.Subscribe([this](const std::string& id) { equips.push_back(id); });
        fists_ = InGameInventory::activateFistEvent.Subscribe([this] { equips.push_back("fists"); });
        sprite_ = InGameInventory::changeInventorySpriteEvent.Subscribe(
            [this](const engine::ui::Sprite& s) { hudSprite = s.name; });
    }
    WeaponSlot& Slot(Cat c) {
        for (WeaponSlot* s : rig.slots)
            if (s->slotCategory == c) return *s;
        // A reference cannot be empty, so a missing slot ends the test with an exception.
        throw std::runtime_error("no slot");
    }
    // The category's enum value is the index of its main toggle, and i is the position of the item
    // within that category.
    engine::ui::Toggle& InvItem(Cat c, int i) {
        return *rig.inventory->m_InventoryUI.mainToggleItemsList[static_cast<std::size_t>(c)]->subCategoryTogglesList[i];
    }
    engine::testing::World world;
    Rig rig;
    std::vector<std::string> equips;
    std::string hudSprite;
    // Declared after the list and the text their callbacks write to, so they are destroyed before
    // them.
    engine::Subscription equips_, fists_, sprite_;
};

// The category's toggle starts hidden and its slot locked, as no shotgun is owned yet. One
// purchase has to change the carried weapon, the toggle and the slot together, and announce the
// equip a single time.
TEST_F(InventoryTest, ABoughtShotgunIsEquippedAtOnceWithItsCategoryAndSlotOpen) {
    auto* shotgunToggle = rig.inventory->m_InventoryUI.mainToggleItemsList[3].get();
    EXPECT_FALSE(shotgunToggle->gameObject().activeSelf());
    EXPECT_FALSE(Slot(Cat::SHOTGUN).toggle()->interactable());
    SetCoins(2000);
    rig.Buy(Cat::SHOTGUN, 0);
    EXPECT_EQ(equips, std::vector<std::string>{"SG0"});
    EXPECT_EQ(rig.inventory->EntryOf(Cat::SHOTGUN)->weapon.id, "SG0");
    EXPECT_TRUE(shotgunToggle->gameObject().activeSelf());
    EXPECT_TRUE(Slot(Cat::SHOTGUN).toggle()->interactable());
    EXPECT_TRUE(Slot(Cat::SHOTGUN).toggle()->isOn());
}

// Buying goes through the same call as for weapons, so this guards the equip event against items
// that cannot be held.
TEST_F(InventoryTest, AMaskPurchaseEquipsNoWeapon) {
    SetCoins(2000);
    rig.Buy(Cat::MASK, 0);
    EXPECT_TRUE(equips.empty());
}

// There are two ways out of the inventory, and both must restore the time scale, or the game would
// stay frozen at 0. Choosing a slot also equips the weapon it carries, here PS0.
TEST_F(InventoryTest, OpeningPausesAndClosingOrChoosingASlotResumes) {
    OpenInventoryButton::buttonClickedEvent.Raise();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(rig.screen->activeSelf());
    EXPECT_TRUE(rig.inventoryPanel->activeSelf());
    rig.inventory->DisableInventory();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(rig.screen->activeSelf());

    rig.inventory->OpenInventory();
    rig.inventory->SlotClicked(Cat::PISTOL, true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(rig.inventoryPanel->activeSelf());
    EXPECT_EQ(equips, std::vector<std::string>{"PS0"});
}

// The fists have no weapon id, so they come through their own event, recorded here as "fists" in
// the same list. Switching the toggle off must add nothing, hence the size stays 1.
TEST_F(InventoryTest, TheFistSlotPutsWeaponsAwayAndShowsTheHand) {
    rig.inventory->SlotClicked(Cat::NONE, true);
    EXPECT_EQ(equips, std::vector<std::string>{"fists"});
    EXPECT_EQ(hudSprite, "hand");
    rig.inventory->SlotClicked(Cat::NONE, false);
    EXPECT_EQ(equips.size(), 1u);
}

// The bought flag and the carried weapon are set directly, without a purchase, so no equip event
// comes from the preparation. An entry in the list could then only come from the toggle being
// switched on by code.
TEST_F(InventoryTest, ACategoryOffersItsBoughtItemsWithTheCarriedOneOn) {
    rig.Item(Cat::PISTOL, 1).isBought = true;
    rig.inventory->EntryOf(Cat::PISTOL)->weapon = rig.Item(Cat::PISTOL, 1);
    rig.inventory->MainToggleClicked(Cat::PISTOL, true);
    EXPECT_TRUE(InvItem(Cat::PISTOL, 0).gameObject().activeSelf());
    EXPECT_TRUE(InvItem(Cat::PISTOL, 1).gameObject().activeSelf());
    EXPECT_TRUE(InvItem(Cat::PISTOL, 1).isOn());
    EXPECT_TRUE(equips.empty()) << "switching the toggle on tells no one";
    // A category with nothing bought changes nothing.
    rig.inventory->MainToggleClicked(Cat::RIFLE, true);
    EXPECT_TRUE(InvItem(Cat::PISTOL, 1).gameObject().activeSelf());
}

// Equipping PS1 does not clear the flag on PS0, so both are saved as equipped and the start has to
// choose one. The later position wins; taking the first would hand back PS0.
TEST_F(InventoryTest, OfTwoEquippedPistolsTheLaterIsCarriedAfterARestart) {
    rig.Item(Cat::PISTOL, 1).isBought = true;
    rig.inventory->selectedCategory = Cat::PISTOL;
    rig.inventory->SubCategoryToggleClicked(1, true);
    EXPECT_EQ(equips, std::vector<std::string>{"PS1"});
    EXPECT_TRUE(rig.Item(Cat::PISTOL, 0).isEquipped);
    EXPECT_TRUE(rig.Item(Cat::PISTOL, 1).isEquipped);
    // Stands for the app going to the background just before it is ended.
    rig.shop->OnApplicationPause(true);
    world.Restart();
    // The old rig points into the world that has ended, so it is replaced before anything is read.
    rig = MakeShop();
    world.StepFrames(1);
    EXPECT_EQ(rig.inventory->EntryOf(Cat::PISTOL)->weapon.id, "PS1");
}

// The second call passes an empty id and must be ignored: the list still holds PS0 alone, and the
// HUD keeps its picture.
TEST_F(InventoryTest, AManualEquipAtStartSetsTheSlotPictureAndTheHud) {
    engine::ui::Sprite icon;
    icon.name = "icon PS0";
    rig.shop->EquipCurrentInventoryWeapon("PS0", 1, icon);
    rig.shop->EquipCurrentInventoryWeapon("", 4, icon);
    EXPECT_EQ(equips, std::vector<std::string>{"PS0"});
    EXPECT_EQ(Slot(Cat::PISTOL).weaponImage->sprite.name, "icon PS0");
    EXPECT_EQ(hudSprite, "icon PS0");

    auto* image = engine::GameObject::Create("InHand")->AddComponent<engine::ui::Image>();
    image->gameObject().AddComponent<InGameInventoryImage>();
    // Gives the new component a frame to start before the slot click sends out the next picture.
    world.StepFrames(1);
    rig.inventory->SlotClicked(Cat::NONE, true);
    EXPECT_EQ(image->sprite.name, "hand");
}

}  // namespace

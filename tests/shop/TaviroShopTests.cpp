// The shop's catalogue, save file and purchase rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/storage/File.h"
#include "hero/WeaponsDocument.h"
#include "platform/serializer/ObjectSerializer.h"
#include "shop/ShopCatalogue.h"
#include "tests/engine/testing/World.h"
#include "tests/shop/ShopRig.h"

namespace {

using namespace shoptest;
using Cat = ShopItemMainCategory;

// Collects ids in catalogue order, so comparing with a list checks the order as well as the set.
// The flag chooses between the equipped and the bought items.
std::vector<std::string> Ids(TaviroShop& shop, bool equipped) {
    std::vector<std::string> out;
    for (const ShopItemsClass& c : shop.shopItems)
        for (const ShopItem& i : c.items)
            if (equipped ? i.isEquipped : i.isBought) out.push_back(i.id);
    return out;
}

// Writes a save file by hand. A record holds two flags and no id, so its place in the list alone
// decides which item it belongs to.
void WriteRecords(const std::vector<TQShop::unlockedStatus>& records) {
    namespace ser = platform::serializer;
    const auto bytes = ser::WriteList(TaviroShop::kRecordType, records,
                                      [](ser::RecordWriter& w, const TQShop::unlockedStatus& s) {
                                          w.Bool("isBought", s.isBought);
                                          w.Bool("isEquipped", s.isEquipped);
                                      });
    // A fatal assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(TaviroShop::SavePath(), bytes));
}

// Each test starts with a shop that has already run for one frame. Restart plays a whole cycle of
// saving, ending and starting again, after which rig points to new objects.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void Start() {
        rig = MakeShop();
        world.StepFrames(1);
    }
    void Restart() {
        // The pause comes first, while the old shop still exists to write its save.
        rig.shop->OnApplicationPause(true);
        world.Restart();
        Start();
    }
    // Declared before rig, so the world is built first and destroyed last.
    engine::testing::World world;
    Rig rig;
};

// Feeds the parser entries it has to drop one by one without losing the valid ones around them.
TEST_F(ShopTest, TheCatalogueIsInCategoryOrderAndSkipsBadEntries) {
    const auto list = ShopCatalogue::Parse(R"({"categories": [
        {"category": "RIFLE", "price": 5000, "items": [{"id": "RF0"}, {"itemName": "no id"}, {"id": "RF0"}, 3]},
        {"category": "LASER", "items": [{"id": "LZ0"}]},
        {"category": "RIFLE", "items": [{"id": "RF9"}]},
        {"category": "MASK", "price": -5, "items": [{"id": "MSK0"}]}]})");
    // Only RIFLE and MASK are usable in the input, yet all eight categories come back, so a
    // category value can always index the list.
    ASSERT_EQ(list.size(), 8u);
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(list[i].itemCategory), i);
    // Of the four RIFLE entries only the first stays: the second has no id, the third repeats RF0
    // and the fourth is a number. The later RIFLE block adds nothing, so RF9 is absent and the
    // price stays 5000.
    ASSERT_EQ(list[4].items.size(), 1u);
    EXPECT_EQ(list[4].items[0].id, "RF0");
    EXPECT_EQ(list[4].pricePerItemForThisCategory, 5000);
    // The price of -5 is refused and the default of 200 takes its place.
    EXPECT_EQ(list[5].pricePerItemForThisCategory, 200);
    // Unreadable input still gives eight categories, all empty, and not a shorter list.
    for (const char* bad : {"", "not json", "[]", R"({"categories": 4})"}) {
        const auto empty = ShopCatalogue::Parse(bad);
        ASSERT_EQ(empty.size(), 8u) << bad;
        for (const auto& c : empty) EXPECT_TRUE(c.items.empty()) << bad;
    }
    EXPECT_EQ(ShopCatalogue::Load("shop/no_such_catalogue").size(), 8u);
}

// Checks the real data file against rules the code relies on: an item's position can be worked out
// from its id, so adding or moving items there must keep the digits in step.
TEST_F(ShopTest, TheShippedCatalogueFollowsTheIndexRules) {
    const auto list = ShopCatalogue::Load("shop/catalogue");
    ASSERT_EQ(list.size(), 8u);
    for (int c = 0; c < 8; ++c) EXPECT_FALSE(list[c].items.empty()) << CategoryName(list[c].itemCategory);
    // The weapon items are the hero's own weapons.
    const QRV::WeaponsDocument weapons = QRV::WeaponsDocument::Load();
    // A weapon id that the hero's document lacks would be an item the player could buy but the
    // hero could not look up.
    for (int c = 0; c < 5; ++c)
        for (const ShopItem& item : list[c].items) EXPECT_NE(weapons.Find(item.id), nullptr) << item.id;
    // The digit of a skin id is its third character and that of a vehicle id its second, so SK1
    // and B1 both belong at position 1.
    for (std::size_t i = 0; i < list[6].items.size(); ++i)
        EXPECT_EQ(ShopIds::DigitAt(list[6].items[i].id, 2), static_cast<int>(i)) << list[6].items[i].id;
    for (std::size_t i = 0; i < list[7].items.size(); ++i)
        EXPECT_EQ(ShopIds::DigitAt(list[7].items[i].id, 1), static_cast<int>(i)) << list[7].items[i].id;
    for (int c = 0; c < 5; ++c)
        for (std::size_t i = 0; i < list[c].items.size(); ++i)
            EXPECT_EQ(ShopIds::PositionFromDigits(list[c].items[i].id), static_cast<int>(i)) << list[c].items[i].id;
}

TEST_F(ShopTest, AFirstStartWithoutAFileHasExactlyTheDefaultsBoughtAndEquipped) {
    // Starting the shop must not write the file by itself; this holds after the frame run in
    // SetUp.
    EXPECT_FALSE(engine::File::Exists(TaviroShop::SavePath()));
    EXPECT_EQ(Ids(*rig.shop, false), std::vector<std::string>{"PS0"});
    EXPECT_EQ(Ids(*rig.shop, true), std::vector<std::string>{"PS0"});
    EXPECT_EQ(rig.inventory->EntryOf(Cat::PISTOL)->weapon.id, "PS0");
    // An id of -1, or an empty mask id, means that nothing is equipped.
    EXPECT_EQ(rig.updater->equippedSkinID, -1);
    EXPECT_EQ(rig.updater->equippedBikeSkinID, -1);
    EXPECT_TRUE(rig.updater->equippedMaskID.empty());
}

// 10000 coins cover the rifle at 5000 and the mask at 1000. PS0 stays equipped because both
// purchases are in other categories. The last checks make sure the updater and the inventory
// receive the restored items, not just the flags in the shop.
TEST_F(ShopTest, ABoughtItemIsBoughtAndEquippedAfterPauseAndRestart) {
    SetCoins(10000);
    rig.Buy(Cat::RIFLE, 1);
    rig.Buy(Cat::MASK, 0);
    Restart();
    EXPECT_EQ(Ids(*rig.shop, false), (std::vector<std::string>{"PS0", "RF1", "MSK0"}));
    EXPECT_EQ(Ids(*rig.shop, true), (std::vector<std::string>{"PS0", "RF1", "MSK0"}));
    EXPECT_EQ(rig.updater->equippedMaskID, "MSK0");
    EXPECT_EQ(rig.inventory->EntryOf(Cat::RIFLE)->weapon.id, "RF1");
}

// The argument true means going to the background and false coming back. Only the first and a quit
// lead to a save.
TEST_F(ShopTest, APauseThatEndsSavesNothing) {
    rig.shop->OnApplicationPause(false);
    EXPECT_FALSE(engine::File::Exists(TaviroShop::SavePath()));
    rig.shop->OnApplicationQuit();
    EXPECT_TRUE(engine::File::Exists(TaviroShop::SavePath()));
}

TEST_F(ShopTest, RecordsMatchItemsByPositionWhateverTheirCount) {
    // BT0 PS0 PS1 SG0 RF0 RF1 MSK0 MSK1 SK0 SK1 B0 B1
    struct Case {
        const char* name;
        std::vector<TQShop::unlockedStatus> records;
        std::vector<std::string> bought;
    };
    // In the first case the three records fall on BT0, PS0 and PS1. PS0's record says not bought,
    // yet it is expected in the list, because a default item cannot be lost through the file. In
    // the second case 40 records meet 12 items.
    const Case cases[] = {
        {"fewer: the rest keep the catalogue's flags", {{true, true}, {false, false}, {true, false}}, {"BT0", "PS0", "PS1"}},
        {"more: the extra are not read", std::vector<TQShop::unlockedStatus>(40, {true, false}),
         {"BT0", "PS0", "PS1", "SG0", "RF0", "RF1", "MSK0", "MSK1", "SK0", "SK1", "B0", "B1"}},
        {"none", {}, {"PS0"}},
    };
    for (const Case& c : cases) {
        // The world restarts without a pause, so the old shop does not save first, and the file
        // has to be in place before Start reads it.
        world.Restart();
        WriteRecords(c.records);
        Start();
        EXPECT_EQ(Ids(*rig.shop, false), c.bought) << c.name;
        EXPECT_TRUE(rig.Item(Cat::PISTOL, 0).isEquipped) << c.name << ": the default is equipped again";
    }
}

// Cuts a valid save at each length from zero up to one byte short. Whatever the cut, no flag from
// the file may be applied, not even from records that are still whole.
TEST_F(ShopTest, AFileCutAtAnyLengthAppliesNothingAndIsSetAside) {
    SetCoins(5000);
    rig.Buy(Cat::RIFLE, 0);
    rig.shop->SaveData();
    const auto whole = *engine::File::ReadAllBytes(TaviroShop::SavePath());
    for (std::size_t n = 0; n < whole.size(); ++n) {
        // A fresh shop object stands for the next start; the engine itself need not restart.
        engine::DestroyImmediate(rig.root);
        // The set-aside copy of the previous round has to go, or the check for it below would pass
        // without this round making one.
        std::filesystem::remove(TaviroShop::SavePath() + ".bad");
        ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
            TaviroShop::SavePath(), std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n))));
        Start();
        // Fatal, so the loop stops at the first bad length and does not repeat the failure for all
        // the following ones.
        ASSERT_EQ(Ids(*rig.shop, false), std::vector<std::string>{"PS0"}) << "cut at " << n;
        EXPECT_FALSE(engine::File::Exists(TaviroShop::SavePath())) << "cut at " << n;
        EXPECT_TRUE(engine::File::Exists(TaviroShop::SavePath() + ".bad")) << "cut at " << n;
    }
}

// A save that stops before its rename must leave the earlier file byte for byte. Buying RF0 in
// between makes the new content differ from the old.
TEST_F(ShopTest, AFailedWriteKeepsTheOldFile) {
    rig.shop->SaveData();
    const auto before = engine::File::ReadAllBytes(TaviroShop::SavePath());
    SetCoins(5000);
    rig.Buy(Cat::RIFLE, 0);
    engine::File::testing::failBeforeRename = true;
    rig.shop->SaveData();
    // The switch is global, so it has to be cleared or later saves would fail too.
    engine::File::testing::failBeforeRename = false;
    EXPECT_EQ(engine::File::ReadAllBytes(TaviroShop::SavePath()), before);
}

TEST_F(ShopTest, ASecondShopObjectGoesWholeAndLeavesTheFirstInCharge) {
    Rig second = MakeShop();
    // An engine reference turns false once its object is destroyed, while the raw pointer in
    // second would simply dangle.
    engine::Ref<engine::GameObject> secondRoot = second.root;
    SetCoins(5000);
    // Removal is not immediate; the frames give the second shop time to notice the first and go.
    world.StepFrames(2);
    EXPECT_FALSE(secondRoot);
    EXPECT_EQ(TaviroShop::Instance.get(), rig.shop);
    // Only the first inventory hears a purchase.
    int equips = 0;
    auto sub = InGameInventory::equipWeaponByIDEvent.Subscribe([&](const std::string&) { ++equips; });
    rig.Buy(Cat::SHOTGUN, 0);
    EXPECT_EQ(equips, 1);
}

// Tries the price from both sides: 5000 coins buy the rifle and leave 0, while 4999 buy nothing
// and are left untouched.
TEST_F(ShopTest, BuyingTakesThePriceOnceAndOnlyWithEnoughCoins) {
    struct Case {
        const char* name;
        int coins;
        bool alreadyBought;
        int coinsAfter;
        bool bought;
    };
    const Case cases[] = {
        {"exactly the price", 5000, false, 0, true},
        {"one coin short", 4999, false, 4999, false},
        {"already bought", 9000, true, 9000, true},
    };
    for (const Case& c : cases) {
        world.Restart();
        Start();
        SetCoins(c.coins);
        // The flag is set directly, so the purchase that follows meets an owned item and must not
        // charge for it.
        rig.Item(Cat::RIFLE, 0).isBought = c.alreadyBought;
        rig.Buy(Cat::RIFLE, 0);
        EXPECT_EQ(Coins(), c.coinsAfter) << c.name;
        EXPECT_EQ(rig.Item(Cat::RIFLE, 0).isBought, c.bought) << c.name;
    }
    // A new start is needed because the loop leaves a rifle selected, and this part checks a BUY
    // with no selection.
    world.Restart();
    Start();
    SetCoins(100000);
    rig.shop->ShopButtonClicked(ShopButtonType::BUY);  // nothing selected
    EXPECT_EQ(Coins(), 100000);
}

// A purchase takes the equipped flag away from the other items of its category, here from PS0,
// unlike a plain EQUIP of a weapon.
TEST_F(ShopTest, APurchaseEquipsOnlyTheBoughtItemOfItsCategoryAndSaysSo) {
    SetCoins(20000);
    rig.Buy(Cat::PISTOL, 1);
    EXPECT_FALSE(rig.Item(Cat::PISTOL, 0).isEquipped);
    EXPECT_TRUE(rig.Item(Cat::PISTOL, 1).isEquipped);
    // PS1 has no itemName in the catalogue, so the message shows the default name.
    EXPECT_EQ(rig.shop->shopUI.itemPurchasedText->text, "ItemName PURCHASED!");
    EXPECT_TRUE(rig.shop->shopUI.itemPurchasedText->gameObject().activeSelf());
    EXPECT_EQ(rig.shop->shopUI.mainToggleItemsList[1]->subCategoryTogglesList[1]->gameObject().GetComponent<ToggleItem>()
                  ->isBoughtImage->color, ToggleItem::kGreen);
    // Selecting another item must hide the message, or it would seem to speak of that item.
    rig.shop->SubCategoryToggleClicked(0, true);
    EXPECT_FALSE(rig.shop->shopUI.itemPurchasedText->gameObject().activeSelf());
}

// EQUIP on a second weapon leaves the first one's flag set, whereas masks, skins and vehicles
// allow one equipped item per category.
TEST_F(ShopTest, EquipKeepsOtherWeaponsButCustomizationIsExclusive) {
    struct Case {
        Cat category;
        bool firstStaysEquipped;
    };
    for (const Case& c : {Case{Cat::RIFLE, true}, Case{Cat::MASK, false}, Case{Cat::SKIN, false},
                          Case{Cat::VEHICLES, false}}) {
        world.Restart();
        Start();
        // Setting the flags directly avoids a purchase, which would clear the first item's
        // equipped flag by itself.
        rig.Item(c.category, 0).isBought = rig.Item(c.category, 0).isEquipped = true;
        rig.Item(c.category, 1).isBought = true;
        rig.Select(c.category, 1);
        rig.shop->ShopButtonClicked(ShopButtonType::EQUIP);
        EXPECT_EQ(rig.Item(c.category, 0).isEquipped, c.firstStaysEquipped) << CategoryName(c.category);
        EXPECT_TRUE(rig.Item(c.category, 1).isEquipped) << CategoryName(c.category);
    }
}

TEST_F(ShopTest, TheButtonsFollowTheItemAndOnlyMasksAndSkinsUnequip) {
    auto shown = [&](engine::Ref<engine::ui::Button>& b) { return b->gameObject().activeSelf(); };
    ShopUI& ui = rig.shop->shopUI;
    struct Case {
        Cat category;
        bool bought, equipped;
        bool buy, equip, unequip;
    };
    // The flags run bought, equipped, then the expected buy, equip and unequip buttons. At most
    // one button shows, and an equipped rifle or vehicle shows none.
    const Case cases[] = {
        {Cat::RIFLE, false, false, true, false, false}, {Cat::RIFLE, true, false, false, true, false},
        {Cat::RIFLE, true, true, false, false, false},  {Cat::MASK, true, true, false, false, true},
        {Cat::SKIN, true, true, false, false, true},    {Cat::VEHICLES, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        // The flags must be set before Select, since selecting is what brings the buttons up to
        // date.
        rig.Item(c.category, 1).isBought = c.bought;
        rig.Item(c.category, 1).isEquipped = c.equipped;
        rig.Select(c.category, 1);
        EXPECT_EQ(shown(ui.buyButton), c.buy) << CategoryName(c.category) << c.bought << c.equipped;
        EXPECT_EQ(shown(ui.equipButton), c.equip) << CategoryName(c.category) << c.bought << c.equipped;
        EXPECT_EQ(shown(ui.unquipButton), c.unequip) << CategoryName(c.category) << c.bought << c.equipped;
    }
    rig.shop->ShopButtonClicked(ShopButtonType::UNEQUIP);  // a bike skin: nothing to take off but the flag
    // MSK1 is still bought and equipped from the table above, so UNEQUIP has something to take off
    // and EQUIP must come back.
    rig.Select(Cat::MASK, 1);
    rig.shop->ShopButtonClicked(ShopButtonType::UNEQUIP);
    EXPECT_FALSE(rig.Item(Cat::MASK, 1).isEquipped);
    EXPECT_FALSE(shown(ui.unquipButton));
    EXPECT_TRUE(shown(ui.equipButton));
}

// The price is divided by 1000 and the rest dropped, never rounded: 1500 gives 1 K and 200 gives 0
// K.
TEST_F(ShopTest, ThePriceLabelIsInWholeThousands) {
    for (auto [price, label] : {std::pair{200, "0 K"}, {1500, "1 K"}, {5000, "5 K"}, {0, "0 K"}})
        EXPECT_EQ(TaviroShop::PriceLabel(price), label);
    rig.Select(Cat::PISTOL, 0);
    EXPECT_EQ(rig.shop->shopUI.coinsText->text, "1 K");
    EXPECT_EQ(rig.shop->shopUI.mainCategoryText->text, "PISTOL");
}

TEST_F(ShopTest, ContinueAndBackCloseTheShopAsTheirSceneWants) {
    struct Case {
        const char* scene;
        ShopButtonType button;
        std::vector<bool> enabledEvents;
        int backEvents;
    };
    // In the open world both buttons report the shop as disabled. In the main menu BACK raises
    // only its own event, so a listener there cannot rely on the disabled event.
    const Case cases[] = {
        {"OpenWorld 1", ShopButtonType::CONTINUE, {false}, 0},
        {"OpenWorld 1", ShopButtonType::BACK, {false}, 0},
        {"MainMenu", ShopButtonType::CONTINUE, {false}, 0},
        {"MainMenu", ShopButtonType::BACK, {}, 1},
    };
    for (const Case& c : cases) {
        world.Restart();
        engine::SceneManager::RegisterScene(c.scene, [] {});
        // The scene is loaded before the shop is built, because the buttons act by the scene they
        // are in.
        world.LoadScene(c.scene);
        Start();
        std::vector<bool> enabled;
        int back = 0;
        auto e = TaviroShop::shopEnabledEvent.Subscribe([&](bool on) { enabled.push_back(on); });
        auto b = TaviroShop::shopBackPressedEvent.Subscribe([&] { ++back; });
        rig.shop->OpenShop();
        EXPECT_TRUE(rig.screen->activeSelf());
        EXPECT_FALSE(rig.inventoryPanel->activeSelf());
        EXPECT_EQ(enabled, (std::vector<bool>{true})) << "opening";
        // Drops the event from opening, so that only what the button raises is compared.
        enabled.clear();
        rig.shop->ShopButtonClicked(c.button);
        EXPECT_FALSE(rig.screen->activeSelf()) << c.scene;
        EXPECT_EQ(enabled, c.enabledEvents) << c.scene << " " << static_cast<int>(c.button);
        EXPECT_EQ(back, c.backEvents) << c.scene << " " << static_cast<int>(c.button);
    }
}

// NONE is a legal argument for these queries: it answers false or an empty optional and does not
// index past the list.
TEST_F(ShopTest, TheQueriesAnswerByCategory) {
    rig.Item(Cat::RIFLE, 1).isBought = true;
    // One bought rifle, RF1, is enough for a true answer here, while the shotgun category with
    // nothing bought gives false.
    EXPECT_TRUE(rig.shop->MoreThanOneItemsBoughtInThisCategory(Cat::RIFLE));
    EXPECT_FALSE(rig.shop->MoreThanOneItemsBoughtInThisCategory(Cat::SHOTGUN));
    EXPECT_FALSE(rig.shop->MoreThanOneItemsBoughtInThisCategory(Cat::NONE));
    EXPECT_EQ(*rig.shop->GetBoughtShopItemsIndexesByCategory(Cat::PISTOL), (std::map<int, int>{{0, 0}}));
    EXPECT_FALSE(rig.shop->GetBoughtShopItemsIndexesByCategory(Cat::NONE));
    EXPECT_EQ(rig.shop->GetEquipedItembyCategory(Cat::PISTOL)->id, "PS0");
    // RF1 is bought but not equipped, so there is no equipped rifle to return.
    EXPECT_EQ(rig.shop->GetEquipedItembyCategory(Cat::RIFLE), nullptr);
}

}  // namespace

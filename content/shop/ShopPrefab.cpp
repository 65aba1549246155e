// The persistent shop: one canvas holding the shop screen (categories, their items, texts, upgrade bars,
// buttons, the purchase popup), the in-game inventory's panel inside it, and the preview hero with his face
// props, the preview bike and the shared skin materials, all on the object that carries the shop.
//
// Paths for scripts: TaviroShop/ShopScreen/{RIFLE, MASK, ...}/Item0, TaviroShop/ShopScreen/{BuyButton,
// EquipButton, UnequipButton, ContinueButton, BackButton}, TaviroShop/ShopScreen/InventoryPanel/{Slot RIFLE,
// ..., Slot NONE, CloseButton}, TaviroShop/ShopScreen/InventoryPanel/{PISTOL, ...}/Item0.
#include <memory>
#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/shop/ShopPrefab.h"
#include "content/shop/ShopPreview.h"
#include "core/DisableGPUIOnEnable.h"
#include "core/HudPanelHandler.h"
#include "core/ShopButtonState.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shop/ChangeIKBasedOnEquippedWeapon.h"
#include "shop/CharacterRotator.h"
#include "shop/InGameInventory.h"
#include "shop/MaskAndSkinUpdater.h"
#include "shop/MaterialSetting.h"
#include "shop/PurchaseSuccessfulPopup.h"
#include "shop/ShopCatalogue.h"
#include "shop/TaviroShop.h"
#include "shop/ToggleItem.h"
#include "shop/UpgradesUI.h"
#include "shop/WeaponSlot.h"

namespace content::shop {

namespace {

using namespace engine;
using namespace content::kit;
using Cat = ShopItemMainCategory;

constexpr int kSortingOrder = 40;  // above the menu's and the HUD's canvases
// All rows are built in advance and hidden, so this is the number of upgrade bars available to
// show at once.
constexpr int kUpgradeRows = 4;

// Builds a background that takes the taps, a strip that marks the toggle as on, and a caption. The
// object name is what scripts search for and may differ from the caption. A null group leaves the
// toggle independent of others.
ui::Toggle& MakeToggle(const std::string& name, Transform& parent, const std::string& caption, Vector2 pos,
                       Vector2 size, ui::ToggleGroup* group) {
    ui::RectTransform& rt = MakeRect(name, parent, pos, size);
    auto& back = *rt.gameObject().AddComponent<ui::Image>();
    back.color = colors::kButton;
    auto& toggle = *rt.gameObject().AddComponent<ui::Toggle>();
    // The strip lies just inside the lower edge: for a height of 48 its centre is at -20, so it
    // covers -23 to -17 and stops one unit above the edge at -24.
    ui::RectTransform& check = MakeRect("Check", rt, {0, -size.y / 2 + 4}, {size.x, 6});
    auto& mark = *check.gameObject().AddComponent<ui::Image>();
    mark.color = colors::kAccent;
    // The strip and the caption ignore raycasts, so a tap on them reaches the background and the
    // toggle.
    mark.raycastTarget = false;
    toggle.graphic = &mark;
    MakeLabel("Label", rt, caption, {0, 0}, size, 20).raycastTarget = false;
    if (group) toggle.SetGroup(group);
    return toggle;
}

// An item toggle of the screen with its bought and selected marks (children 2 and 4 hold them).
ui::Toggle& MakeItemToggle(Transform& parent, int index, const ShopItem& item, ui::ToggleGroup* group) {
    // Positions are relative to the category toggle that is the parent. Items hang at -70, -126,
    // -182 and so on; a step of 56 with a height of 48 leaves 8 between them.
    ui::Toggle& t = MakeToggle("Item" + std::to_string(index), parent, item.itemName, {0, -70.0f - 56.0f * index},
                               {150, 48}, group);
    // The script only receives the two images here. Neither gets a sprite, a colour or a hidden
    // state in this function.
    auto* marks = t.gameObject().AddComponent<ToggleItem>();
    Transform& tt = t.transform();
    ui::Image& selected = *MakeRect("Selected", tt, {-66, 16}, {12, 12}).gameObject().AddComponent<ui::Image>();
    selected.raycastTarget = false;
    ui::Image& bought = *MakeRect("Bought", tt, {66, 16}, {12, 12}).gameObject().AddComponent<ui::Image>();
    bought.raycastTarget = false;
    marks->selectedImage = &selected;
    marks->isBoughtImage = &bought;
    return t;
}

// Used for both the shop screen, with marks, and the inventory, without. The category toggle
// belongs to the group passed in, while its items share a second group on the toggle itself, so
// choosing an item in one category does not clear the choice in another.
MainToggleItem& MakeCategory(Transform& parent, Cat category, float x, const std::vector<ShopItem>& items,
                             ui::ToggleGroup* group, bool withMarks) {
    // The object name comes from CategoryName and is part of the script paths listed at the top of
    // the file, so changing that text changes the paths.
    ui::Toggle& t = MakeToggle(std::string(CategoryName(category)), parent, std::string(CategoryName(category)),
                               {x, 250}, {140, 50}, group);
    auto* main = t.gameObject().AddComponent<MainToggleItem>();
    main->category = category;
    // Only the caption darkens for the open category; the button keeps its colour.
    if (Transform* label = t.transform().Find("Label")) main->weaponText = label->gameObject().GetComponent<ui::Text>();
    auto* itemGroup = t.gameObject().AddComponent<ui::ToggleGroup>();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Both branches use the same name, position and size; change them together, or the two
        // screens drift apart in paths and layout.
        ui::Toggle& it = withMarks ? MakeItemToggle(t.transform(), static_cast<int>(i), items[i], itemGroup)
                                   : MakeToggle("Item" + std::to_string(i), t.transform(), items[i].itemName,
                                                {0, -70.0f - 56.0f * static_cast<float>(i)}, {150, 48}, itemGroup);
        // The items of every category start hidden, so opening a category has to switch its own
        // on.
        it.gameObject().SetActive(false);
        // Toggles are added in catalogue order, so position i in this list stands for items[i].
        main->subCategoryTogglesList.emplace_back(&it);
    }
    return *main;
}

// Rows sit at y -40, -80, -120 and -160. Each is left empty and inactive, ready to be given a name
// and a fill.
UpgradesUI& MakeUpgrades(Transform& parent) {
    GameObject& go = MakeGroup("Upgrades", parent);
    auto* ui = go.AddComponent<UpgradesUI>();
    for (int i = 0; i < kUpgradeRows; ++i) {
        const float y = -40.0f - 40.0f * static_cast<float>(i);
        ui::RectTransform& row = MakeRect("Row" + std::to_string(i), go.transform(), {380, y}, {260, 18});
        auto& back = *row.gameObject().AddComponent<ui::Image>();
        back.color = Color(0.2f, 0.22f, 0.3f, 1);
        ui::Image& fill = *MakeRect("Fill", row, {0, 0}, {260, 18}).gameObject().AddComponent<ui::Image>();
        fill.color = colors::kAccent;
        // Filled makes the fill amount decide how much of the bar is drawn while its rect keeps
        // its full size; 0 draws none of it.
        fill.type = ui::ImageType::Filled;
        fill.SetFillAmount(0);
        ui::Text& name = MakeLabel("Name", row, "Damage", {-200, 0}, {140, 30}, 18);
        row.gameObject().SetActive(false);
        // Filled by position: background, name, fill. The two images have the same type, so
        // swapping them would still compile and put the fill on the wrong image.
        ui->allUpgradeUIItems.push_back({&back, &name, &fill});
    }
    return *ui;
}

// Needs the catalogue already loaded into shop.shopItems, because the category columns are made
// from it. It fills the inventory's UI references and leaves the panel hidden.
void BuildInventory(TaviroShop& shop, InGameInventory& inv, Transform& screen) {
    ui::Image& panel = MakePanel("InventoryPanel", screen, Color(0.05f, 0.06f, 0.1f, 0.97f));
    // A full-screen overlay: the HUD steps aside while it is open.
    panel.gameObject().AddComponent<DisableGPUIOnEnable>();
    Transform& t = panel.transform();
    MakeLabel("Title", t, "WEAPONS", {0, 320}, {600, 60}, 36);
    InventoryUI& ui = inv.m_InventoryUI;
    ui.inventoryUIObject = &panel.gameObject();
    ui.handSprite.name = "hand";
    auto* categories = panel.gameObject().AddComponent<ui::ToggleGroup>();
    // Relies on the weapon categories coming first in the enum and ending with RIFLE, and on
    // shopItems being indexed by the same values. A category inserted before RIFLE would get a
    // column here too. Columns start at x -400 and are 200 apart.
    for (int c = 0; c <= static_cast<int>(Cat::RIFLE); ++c) {
        const auto category = static_cast<Cat>(c);
        MainToggleItem& main = MakeCategory(t, category, -400.0f + 200.0f * static_cast<float>(c),
                                            shop.shopItems[static_cast<std::size_t>(c)].items, categories, false);
        main.gameObject().SetActive(false);  // shown once something of it is bought
        ui.mainToggleItemsList.emplace_back(&main);
    }
    // The panel already carries the group for the categories, so the slots get an object of their
    // own for theirs; the two selections stay independent.
    auto* slots = GameObject::Create("SlotGroup", &t)->AddComponent<ui::ToggleGroup>();
    // Lets the chosen slot be switched off again, so the group may have no slot on at all.
    slots->allowSwitchOff = true;
    // This order is the order on screen, from left to right: x runs from -500 to 500 in steps of
    // 200, and widths of 180 leave 20 between slots. The loop's limit of 6 must follow the length
    // of this list.
    const Cat slotOrder[] = {Cat::NONE, Cat::MELEE, Cat::PISTOL, Cat::SMG, Cat::SHOTGUN, Cat::RIFLE};
    for (int i = 0; i < 6; ++i) {
        const Cat c = slotOrder[i];
        // The bare-hands slot shows "FISTS" but its object is named after the NONE category, which
        // is the name scripts must use.
        ui::Toggle& t2 = MakeToggle("Slot " + std::string(CategoryName(c)), t,
                                    c == Cat::NONE ? "FISTS" : std::string(CategoryName(c)),
                                    {-500.0f + 200.0f * static_cast<float>(i), -250}, {180, 110}, slots);
        // Only the bare-hands slot can be used from the start. The others begin locked, with their
        // image hidden.
        t2.SetInteractable(c == Cat::NONE);
        auto* slot = t2.gameObject().AddComponent<WeaponSlot>();
        slot->slotCategory = c;
        ui::Image& image = *MakeRect("Image", t2.transform(), {0, 10}, {80, 60}).gameObject().AddComponent<ui::Image>();
        image.raycastTarget = false;
        image.gameObject().SetActive(c == Cat::NONE);
        slot->weaponImage = &image;
        ui.weaponSlotsList.emplace_back(slot);
    }
    // One empty entry for each weapon slot, in the slots' order but without NONE, so the positions
    // are one apart: PISTOL is entry 1 here and slot 2 above.
    for (Cat c : {Cat::MELEE, Cat::PISTOL, Cat::SMG, Cat::SHOTGUN, Cat::RIFLE})
        inv.InventoryEquipedWeaponsList.push_back({c, {}});
    // Made without a click action; the inventory is given the reference and the action has to be
    // attached elsewhere.
    ui.closeInventoryButton = &MakeButton("CloseButton", t, "CLOSE", {540, 320}, {160, 60}, nullptr);
    panel.gameObject().SetActive(false);
}

// The scripts sit on the canvas root and the screen is a child, so hiding the screen leaves them
// active. The order of steps matters: the catalogue comes before the toggles made from it, the
// materials before the default skins, and the inventory before its panel is read back.
void BuildShop(ui::CanvasGroup& canvas) {
    GameObject& root = canvas.gameObject();
    auto* shop = root.AddComponent<TaviroShop>();
    auto* inventory = root.AddComponent<InGameInventory>();
    auto* materials = root.AddComponent<MaterialSetting>();
    // Must come before any category is built, since the loops below index this list by category
    // and create one toggle per item.
    shop->shopItems = ShopCatalogue::Load("shop/catalogue");
    shop->shopInventory = inventory;
    // Masks, skins and vehicles each get an empty entry here; weapons are kept in the inventory's
    // own list.
    shop->equippedMasksAndSkinsList = {{Cat::MASK, {}}, {Cat::SKIN, {}}, {Cat::VEHICLES, {}}};

    // The skins share these materials with the playing hero's and bike's renderers.
    materials->bodyMatToChange = std::make_shared<Material>();
    materials->maskMatToChange = std::make_shared<Material>();
    materials->bikeMatToChange = std::make_shared<Material>();
    // Each pair holds the body texture and then the mask texture.
    materials->defaulSkinData = {"skins/hero_default", "skins/mask_default"};
    materials->matData = {{"skins/hero_crimson", "skins/mask_crimson"},
                          {"skins/hero_cobalt", "skins/mask_cobalt"},
                          {"skins/hero_gold", "skins/mask_gold"}};
    // Bikes have no mask, so the second name is empty. The colours on the next line follow the
    // same order: position 1 is the black texture and the near-black colour. Add to both lists
    // together.
    materials->bikeMatData = {{"skins/bike_red", ""}, {"skins/bike_black", ""}, {"skins/bike_lime", ""}};
    materials->bikes = {Color(0.85f, 0.1f, 0.1f, 1), Color(0.08f, 0.08f, 0.1f, 1), Color(0.5f, 0.9f, 0.2f, 1)};
    // The defaults are applied only now, once the materials exist and the skin data is filled in.
    materials->SetDefaultSkin();
    materials->SetDefaultBikeSkin();

    ShopUI& ui = shop->shopUI;
    ui::Image& screen = MakePanel("ShopScreen", root.transform(), Color(0.08f, 0.1f, 0.16f, 1.0f));
    Transform& s = screen.transform();
    ui.shopUIParent = &screen.gameObject();
    // The HUD's shop button shrinks away while the screen is up.
    screen.gameObject().AddComponent<ShopButtonState>();
    ui.inGameInventory = inventory;
    MakeLabel("Title", s, "SHOP", {-520, 320}, {240, 60}, 40);
    ui.mainCategoryText = &MakeLabel("Category", s, "", {-260, 320}, {260, 50}, 28);
    // The preview stand's picture, under the toggles and texts drawn after it.
    auto& preview = *MakeRect("PreviewImage", s, {-90, -120}, {kPreviewWidth * 0.85f, kPreviewHeight * 0.85f})
                         .gameObject()
                         .AddComponent<ui::RawImage>();
    // The picture is tied to the preview by this texture name alone. Its width and height are
    // scaled by the same 0.85, which keeps the proportions.
    preview.texture = std::string(kPreviewTexture);
    preview.raycastTarget = false;
    ui.hudPanel = Place("CoinsDisplay", &s, "Coins").GetComponent<HudPanelHandler>();

    auto* categories = screen.gameObject().AddComponent<ui::ToggleGroup>();
    // Covers every catalogue category, unlike the inventory's loop, which stops at RIFLE. Toggles
    // stand at x -560, -410, -260 and so on, and a width of 140 leaves 10 between them.
    for (int c = 0; c < ShopCatalogue::kCategoryCount; ++c) {
        const auto category = static_cast<Cat>(c);
        MainToggleItem& main = MakeCategory(s, category, -560.0f + 150.0f * static_cast<float>(c),
                                            shop->shopItems[static_cast<std::size_t>(c)].items, categories, true);
        ui.mainToggleItemsList.emplace_back(&main);
    }
    ui.itemNameText = &MakeLabel("ItemName", s, "", {380, 110}, {460, 50}, 32);
    ui.itemDescription = &MakeLabel("ItemDescription", s, "", {380, 60}, {460, 50}, 20);
    ui.coinsText = &MakeLabel("Price", s, "", {380, 10}, {200, 40}, 26);
    ui.itemPurchasedText = &MakeLabel("Purchased", s, "", {0, -200}, {700, 50}, 30);
    ui.itemPurchasedText->color = colors::kAccent;
    ui.itemPurchasedText->gameObject().SetActive(false);
    ui.upgradesUI = &MakeUpgrades(s);

    // None of these five buttons gets an action here; the shop receives the references. Buy and
    // Equip share one position, so at most one of them should be visible at a time, while Unequip
    // has its own place beside them.
    ui.buyButton = &MakeButton("BuyButton", s, "BUY", {300, -280}, {200, 70}, nullptr);
    ui.equipButton = &MakeButton("EquipButton", s, "EQUIP", {300, -280}, {200, 70}, nullptr);
    ui.unquipButton = &MakeButton("UnequipButton", s, "UNEQUIP", {520, -280}, {200, 70}, nullptr);
    ui.continueButton = &MakeButton("ContinueButton", s, "CONTINUE", {520, -200}, {200, 60}, nullptr);
    ui.backButton = &MakeButton("BackButton", s, "BACK", {-540, -300}, {160, 60}, nullptr);
    // The list holds the addresses of the reference fields, hence the double dereference. All
    // three start hidden, so whichever suits the selected item has to be switched on.
    for (auto* b : {&ui.buyButton, &ui.equipButton, &ui.unquipButton}) (*b)->gameObject().SetActive(false);

    // Purchase effect and the one-time popup.
    ui.particlesInstantiatePoint = &MakeRect("PurchaseFx", s, {380, 160}, {10, 10}).transform();
    // The outer panel dims the screen and carries the script, and the card inside is what the
    // script gets as its popup.
    ui::Image& popup = MakePanel("PurchasePopup", s, Color(0, 0, 0, 0.7f));
    auto* popupScript = popup.gameObject().AddComponent<PurchaseSuccessfulPopup>();
    ui::Image& card = MakePanel("Card", popup.transform(), colors::kPanel);
    // The panel stretches with its parent, so a negative size is a reduction: in a parent of 1280
    // by 720 the card becomes 600 by 300.
    card.rectTransform()->SetSizeDelta({-680, -420});
    popupScript->popup = &card.gameObject();
    MakeLabel("Text", card.transform(), "PURCHASE SUCCESSFUL!", {0, 40}, {560, 60}, 32);
    GameObject* popupGo = &popup.gameObject();
    // Closes the whole popup with its dimming, not just the card. The captured reference is
    // checked first, so a click after the object is gone does nothing.
    MakeButton("OkButton", card.transform(), "OK", {0, -70}, {200, 60}, [ref = Ref<GameObject>(popupGo)] {
        if (ref) ref->SetActive(false);
    });
    popup.gameObject().SetActive(false);
    ui.purchaseSuccessfulPopup = &popup.gameObject();

    // Added after the popup and the other parts of the screen, so the panel is drawn over them
    // when it opens.
    BuildInventory(*shop, *inventory, s);
    // Has to follow BuildInventory, which is what sets this object.
    ui.inventoryPanel = inventory->m_InventoryUI.inventoryUIObject;
    BuildPreview(*shop, *materials);
    // Done last, with the whole screen built. Only the screen goes inactive; the root with the
    // shop's scripts stays on and can open it.
    screen.gameObject().SetActive(false);
}

// Runs at static initialisation, which makes the shop available under its prefab name.
const bool registered = ContentRegistry::AddPrefab(CanvasPrefab(std::string(kShopPrefab), kSortingOrder, BuildShop));

}  // namespace
}  // namespace content::shop

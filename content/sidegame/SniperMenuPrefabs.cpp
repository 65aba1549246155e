// The sniper module's front end as one prefab ("SniperFrontEnd"): its canvas with every screen (main, sub-mode
// chooser, four mission lists of 20, 7, 5 and 5 levels, gun store, upgrades, settings, coins, offer, welcome
// gift, loading), and the store's turntable with a preview per gun under an orbit camera.
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/MouseOrbitScript.h"
#include "core/RotateAroundGun.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/LoopTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sidegame/ButtonSoundHandler.h"
#include "sidegame/DataManager.h"
#include "sidegame/GunSelectionButtonHandler.h"
#include "sidegame/GunsUpgrade.h"
#include "sidegame/LevelButtonUIHandler.h"
#include "sidegame/MainMenu.h"
#include "sidegame/MissionSelectionUIHandler.h"
#include "sidegame/ModeSelectionHandler.h"
#include "sidegame/ModeUIHandler.h"
#include "sidegame/ShopGunEntity.h"
#include "sidegame/StoreSelection.h"
#include "sidegame/WelcomeUser.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::Call;

// Backing colour of the screens made by Screen. The store and upgrade screens are built with
// MakeGroup instead and take no backing colour.
const engine::Color kScreen{0.08f, 0.1f, 0.13f, 0.92f};

// Adds the click sound handler to a kit button. Level buttons, mode tiles, gun buttons and the OK
// buttons of the small panels call kit::MakeButton directly and so go without it.
engine::ui::Button& Button(engine::Transform& parent, const std::string& name, const std::string& caption, Vector2 pos,
                           std::function<void()> click, Vector2 size = {240, 60}) {
    auto& b = kit::MakeButton(name, parent, caption, pos, size, std::move(click));
    b.gameObject().AddComponent<ButtonSoundHandler>();
    return b;
}

// Returns the panel's object, which the caller stores in a MainMenu field and captures in its Back
// button.
GameObject& Screen(engine::Transform& canvas, const std::string& name, const std::string& title) {
    auto& panel = kit::MakePanel(name, canvas, kScreen, false);
    kit::MakeLabel("Title", panel.transform(), title, {0, 300}, {900, 60}, 40);
    return panel.gameObject();
}

// Six bars, left column of a gun screen.
std::vector<engine::ui::Image*> Bars(engine::Transform& parent) {
    std::vector<engine::ui::Image*> bars;
    // The order is a contract: the store and upgrade screens pick the returned bars by index, so a
    // bar inserted or moved here must be matched in both.
    const char* names[] = {"Damage", "Zoom", "Stability", "Magazine", "Reload", "Range"};
    for (int i = 0; i < 6; ++i) {
        // Rows step down by 50: the first bar sits at 180, the second at 130 and the last at -70.
        const float y = 180.0f - 50.0f * static_cast<float>(i);
        kit::MakeLabel(std::string(names[i]) + "Label", parent, names[i], {-520, y}, {160, 40}, 22);
        auto& bar = kit::MakePanel(std::string(names[i]) + "Bar", kit::MakeRect(std::string(names[i]), parent,
                                                                                {-330, y}, {200, 18}).transform(),
                                   engine::Color{0.95f, 0.75f, 0.2f, 1});
        // A filled image shows a value through its fill amount, so the bar's rectangle can keep
        // its size.
        bar.type = engine::ui::ImageType::Filled;
        bar.fillMethod = engine::ui::FillMethod::Horizontal;
        bars.push_back(&bar);
    }
    return bars;
}

// Fills one screen with the mission list of a sub-mode. The number of buttons comes from the
// levels argument and their content from the static data at index subMode, so the two can differ
// in length.
MissionSelectionUIHandler& MissionList(GameObject& screen, MainMenu& menu, int subMode, int levels) {
    auto* list = screen.AddComponent<MissionSelectionUIHandler>();
    DataManager* data = DataManager::Instance();
    // Allows 250 units per level, so 20 levels make a strip 5000 wide and 5 levels one of 1250.
    auto& strip = kit::MakeRect("Content", screen.transform(), {0, 120}, {250.0f * static_cast<float>(levels), 120});
    list->rect = &strip.transform();
    for (int b = 0; b < levels; ++b) {
        // The x formula centres the row on the strip: with 5 levels the buttons stand at -500,
        // -250, 0, 250 and 500. At 200 wide they leave gaps of 50.
        auto& button = kit::MakeButton("Level" + std::to_string(b + 1), strip.transform(), "",
                                       {-125.0f * static_cast<float>(levels - 1) + 250.0f * static_cast<float>(b), 0},
                                       {200, 100}, {});
        auto* handler = button.gameObject().AddComponent<LevelButtonUIHandler>();
        handler->levelButton = &button;
        handler->levelImage = button.gameObject().GetComponent<engine::ui::Image>();
        // Taken before the status label is made, so the search cannot return that label in place
        // of the caption.
        handler->levelName = button.gameObject().GetComponentInChildren<engine::ui::Text>(true);
        handler->levelStatus = &kit::MakeLabel("Status", button.transform(), "", {0, -30}, {190, 30}, 18);
        GameObject& marker = kit::MakePanel("FirstChild", button.transform(), {1, 1, 1, 0.15f}, false).gameObject();
        handler->firstChild = &marker;
        auto& cross = kit::MakePanel("CrossHair", kit::MakeRect("Cross", button.transform(), {70, 30}, {24, 24})
                                                      .transform(), {1, 1, 1, 1});
        handler->crossHair = cross.gameObject().AddComponent<engine::LoopTween>();
        handler->missionUiHandler = list;
        // A button without a matching entry keeps its default levelData: with 7 buttons and 5
        // entries, the indices 5 and 6 are skipped. The same holds for the whole list when there
        // is no DataManager.
        if (data && b < static_cast<int>(data->allStaticData.Levels(subMode).size()))
            handler->levelData = data->allStaticData.Levels(subMode)[b];
        // Buttons are appended in level order, so a position in this vector is the zero-based
        // level index, while the object's name counts from one.
        list->buttonUIHanadler.emplace_back(handler);
    }
    // The detail labels are created empty and handed to the list handler, as they describe
    // whichever mission is chosen.
    list->levelName = &kit::MakeLabel("LevelName", screen.transform(), "", {-300, -40}, {500, 40}, 28);
    list->levelHeading = &kit::MakeLabel("Heading", screen.transform(), "", {-300, -90}, {500, 40}, 24);
    list->levelDescription = &kit::MakeLabel("Description", screen.transform(), "", {-300, -150}, {560, 80}, 20);
    list->targetDescription = &kit::MakeLabel("Target", screen.transform(), "", {-300, -220}, {560, 40}, 20);
    list->selectedGunName = &kit::MakeLabel("GunName", screen.transform(), "", {330, -40}, {300, 40}, 26);
    list->gunImage = &kit::MakePanel("GunImage", kit::MakeRect("Gun", screen.transform(), {330, -150}, {280, 140})
                                                     .transform(), {1, 1, 1, 1});
    // PLAY calls the menu without saying which mission was picked, so the choice has to be
    // recorded before the click.
    list->playButton = &Button(screen.transform(), "PLAY", "PLAY", {420, -280},
                               Call(&menu, [](MainMenu& m) { m.StartGameMissionSelection(); }))
                            .gameObject();
    // Capturing the reference parameter by reference binds the lambda to the screen object itself,
    // not to this function's frame. It stays valid after the return for as long as the screen
    // exists.
    Button(screen.transform(), "Back", "BACK", {-520, 300},
           Call(&menu, [&screen](MainMenu& m) { m.BackStack(&screen); }), {160, 50});
    return *list;
}

// Builds one gun for the turntable out of boxes and fills a ShopGunEntity with its parts. The
// store and the upgrade screen share the resulting entity.
ShopGunEntity& Preview(engine::Transform& turntable, int gun, const GunsData& data) {
    GameObject* root = GameObject::Create("Gun" + std::to_string(gun), &turntable);
    // Switched off before anything is attached, and left off, so the fields below are filled on an
    // inactive object and no gun shows until something activates one.
    root->SetActive(false);
    auto* entity = root->AddComponent<ShopGunEntity>();
    entity->data = data;
    entity->gun = root->AddComponent<RotateAroundGun>();
    // Later guns are longer, which tells the previews apart: gun 0 is 1.0 long and gun 5 is 1.6.
    const float length = 1.0f + 0.12f * static_cast<float>(gun);
    GameObject* body = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Body", &root->transform());
    body->transform().SetLocalScale({length, 0.12f, 0.08f});
    auto part = [&](const char* name, engine::Vector3 at, engine::Vector3 size) {
        GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, &root->transform());
        go->transform().SetLocalPosition(at);
        go->transform().SetLocalScale(size);
        return go;
    };
    entity->scopeObject = part("Scope", {0.05f, 0.12f, 0}, {0.35f, 0.07f, 0.07f});
    // Follows the body's length so the muzzle meets its end: half the length plus half the
    // muzzle's own 0.16. For gun 0 the centre is at 0.58 and the part spans 0.5 to 0.66. The other
    // parts have fixed positions.
    entity->muzzleObject = part("Muzzle", {length * 0.5f + 0.08f, 0, 0}, {0.16f, 0.06f, 0.06f});
    entity->magzineObject = part("Magazine", {0.1f, -0.14f, 0}, {0.1f, 0.18f, 0.06f});
    entity->ammoMesh = part("Ammo", {-0.2f, -0.12f, 0}, {0.05f, 0.05f, 0.05f});
    entity->Bullet = part("Bullet", {0, -0.35f, 0}, {0.04f, 0.12f, 0.04f});
    // The loose bullet is switched off by itself, so activating the gun's root does not reveal it.
    entity->Bullet->SetActive(false);
    // Scope, muzzle, magazine and ammo are handed over twice, as object and as transform;
    // replacing a part means setting both fields.
    entity->scope = &entity->scopeObject->transform();
    entity->muzzle = &entity->muzzleObject->transform();
    entity->magzine = &entity->magzineObject->transform();
    entity->ammo = &entity->ammoMesh->transform();
    return *entity;
}

// Builds the whole front end in dependency order. The previews come first because two screens list
// them, the orbit script before the upgrade screen that takes it, and the MainMenu component
// before the buttons that call it. Each finished screen is then stored in its MainMenu field.
void BuildFrontEnd(GameObject& root) {
    DataManager* data = DataManager::Instance();
    // Loads the static data from its source when no DataManager exists yet, and is an empty
    // container otherwise. It must be a named local at this level because guns may refer into it
    // until the function ends. It covers the gun data; MissionList asks the DataManager itself.
    const GameStaticDataContainer fallback = data ? GameStaticDataContainer{} : GameStaticDataContainer::Load();
    const auto& guns = data ? data->allStaticData.gunData : fallback.gunData;

    // The store's stage: a turntable with a preview per gun, the orbit camera and a light.
    GameObject* stage = GameObject::Create("GunStage", &root.transform());
    stage->transform().SetPosition({0, 0, 6});
    GameObject* light = GameObject::Create("Light", &root.transform());
    light->transform().SetEulerAngles({40, -30, 0});
    light->AddComponent<engine::Light>();
    GameObject* cameraGo = GameObject::Create("MenuCamera", &root.transform());
    // The stage stands at z = 6 and the camera at 3.5, a gap of 2.5 that agrees with the orbit
    // distance set below. Moving the stage or the camera means adjusting that number too.
    cameraGo->transform().SetPosition({0, 0.3f, 3.5f});
    cameraGo->AddComponent<engine::Camera>();
    auto* orbit = cameraGo->AddComponent<MouseOrbitScript>();
    orbit->target = &stage->transform();
    orbit->distance = 2.5f;
    std::vector<ShopGunEntity*> previews;
    // Previews are pushed in data order, so index g means the same gun here, in the gun data and
    // on the store's buttons.
    for (int g = 0; g < static_cast<int>(guns.size()); ++g) previews.push_back(&Preview(stage->transform(), g, guns[g]));

    engine::Transform& canvas = kit::MakeCanvas("SniperCanvas", 5);
    // The canvas is created on its own and then moved under the root, so that it belongs to the
    // prefab and goes away with it.
    canvas.SetParent(&root.transform());
    auto* menu = root.AddComponent<MainMenu>();

    GameObject& main = Screen(canvas, "MainMenu", "SNIPER");
    Button(main.transform(), "PlayButton", "PLAY", {0, 80}, Call(menu, [](MainMenu& m) { m.ShowModeSelection(); }));
    Button(main.transform(), "StoreButton", "GUN STORE", {0, 0}, Call(menu, [](MainMenu& m) { m.ShowStoreSelection(); }));
    Button(main.transform(), "SettingsButton", "SETTINGS", {0, -80},
           Call(menu, [](MainMenu& m) { m.ShowSetttingScreen(); }));
    Button(main.transform(), "CoinsButton", "GET COINS", {0, -160}, Call(menu, [](MainMenu& m) { m.ShowCoinsCounter(); }));
    Button(main.transform(), "RateButton", "RATE US", {-420, -300}, Call(menu, [](MainMenu& m) { m.RateUS(); }), {180, 50});
    Button(main.transform(), "MoreButton", "MORE GAMES", {0, -300}, Call(menu, [](MainMenu& m) { m.MoreAppsLinks(); }),
           {180, 50});
    Button(main.transform(), "PrivacyButton", "PRIVACY", {420, -300},
           Call(menu, [](MainMenu& m) { m.PrivacrPolicyLink(); }), {180, 50});
    menu->mainMenu = &main;

    // The sub-mode chooser with its tiles and announcements.
    GameObject& modes = Screen(canvas, "ModeSelection", "CHOOSE A MODE");
    auto* chooser = modes.AddComponent<ModeSelectionHandler>();
    // The position in this array is the mode number used for the tile, the click handler and the
    // mission list, and the names also title the mission screens.
    const char* modeNames[] = {"DOWNTOWN", "AIRPORT", "ZOMBIE", "SPECIAL"};
    for (int m = 0; m < 4; ++m) {
        // The tiles stand at x = -420, -140, 140 and 420. The lambda copies m, since the loop
        // variable is gone by the time a tile is clicked.
        auto& tile = kit::MakeButton("Mode" + std::to_string(m), modes.transform(), modeNames[m],
                                     {-420.0f + 280.0f * static_cast<float>(m), 60}, {240, 200},
                                     Call(chooser, [m](ModeSelectionHandler& h) { h.OnClick(m); }));
        auto* ui = tile.gameObject().AddComponent<ModeUIHandler>();
        ui->modeNumber = m;
        ui->selectionHandler = chooser;
        ui->selectedImage = &kit::MakePanel("Selected", tile.transform(), {1, 0.8f, 0.2f, 0.3f}, false).gameObject();
        ui->lockImage = &kit::MakePanel("Lock", tile.transform(), {0, 0, 0, 0.6f}, false).gameObject();
        // Made a child of the lock overlay so that it shows and hides with it.
        ui->lockText = &kit::MakeLabel("LockText", ui->lockImage->transform(), "LOCKED", {0, 0}, {200, 40}, 24);
        chooser->allModes.emplace_back(&tile.gameObject());
    }
    // The call carries no mode number, so the menu has to learn the chosen mode from state kept
    // elsewhere.
    chooser->nextButton = &Button(modes.transform(), "Next", "NEXT", {420, -280},
                                  Call(menu, [](MainMenu& m) { m.ShowLevelection(); }))
                               .gameObject();
    Button(modes.transform(), "Back", "BACK", {-520, 300}, Call(menu, [&modes](MainMenu& m) { m.BackStack(&modes); }),
           {160, 50});
    // Makes a message panel that closes itself: OK deactivates that panel and tells neither the
    // chooser nor the menu. The lambda captures by reference but is used within this function
    // alone.
    auto announce = [&](const char* name, const char* line) {
        auto& panel = kit::MakePanel(name, modes.transform(), {0, 0, 0, 0.85f}, false);
        kit::MakeLabel("Text", panel.transform(), line, {0, 40}, {800, 60}, 34);
        kit::MakeButton("Ok", panel.transform(), "OK", {0, -80}, {200, 60},
                        Call(&panel.gameObject(), [](GameObject& g) { g.SetActive(false); }));
        return &panel.gameObject();
    };
    // Modes 1 to 3 each get an announcement; mode 0 has none.
    chooser->congrats = announce("Congrats", "AIRPORT IS OPEN");
    chooser->congratsZombie = announce("CongratsZombie", "ZOMBIE MODE IS OPEN");
    chooser->congratsSpecial = announce("CongratsSpecial", "SPECIAL MODE IS OPEN");
    menu->modeSelection = &modes;

    // Both arrays run parallel to modeNames, so a new mode needs an entry in each, a larger lists
    // array and a MainMenu field.
    const int counts[] = {20, 7, 5, 5};
    const char* listNames[] = {"LevelSelection", "LevelSelectionAirport", "LevelSelectionZombie",
                               "LevelSelectionSpecialMode"};
    GameObject* lists[4];
    for (int m = 0; m < 4; ++m) {
        lists[m] = &Screen(canvas, listNames[m], std::string(modeNames[m]) + " MISSIONS");
        // The index m is passed as the sub-mode, which ties each screen to its level data; the
        // returned handler is not needed here.
        MissionList(*lists[m], *menu, m, counts[m]);
    }
    menu->levelSelection = lists[0];
    menu->levelSelectionAirport = lists[1];
    menu->levelSelectionZombie = lists[2];
    menu->levelSelectionSpecialMode = lists[3];

    // The gun store: stat bars, the selection strip, buy, upgrade and next.
    auto& store = kit::MakeGroup("StoreSelection", canvas, false);
    kit::MakeLabel("Title", store.transform(), "GUN STORE", {0, 300}, {600, 60}, 40);
    auto* shop = store.AddComponent<StoreSelection>();
    auto bars = Bars(store.transform());
    // Relies on the order in which Bars creates them: index 3 is the magazine bar and index 4 the
    // reload bar.
    shop->damage = bars[0], shop->maxZoom = bars[1], shop->stability = bars[2], shop->magzieSize = bars[3];
    shop->reload = bars[4], shop->range = bars[5];
    shop->gunName = &kit::MakeLabel("GunName", store.transform(), "", {0, 230}, {500, 50}, 32);
    for (auto* p : previews) shop->guns.emplace_back(p);
    // Room for seven buttons at a pitch of 306, or 2142 in all. The pitch is repeated in the
    // button loop below and is made up of a 280 wide button and a gap of 26.
    auto& strip = kit::MakeRect("ScrollView", store.transform(), {0, -200}, {306.0f * 7, 90});
    shop->scrollView = &strip.transform();
    shop->selected.name = "gun_button_selected";
    shop->normal.name = "gun_button";
    for (int g = 0; g < static_cast<int>(guns.size()); ++g) {
        // The g-th button selects gun g, and the index is copied into the lambda for the same
        // reason as on the mode tiles.
        auto& b = kit::MakeButton("GunButton" + std::to_string(g), strip.transform(), guns[g].GunName,
                                  {306.0f * static_cast<float>(g), 0}, {280, 80},
                                  Call(shop, [g](StoreSelection& s) { s.OnGunSelectionButtonClick(g); }));
        auto* lock = b.gameObject().AddComponent<GunSelectionButtonHandler>();
        lock->lockImage = &kit::MakePanel("Lock", b.transform(), {0, 0, 0, 0.55f}, false).gameObject();
        // Keeps each button's Image in the same order as shop->guns, so one index serves both
        // lists.
        shop->allButtons.emplace_back(b.gameObject().GetComponent<engine::ui::Image>());
    }
    Button(store.transform(), "BackGun", "<", {-560, 0}, Call(shop, [](StoreSelection& s) { s.BackButton(); }), {70, 70});
    Button(store.transform(), "NextGun", ">", {560, 0}, Call(shop, [](StoreSelection& s) { s.NextButton(); }), {70, 70});
    auto& buy = Button(store.transform(), "BuyWithCoins", "", {420, -290},
                       Call(shop, [](StoreSelection& s) { s.PurchaseWithCoins(); }));
    shop->buyWithCoins = &buy.gameObject();
    shop->updateButton = &Button(store.transform(), "Upgrade", "UPGRADE", {150, -290},
                                 Call(menu, [](MainMenu& m) { m.ShowGunUpgrade(); }))
                              .gameObject();
    // Shares its position and size with the buy button, so the two cover each other if both are
    // active; the shop holds both objects in order to switch between them.
    shop->nextButton = &Button(store.transform(), "Next", "NEXT", {420, -290},
                               Call(menu, [](MainMenu& m) { m.ShowModeSelection(); }))
                            .gameObject();
    Button(store.transform(), "Back", "BACK", {-520, 300}, Call(menu, [&store](MainMenu& m) { m.BackStack(&store); }),
           {160, 50});
    menu->storeSelection = &store;

    // The upgrade screen: four tabs, the offer, the confirmation and the not-enough-coins panel.
    auto& up = kit::MakeGroup("GunUpgrade", canvas, false);
    kit::MakeLabel("Title", up.transform(), "UPGRADES", {0, 300}, {600, 60}, 40);
    auto* upgrade = up.AddComponent<GunsUpgrade>();
    auto upBars = Bars(up.transform());
    // The same index order as in the store, written out a second time because the upgrade screen
    // has bars of its own.
    upgrade->damage = upBars[0], upgrade->maxZoom = upBars[1], upgrade->stability = upBars[2];
    upgrade->magzieSize = upBars[3], upgrade->reload = upBars[4], upgrade->range = upBars[5];
    upgrade->gunName = &kit::MakeLabel("GunName", up.transform(), "", {0, 230}, {500, 50}, 32);
    // These are the store's preview objects, not copies, so what one screen changes on a gun is
    // there when the other shows it.
    for (auto* p : previews) upgrade->guns.emplace_back(p);
    // The orbit script of the menu camera, so the upgrade screen acts on the camera that views the
    // turntable.
    upgrade->mouseOrbit = orbit;
    upgrade->selectedSprite.name = "tab_selected";
    upgrade->normalSprite.name = "tab";
    // Builds a tab from a member function pointer, which is copied into the click handler. It
    // returns the button's Image rather than the button, because that is what the upgrade screen
    // keeps for each tab.
    auto tab = [&](const char* name, float x, void (GunsUpgrade::*open)()) {
        auto& b = Button(up.transform(), name, name, {x, -200}, Call(upgrade, [open](GunsUpgrade& u) { (u.*open)(); }),
                         {200, 60});
        return b.gameObject().GetComponent<engine::ui::Image>();
    };
    // Four tabs of 200 at a pitch of 220, centred on the screen. Each image must go to the field
    // that matches the function its tab opens.
    upgrade->scopeImage = tab("SCOPE", -330, &GunsUpgrade::SetTargetScope);
    upgrade->ammoImage = tab("AMMO", -110, &GunsUpgrade::ShowAmmo);
    upgrade->muzzleImage = tab("MUZZLE", 110, &GunsUpgrade::SetTargetMuzzle);
    upgrade->magzineImage = tab("MAGAZINE", 330, &GunsUpgrade::SetTargetMagzine);
    upgrade->buyWithCoins =
        &Button(up.transform(), "BuyWithCoins", "", {420, -290}, Call(upgrade, [](GunsUpgrade& u) { u.BuyWithCoins(); }))
             .gameObject();
    // Neither Yes nor No hides this dialog here; both hand over to GunsUpgrade, which receives the
    // dialog object below.
    auto& confirm = kit::MakePanel("ConfirmDialog", up.transform(), {0, 0, 0, 0.85f}, false);
    kit::MakeLabel("Text", confirm.transform(), "BUY THIS UPGRADE?", {0, 60}, {700, 60}, 32);
    Button(confirm.transform(), "Yes", "YES", {-140, -60}, Call(upgrade, [](GunsUpgrade& u) { u.OnYesClick(); }));
    Button(confirm.transform(), "No", "NO", {140, -60}, Call(upgrade, [](GunsUpgrade& u) { u.OnNoClick(); }));
    upgrade->confirmDialouge = &confirm.gameObject();
    auto& poor = kit::MakePanel("GetItNow", up.transform(), {0, 0, 0, 0.85f}, false);
    kit::MakeLabel("Text", poor.transform(), "NOT ENOUGH COINS", {0, 60}, {700, 60}, 32);
    // Unlike the confirmation, this panel closes itself and GunsUpgrade is not told.
    kit::MakeButton("Ok", poor.transform(), "OK", {0, -60}, {200, 60},
                    Call(&poor.gameObject(), [](GameObject& g) { g.SetActive(false); }));
    upgrade->getItNow = &poor.gameObject();
    Button(up.transform(), "Back", "BACK", {-520, 300}, Call(menu, [&up](MainMenu& m) { m.BackStack(&up); }), {160, 50});
    menu->gunUpgrade = &up;

    GameObject& settings = Screen(canvas, "Settings", "SETTINGS");
    kit::MakeLabel("SoundLabel", settings.transform(), "Sound", {-200, 40}, {200, 40}, 28);
    auto& sliderRect = kit::MakeRect("SoundSlider", settings.transform(), {100, 40}, {300, 30});
    auto* slider = sliderRect.gameObject().AddComponent<engine::ui::Slider>();
    // The listener holds a Ref and tests it, so a slider change that arrives after the menu is
    // gone does nothing.
    slider->onValueChanged.AddListener([m = engine::Ref<MainMenu>(menu)](float v) {
        if (m) m->SoundSliderValueChange(v);
    });
    menu->soundSliderValue = slider;
    Button(settings.transform(), "Back", "BACK", {-520, 300},
           Call(menu, [&settings](MainMenu& m) { m.BackStack(&settings); }), {160, 50});
    menu->settingScreen = &settings;

    GameObject& coinsScreen = Screen(canvas, "CoinsCounter", "FREE COINS");
    // The 500 is caption text; the amount paid is decided in FreeCash, so the two have to be kept
    // in step by hand.
    Button(coinsScreen.transform(), "FreeCash", "WATCH FOR 500", {0, 0}, Call(menu, [](MainMenu& m) { m.FreeCash(); }),
           {320, 70});
    // Goes straight to the main menu, where the other Back buttons go through BackStack.
    Button(coinsScreen.transform(), "Back", "BACK", {-520, 300}, Call(menu, [](MainMenu& m) { m.ShowMainMenu(); }),
           {160, 50});
    menu->coinsCounter = &coinsScreen;

    auto& offer = kit::MakePanel("LimitedOffer", canvas, {0, 0, 0, 0.9f}, false);
    kit::MakeLabel("Text", offer.transform(), "TRY A NEW GUN FOR THIS MISSION?", {0, 80}, {900, 60}, 32);
    // Accepting runs the trial first and then the same handler as NO THANKS, so both buttons leave
    // the offer by one path.
    Button(offer.transform(), "TryGun", "TRY IT", {-160, -60}, Call(menu, [](MainMenu& m) {
               m.TryNewGun();
               m.OfferNoThanksButtonClick();
           }));
    Button(offer.transform(), "NoThanks", "NO THANKS", {160, -60},
           Call(menu, [](MainMenu& m) { m.OfferNoThanksButtonClick(); }));
    menu->limitedOffer = &offer.gameObject();

    auto& welcome = kit::MakePanel("Welcome", canvas, {0, 0, 0, 0.9f}, false);
    auto* gift = welcome.gameObject().AddComponent<WelcomeUser>();
    gift->textMeshUGUI = &kit::MakeLabel("Text", welcome.transform(), "", {0, 80}, {1000, 60}, 28);
    gift->coins.emplace_back(&kit::MakePanel("CoinBurst", welcome.transform(), {1, 0.85f, 0.2f, 0.3f}, false).gameObject());
    // The reward is claimed while the panel is still active, and the panel is hidden afterwards;
    // swapping the two would run GetReward on an inactive object.
    Button(welcome.transform(), "Claim", "CLAIM", {0, -80}, Call(gift, [](WelcomeUser& w) {
               w.GetReward();
               w.gameObject().SetActive(false);
           }));
    menu->welcome = &welcome.gameObject();

    auto& loading = kit::MakePanel("Loading", canvas, {0, 0, 0, 1}, false);
    menu->text = &kit::MakeLabel("Tip", loading.transform(), "", {0, 60}, {1000, 50}, 28);
    menu->val = &kit::MakeLabel("Percent", loading.transform(), "0", {0, -40}, {200, 40}, 28);
    auto& progress = kit::MakePanel("Progress", kit::MakeRect("Bar", loading.transform(), {0, -100}, {600, 20}).transform(),
                                    {0.95f, 0.75f, 0.2f, 1});
    progress.type = engine::ui::ImageType::Filled;
    progress.fillMethod = engine::ui::FillMethod::Horizontal;
    // Starts empty to agree with the "0" in the percent label; the menu holds both and has to move
    // them together.
    progress.SetFillAmount(0.0f);
    menu->img = &progress;
    menu->stringToShow = {"TIP: HOLD YOUR BREATH TO STEADY THE SCOPE", "TIP: HEAD SHOTS EARN MORE COINS",
                          "TIP: ALERTED ENEMIES MAY RUN OR FIRE BACK"};
    menu->loadingScreen = &loading.gameObject();

    // The balance hangs on the canvas rather than on a screen, so switching screens does not hide
    // it. The field is a list, so further coin labels can be added in the same way.
    menu->coins.emplace_back(&kit::MakeLabel("Coins", canvas, "0", {540, 320}, {200, 40}, 28));
}

const bool frontEnd = ContentRegistry::AddPrefab({"SniperFrontEnd", BuildFrontEnd});

}  // namespace
}  // namespace content

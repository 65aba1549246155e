// "MenuCanvas", the main menu's screens: the main panel, character and bike selection, the quit dialog, and the
// permanent panels (coins display, mode selection, the career level list and the loading screen with
// tips), with the menu's panel switcher.
//
// Object paths the scripts and tests tap (all under "MenuCanvas"):
//   Panels/MainMenuPanel/{PlayButton, ShopButton, CharacterButton, RateButton, MoreGamesButton, PrivacyButton,
//     QuitButton}, Panels/CharacterSelectionPanel/{NextButton, BackButton},
//   Panels/BikeSelectionPanel/{NextButton, BackButton}, Panels/QuitPanel/{YesButton, NoButton},
//   PermanentUI/ModeSelection/{FreePlayButton, CareerButton, ZombieButton, StartButton, BackButton},
//   PermanentUI/LevelSelection/{Viewport/Content/Level1..LevelN, PlayButton, BackButton}.
// The shop's screen is under "TaviroShop" (content/shop/ShopPrefab.cpp).
#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/DisableLoading.h"
#include "core/HudPanelHandler.h"
#include "core/LevelUIPanel.h"
#include "core/LoadingTips.h"
#include "core/LoadingTipsData.h"
#include "core/MainMenuPanelHandler.h"
#include "core/MainMenuUIHandler.h"
#include "core/MakeButtonuninteractableOnClick.h"
#include "core/ModeSelectionUI.h"
#include "core/PermenentUIPanelHandler.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::core {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

namespace {

// Sets how many level buttons are built. With 5 the objects are Level1 to Level5, while their
// callbacks pass the indices 0 to 4.
constexpr int kCareerLevels = 5;

// The menu's pictures live in assets/menus.
Sprite Named(const char* name) { return Sprite{std::string("menus/") + name, "", {100.0f, 100.0f}}; }

// A button whose picture is a sprite, shown untinted.
void UseSprite(Button& button, const Sprite& sprite) {
    // The button must already carry an Image. White replaces the button's colour because the tint
    // multiplies the picture, and white leaves it unchanged.
    auto* image = button.gameObject().GetComponent<Image>();
    image->sprite = sprite;
    image->color = Color::white;
}

Text& Title(Transform& parent, const std::string& text) {
    Text& title = MakeLabel("Title", parent, text, {0, 250}, {1000, 90}, 54);
    title.color = colors::kAccent;
    return title;
}

// Returns the panel and hands its handler back through the reference parameter. The caller needs
// that handler afterwards for the button bar and for the quit dialog, so this panel has to be
// built before the quit panel.
GameObject& BuildMainPanel(Transform& panels, MainMenuUIHandler& menu, MainMenuPanelHandler*& handler) {
    // The panel is fully transparent and ignores taps: it groups the buttons and lets the menu
    // background show through.
    Image& panel = MakePanel("MainMenuPanel", panels, Color(0, 0, 0, 0));
    panel.raycastTarget = false;
    Transform& t = panel.transform();
    Title(t, "ROOFTOP");
    MakeLabel("Subtitle", t, "Swing, climb and fly over the city", {0, 190}, {900, 50}, 26);
    // The numbers given to buttonPressed are a contract with the menu handler: 0 play, 1 shop, 2
    // heroes, 4 rate and 5 more games. No button here sends 3. The bike screen's Next button also
    // sends 0, so changing what 0 does affects both.
    MakeButton("PlayButton", t, "PLAY", {0, 60}, {360, 90}, Call(&menu, [](auto& m) { m.buttonPressed(0); }));
    MakeButton("ShopButton", t, "SHOP", {-200, -60}, {300, 70}, Call(&menu, [](auto& m) { m.buttonPressed(1); }));
    MakeButton("CharacterButton", t, "HEROES", {200, -60}, {300, 70},
               Call(&menu, [](auto& m) { m.buttonPressed(2); }));
    // Four buttons 240 wide stand 280 apart, which leaves gaps of 40. They reach from -540 to 540
    // and so fit the bar's 1200.
    RectTransform& bar = MakeRect("BottomBar", t, {0, -250}, {1200, 80});
    MakeButton("RateButton", bar, "RATE US", {-420, 0}, {240, 60}, Call(&menu, [](auto& m) { m.buttonPressed(4); }));
    MakeButton("MoreGamesButton", bar, "MORE GAMES", {-140, 0}, {240, 60},
               Call(&menu, [](auto& m) { m.buttonPressed(5); }));
    MakeButton("PrivacyButton", bar, "PRIVACY", {140, 0}, {240, 60}, Call(&menu, [](auto& m) { m.P_Policy(); }));
    // Quit asks for a panel by type instead of sending a button number, since it just opens the
    // dialog.
    MakeButton("QuitButton", bar, "QUIT", {420, 0}, {240, 60},
               Call(&menu, [](auto& m) { m.openPanel(PanelType::Quit); }));
    // The bar starts hidden. Both the panel handler and the menu handler get a pointer to this
    // same object, so either can switch it and neither has a copy of its own.
    bar.gameObject().SetActive(false);
    handler = panel.gameObject().AddComponent<MainMenuPanelHandler>();
    handler->bottomButtonBar = &bar.gameObject();
    return panel.gameObject();
}

// Shared by the hero and bike screens, which differ in their texts, in what Next does and in the
// list that receives the cards. That list belongs to the menu handler and is appended to, not
// replaced, so a card's index is its build order.
GameObject& BuildSelectionPanel(Transform& panels, MainMenuUIHandler& menu, const char* name, const char* title,
                                const char* cardPrefix, std::function<void()> next,
                                std::vector<Ref<GameObject>>& cards) {
    Image& panel = MakePanel(name, panels, colors::kPanel);
    Transform& t = panel.transform();
    Title(t, title);
    for (int i = 0; i < 3; ++i) {
        // The cards stand at x -300, 0 and 300; at 240 wide they leave gaps of 60. Object names
        // and captions count from 1, while the list counts from 0: Card1 is entry 0.
        RectTransform& card = MakeRect("Card" + std::to_string(i + 1), t, {-300.0f + 300.0f * i, 20}, {240, 300});
        card.gameObject().AddComponent<Image>()->color = Color(0.2f, 0.22f, 0.3f, 1.0f);
        MakeLabel("Name", card, cardPrefix + std::to_string(i + 1), {0, -110}, {240, 50}, 24);
        cards.emplace_back(&card.gameObject());
    }
    MakeButton("NextButton", t, "NEXT", {420, -260}, {260, 70}, std::move(next));
    MakeButton("BackButton", t, "BACK", {-420, -260}, {260, 70}, Call(&menu, [](auto& m) { m.navigateBack(); }));
    return panel.gameObject();
}

// Yes goes to the main panel's handler, No to the menu handler. The handler must therefore be the
// one BuildMainPanel filled in, not the null pointer the caller starts with.
GameObject& BuildQuitPanel(Transform& panels, MainMenuUIHandler& menu, MainMenuPanelHandler* handler) {
    Image& panel = MakePanel("QuitPanel", panels, Color(0, 0, 0, 0.8f));
    Transform& t = panel.transform();
    MakeLabel("Question", t, "Leave the city?", {0, 80}, {800, 80}, 44);
    MakeButton("YesButton", t, "YES", {-160, -40}, {260, 80}, Call(handler, [](auto& h) { h.ExitGame(); }));
    MakeButton("NoButton", t, "NO", {160, -40}, {260, 80},
               Call(&menu, [](auto& m) { m.openPanel(PanelType::MainMenu); }));
    return panel.gameObject();
}

// Returns the component, from which the caller takes the object for the permanent panel. The
// object is left inactive, so the screen stays hidden until something activates it.
ModeSelectionUI& BuildModeSelection(Transform& permanent, MainMenuUIHandler& menu) {
    Image& panel = MakePanel("ModeSelection", permanent, colors::kPanel);
    Transform& t = panel.transform();
    Title(t, "SELECT MODE");
    GameObject& go = panel.gameObject();
    go.SetActive(false);  // so the fields are set before it wakes
    auto* modes = go.AddComponent<ModeSelectionUI>();
    modes->normal = Named("mode_normal");
    modes->slected = Named("mode_selected");
    const char* names[] = {"FreePlayButton", "CareerButton", "ZombieButton"};
    const char* captions[] = {"FREE PLAY", "CAREER", "ZOMBIES"};
    // The index is at once the place in the modes list, the value passed on a tap and the column:
    // 0 free play at x -380, 1 career at 0, 2 zombies at 380. Names, captions and list must keep
    // the same order.
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the loop variable is gone by the time the button
        // is tapped.
        Button& b = MakeButton(names[i], t, captions[i], {-380.0f + 380.0f * i, 40}, {320, 200},
                               Call(modes, [i](auto& m) { m.OnModeButtonClick(i); }));
        UseSprite(b, modes->normal);
        modes->modes.emplace_back(&b);
    }
    // Entry 2 is the zombie button, by the order of the names above. Reordering the modes without
    // changing this index would put the locks on another mode.
    Transform& zombie = modes->modes[2]->transform();
    // Two covers lie on the zombie button, each with its own reason for the lock. The first starts
    // shown and the second hidden, so just one text is readable at the start; the mode screen
    // holds both to switch them.
    Image& lock = MakePanel("Lock", zombie, Color(0, 0, 0, 0.6f));
    MakeLabel("Text", lock.transform(), "Unlocks as you play", {0, -60}, {300, 40}, 18);
    Image& lockCareer = MakePanel("LockAfterCareer", zombie, Color(0, 0, 0, 0.6f));
    MakeLabel("Text", lockCareer.transform(), "Finish the career", {0, -60}, {300, 40}, 18);
    lockCareer.gameObject().SetActive(false);
    modes->zombieModeLock = &lock.gameObject();
    modes->zombieModeLockAfterCM = &lockCareer.gameObject();
    Button& start = MakeButton("StartButton", t, "START", {420, -260}, {260, 70}, Call(modes, [](auto& m) { m.StartGame(); }));
    start.gameObject().AddComponent<MakeButtonuninteractableOnClick>();
    MakeButton("BackButton", t, "BACK", {-420, -260}, {260, 70}, Call(&menu, [](auto& m) { m.navigateBack(); }));
    return *modes;
}

// The panel is switched off before the component is added, so that its sprites, content and level
// list are filled in before it wakes. It stays off on return.
LevelUIPanel& BuildLevelList(Transform& permanent, MainMenuUIHandler& menu) {
    Image& panel = MakePanel("LevelSelection", permanent, colors::kPanel);
    Transform& t = panel.transform();
    Title(t, "CAREER");
    GameObject& go = panel.gameObject();
    go.SetActive(false);
    auto* list = go.AddComponent<LevelUIPanel>();
    list->LevelSelectSprite = Named("level_selected");
    list->LevelNormalSprite = Named("level_normal");
    RectTransform& viewport = MakeRect("Viewport", t, {0, 20}, {1200, 320});
    RectTransform& content = MakeRect("Content", viewport, {0, 0}, {0, 0});
    list->contentPanel = &content;
    // Level i sits one spacing step per level right of level 1, which starts at the viewport's centre
    // once the list scrolls to it.
    for (int i = 0; i < kCareerLevels; ++i) {
        // The offset goes by index, not by the number in the name. Index 0 gives plus one spacing,
        // index 1 (the button Level2) gives 0 and index 4 gives minus three spacings, so the sign
        // of the constant decides which way the row runs.
        const float x = -LevelUIPanel::kLevelButtonSpacing * static_cast<float>(i - 1);
        // The name and caption use i + 1, but the tap reports i: the button LEVEL 3 calls
        // LevelButtonPressed(2).
        Button& b = MakeButton("Level" + std::to_string(i + 1), content, "LEVEL " + std::to_string(i + 1), {x, 0},
                               {400, 260}, Call(list, [i](auto& l) { l.LevelButtonPressed(i); }));
        UseSprite(b, list->LevelNormalSprite);
        RectTransform& centre = MakeRect("centre", b.transform(), {0, 0}, {0, 0});
        Image& lock = MakePanel("lock", centre, Color(0.05f, 0.06f, 0.1f, 0.92f));
        // The cover lies over the whole button, so it ignores taps and leaves them to the button
        // beneath. Whether a locked level may be chosen is therefore not decided by this cover.
        lock.raycastTarget = false;
        // Its parent has no size of its own, so the cover is given the button's 400 by 260
        // outright. Change the two sizes together, or the lock will no longer match the button.
        static_cast<RectTransform&>(lock.transform()).SetSizeDelta({400, 260});
        MakeLabel("Text", lock.transform(), "LOCKED", {0, 0}, {300, 50}, 26);
        // The list keeps the button's Image, whose sprite tells a normal level from a selected
        // one. Its order must match the index the button passes.
        list->Levels.emplace_back(b.gameObject().GetComponent<Image>());
    }
    Button& play = MakeButton("PlayButton", t, "PLAY", {420, -260}, {260, 70}, Call(list, [](auto& l) { l.Play(); }));
    // Play starts hidden, and the list keeps the object so that it can be shown later.
    play.gameObject().SetActive(false);
    list->PlayButton = &play.gameObject();
    MakeButton("BackButton", t, "BACK", {-420, -260}, {260, 70}, Call(&menu, [](auto& m) { m.navigateBack(); }));
    return *list;
}

// The screen is inactive before its components are added, so they do not wake during the build
// with their text, filler and tips still unset. It is returned inactive.
GameObject& BuildLoading(Transform& permanent) {
    Image& panel = MakePanel("Loading", permanent, Color(0.02f, 0.03f, 0.06f, 1.0f));
    Transform& t = panel.transform();
    GameObject& go = panel.gameObject();
    go.SetActive(false);
    MakeLabel("Title", t, "LOADING", {0, 80}, {800, 80}, 48).color = colors::kAccent;
    Text& tip = MakeLabel("Tip", t, "", {0, -20}, {1100, 60}, 26);
    RectTransform& bar = MakeRect("Bar", t, {0, -120}, {700, 24});
    bar.gameObject().AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.25f, 1.0f);
    Image& fill = MakePanel("Fill", bar, colors::kAccent);
    // A filled image shows a part of itself according to its fill amount, so progress can be drawn
    // along the bar without resizing the rectangle.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    auto* tips = go.AddComponent<LoadingTips>();
    tips->loadingText = &tip;
    tips->loadingFiller = &fill;
    // The tips are read while the canvas is being built, not when the loading screen opens.
    tips->tips = LoadingTipsData::Load("menus/loading_tips");
    // The career path shows the loading screen before the level list; it clears itself.
    go.AddComponent<DisableLoading>();
    return go;
}

// The order of the steps follows what they need from one another. The menu handler comes first
// because the panels' buttons bind to it; the main panel precedes the quit panel, which uses its
// handler; the permanent panel is wired last, when the screens it refers to exist.
void BuildMenuCanvas(CanvasGroup& root) {
    Transform& canvas = root.transform();
    Image& background = MakePanel("Background", canvas, Color::white);
    background.raycastTarget = false;

    GameObject* handlerGo = GameObject::Create("MainMenuUIHandler", &canvas);
    auto* menu = handlerGo->AddComponent<MainMenuUIHandler>();
    menu->BG = &background;
    // Order matters in this list: main is 0, selection 1 and levels 2.
    menu->bgSprites = {Named("bg_main"), Named("bg_selection"), Named("bg_levels")};
    menu->MainMenuCanvas = canvas.gameObject().GetComponent<Canvas>();

    RectTransform& panels = MakeRect("Panels", canvas, {0, 0}, {0, 0});
    panels.StretchToParent();
    // Null until BuildMainPanel fills it in. The lines after that call dereference it, so they
    // cannot move above it.
    MainMenuPanelHandler* mainHandler = nullptr;
    GameObject& main = BuildMainPanel(panels, *menu, mainHandler);
    menu->mainMenuPanel = mainHandler;
    menu->bottomButtonBar = mainHandler->bottomButtonBar;
    // The hero screen's Next opens the bike screen, and the bike screen's Next sends 0, the same
    // number as the Play button on the main panel.
    GameObject& heroes = BuildSelectionPanel(panels, *menu, "CharacterSelectionPanel", "CHOOSE YOUR HERO", "Hero ",
                                             Call(menu, [](auto& m) { m.openPanel(PanelType::BikeSelection); }),
                                             menu->allCharachtersUI);
    GameObject& bikes = BuildSelectionPanel(panels, *menu, "BikeSelectionPanel", "CHOOSE YOUR BIKE", "Bike ",
                                            Call(menu, [](auto& m) { m.buttonPressed(0); }), menu->allBikes);
    // Quit takes index 6 in the list below. The three null entries before it hold the places of
    // types 3 to 5 and must stay, or Quit would be found under the wrong type.
    GameObject& quit = BuildQuitPanel(panels, *menu, mainHandler);
    // Indexed by panel type; the shop, level list and mode selection live on the permanent panel.
    menu->allPanels = {&main, &heroes, &bikes, nullptr, nullptr, nullptr, &quit};
    // The panels are built active, so the others are hidden here and the menu starts with the main
    // panel alone.
    heroes.SetActive(false);
    bikes.SetActive(false);
    quit.SetActive(false);

    RectTransform& permanentRect = MakeRect("PermanentUI", canvas, {0, 0}, {0, 0});
    permanentRect.StretchToParent();
    GameObject& permanentGo = permanentRect.gameObject();
    // The coins display is a separate prefab placed by name under the permanent panel. It has to
    // carry a HudPanelHandler, which the permanent handler keeps as its hud.
    auto* coins = Place("CoinsDisplay", &permanentRect, "Coins").GetComponent<HudPanelHandler>();
    ModeSelectionUI& modes = BuildModeSelection(permanentRect, *menu);
    LevelUIPanel& levels = BuildLevelList(permanentRect, *menu);
    GameObject& loading = BuildLoading(permanentRect);
    auto* permanent = permanentGo.AddComponent<PermenentUIPanelHandler>();
    permanent->hud = coins;
    // The shop screen is the persistent shop's own (content/shop); the menu's shop button opens it.
    permanent->modeSelection = &modes.gameObject();
    permanent->levelPanel = &levels;
    permanent->loadingScreen = &loading;
    // The quit dialog is known to two owners: it is also an entry in the menu handler's panel
    // list. Both point to one object, so hiding it through either hides it for both.
    permanent->quitPanel = &quit;
}

const bool registered = ContentRegistry::AddPrefab(CanvasPrefab("MenuCanvas", 0, BuildMenuCanvas));

}  // namespace
}  // namespace content::core

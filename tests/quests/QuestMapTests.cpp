// The minimap and the big map: following the player, opening and closing by mode and lesson with the time
// scale, the pan and pinch with their limits, and the map icons' sizes and looks under the zoom.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "city/DriveVehicleScript.h"
#include "core/GameModes.h"
#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/device/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "hero/PlayerManager.h"
#include "quests/CameraZoomPinch.h"
#include "quests/GameUI.h"
#include "quests/MapHandIndication.h"
#include "quests/MapIconSetting.h"
#include "quests/MoveMap.h"
#include "quests/SimpleNonInteractableIcon.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The city's map set-up, built in a scene of the gameplay scene's name.
struct MapScene {
    // These pointers stay null until Build runs during the scene load, so Enter has to come before
    // any use of them. They only point at scene objects and do not own them.
    GlobalGameManager* global = nullptr;
    GameUI* maps = nullptr;
    MoveMap* move = nullptr;
    engine::Camera* mini = nullptr;
    engine::Camera* big = nullptr;
    GameObject* miniPanel = nullptr;
    GameObject* bigPanel = nullptr;
    GameObject* icons = nullptr;
    GameObject* browser = nullptr;
    GameObject* exitButton = nullptr;
    GameObject* store = nullptr;
    engine::ui::CanvasGroup* hud = nullptr;
    GameObject* hero = nullptr;
    GameObject* heroCamera = nullptr;

    void Enter(engine::testing::World& world, CurrentMode mode) {
        // The builder captures this, so the MapScene has to stay alive for as long as the scene
        // may be loaded.
        engine::SceneManager::RegisterScene(TQConstants::GAMEPLAY_SCENE_NAME, [this, mode] { Build(mode); });
        world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
        // One frame lets the new components start before a test looks at them.
        world.StepFrames(1);
    }

    void Build(CurrentMode mode) {
        global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->currentGameMode = mode;
        global->currentQuestMode = mode == CurrentMode::CAREER ? SelectedQuestMode::CAREER : SelectedQuestMode::OPENWORLD;
        auto* ui = GameObject::Create("HUD")->AddComponent<UIManager>();
        store = GameObject::Create("Store");
        ui->storeButton = store;
        GameObject* hudGo = GameObject::Create("GameplayCanvas");
        hud = hudGo->AddComponent<engine::ui::CanvasGroup>();
        // Sits on the same object as the canvas group, because opening the big map must both fade
        // this canvas and stop it from taking touches.
        hudGo->AddComponent<engine::ui::GraphicRaycaster>();
        hero = GameObject::Create("Hero");
        heroCamera = GameObject::Create("HeroCamera");
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->robot = hero;

        GameObject* root = GameObject::Create("Maps");
        // The whole branch stays off while it is put together and is switched on as the last step,
        // so no component under it becomes active with half of its references set.
        root->SetActive(false);
        GameObject* plane = GameObject::Create("MapPlane", &root->transform());
        // The big-map camera is placed at -100, 25 above this plane; the drag test uses that
        // distance to turn a screen point into a map point.
        plane->transform().SetPosition({0, -125, 0});
        // Reaches 1000 to each side, well beyond the pan ranges of 300 and 200, so a press still
        // finds the map with the camera at a limit.
        plane->AddComponent<engine::BoxCollider>()->SetSize({2000, 1, 2000});
        miniPanel = GameObject::Create("MiniMap", &root->transform());
        bigPanel = GameObject::Create("BigMap", &root->transform());
        bigPanel->SetActive(false);
        icons = GameObject::Create("AllIcons", &root->transform());
        browser = GameObject::Create("MapQuestBrowser", &root->transform());
        browser->SetActive(false);
        exitButton = GameObject::Create("Exit", &root->transform());
        exitButton->SetActive(false);
        const auto camera = [&](const char* name, float size) {
            auto* c = GameObject::Create(name, &root->transform())->AddComponent<engine::Camera>();
            c->orthographic = true;
            c->orthographicSize = size;
            // A pitch of 90 points the camera straight down. The yaw of 180 is the base that comes
            // back in the minimap check, where a hero camera at 60 gives 240.
            c->transform().SetEulerAngles({90, 180, 0});
            return c;
        };
        mini = camera("MiniMapCamera", -70);
        // Sizes on this map are negative: -1000 is the farthest view and -200 the closest, so
        // adding a positive step zooms in.
        big = camera("BigMapCamera", -600);
        big->transform().SetLocalPosition({0, -100, 0});
        move = plane->AddComponent<MoveMap>();
        move->bigMap = bigPanel;
        move->bigMapView = big;
        // These limit the camera's local x and z, not the plane, which stays where it is.
        move->horizontalRange = {-300, 300};
        move->verticalRange = {-200, 200};
        // Starts off; opening the big map turns it on and closing turns it off again, so the plane
        // ignores drags while only the minimap shows.
        move->SetEnabled(false);
        maps = root->AddComponent<GameUI>();
        maps->panels = {miniPanel, bigPanel};
        // The icon is given as a name and a function that fills it. The hidden child made here is
        // what GameUI later holds as the player outline, shown only while the big map is open.
        maps->mapUI.playerIcon = {"PlayerIcon", [](GameObject& icon) {
                                      GameObject::Create("Outline", &icon.transform())->SetActive(false);
                                  }};
        maps->mapUI.miniMapView = mini;
        maps->mapUI.bigMapView = big;
        maps->mapUI.mapPlane = &plane->transform();
        maps->mapUI.allIcons = icons;
        maps->mapQuestManager = browser;
        maps->exitBigMapButton = exitButton;
        maps->canvasesToDisable = {hud};
        maps->player = &hero->transform();
        maps->camera = &heroCamera->transform();
        root->SetActive(true);
    }
};

class MapTest : public ::testing::Test, public MapScene {
protected:
    // As a member it is destroyed before the MapScene base, so the scene goes first and the
    // builder's captured object is still there.
    engine::testing::World world;
    // Hides the two-argument version of the base, which is why the call inside has to name
    // MapScene.
    void Enter(CurrentMode mode) { MapScene::Enter(world, mode); }
};

TEST_F(MapTest, TheMinimapAndThePlayerIconFollowThePlayerAndHisCar) {
    Enter(CurrentMode::OPENWORLD);
    maps->camera = &heroCamera->transform();  // the start player came without a camera
    // The hero's yaw of 45 and his camera's yaw of 60 differ on purpose: the icon has to turn with
    // the hero and the minimap with the camera.
    hero->transform().SetPositionAndRotation({30, 2, -40}, engine::Quaternion::Euler(0, 45, 0));
    heroCamera->transform().SetRotation(engine::Quaternion::Euler(0, 60, 0));
    world.StepFrames(1);
    GameObject* icon = GameUI::instPlayerIcon.get();
    ASSERT_TRUE(icon);
    EXPECT_EQ(maps->playerOutline.get(), &icon->transform().GetChild(0)->gameObject());
    EXPECT_NEAR(icon->transform().position().x, 30, 1e-3f);
    // Heights come out in layers above the plane at -125: the icon 5 above it and the minimap
    // camera 10 above, so the icon lies between the camera and the map. The hero's own height of 2
    // does not count.
    EXPECT_NEAR(icon->transform().position().y, -120, 1e-3f);
    EXPECT_NEAR(icon->transform().eulerAngles().y, 45, 0.1f);
    EXPECT_NEAR(mini->transform().position().z, -40, 1e-3f);
    EXPECT_NEAR(mini->transform().position().y, -115, 1e-3f);
    EXPECT_NEAR(mini->transform().eulerAngles().y, 240, 0.1f);

    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({100, 0, 100});
    // The event carries the vehicle's transform, and the minimap follows that until the same event
    // is raised with false.
    DriveVehicleScript::playerInVehicleEvent.Raise(true, &car->transform());
    world.StepFrames(1);
    EXPECT_NEAR(mini->transform().position().x, 100, 1e-3f);
    DriveVehicleScript::playerInVehicleEvent.Raise(false, &car->transform());
    world.StepFrames(1);
    EXPECT_NEAR(mini->transform().position().x, 30, 1e-3f) << "back on the hero";
}

TEST(MapOpenTest, OpeningTheBigMapByModeAndLesson) {
    struct Case {
        const char* name;
        CurrentMode mode;
        bool lessonDone;
        bool iconsWhileOpen, browserWhileOpen, exitWhileOpen;
    };
    // The lesson flag matters only in the open world: the career row has it set and still opens
    // without icons or browser. In each row the exit button shows exactly when the browser does
    // not.
    const Case cases[] = {
        {"career", CurrentMode::CAREER, true, false, false, true},
        {"lesson not done", CurrentMode::OPENWORLD, false, false, false, true},
        {"lesson done", CurrentMode::OPENWORLD, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row marks the lesson done and the second expects it undone, so the table
        // relies on a new world not carrying the flag over.
        engine::testing::World run;
        MapScene t;
        // Set before the scene is loaded, so the map already finds the lesson done when it is
        // built.
        if (c.lessonDone) HelperFunctionsTQ::SetQuestMapTutorialComplete();
        t.Enter(run, c.mode);
        std::vector<bool> announced;
        auto sub = GameUI::bigMapEnabledEvent.Subscribe([&](bool open) { announced.push_back(open); });

        // Takes effect within the call: all the checks below run before a single frame is stepped.
        t.maps->ShowBigMap(true);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(t.bigPanel->activeSelf());
        EXPECT_FALSE(t.miniPanel->activeSelf());
        EXPECT_TRUE(t.big->enabled());
        EXPECT_FALSE(t.mini->enabled());
        EXPECT_TRUE(t.move->enabled());
        EXPECT_EQ(t.hud->alpha(), 0.0f);
        EXPECT_FALSE(t.hud->GetComponent<engine::ui::GraphicRaycaster>()->enabled());
        // A switch for the whole physics engine, not just for the map, so closing has to put it
        // back or other queries in the game would start to hit triggers.
        EXPECT_TRUE(engine::Physics::queriesHitTriggers());
        EXPECT_FALSE(t.store->activeSelf());
        EXPECT_TRUE(t.maps->playerOutline->activeSelf());
        EXPECT_EQ(t.icons->activeSelf(), c.iconsWhileOpen);
        EXPECT_EQ(t.browser->activeSelf(), c.browserWhileOpen);
        EXPECT_EQ(t.exitButton->activeSelf(), c.exitWhileOpen);
        run.StepFrames(3);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "it stays paused while open";

        // Closing undoes the opening piece by piece. The icons are the one part whose state after
        // closing is not checked here.
        t.maps->ShowBigMap(false);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(t.bigPanel->activeSelf());
        EXPECT_TRUE(t.miniPanel->activeSelf());
        EXPECT_EQ(t.hud->alpha(), 1.0f);
        EXPECT_TRUE(t.hud->GetComponent<engine::ui::GraphicRaycaster>()->enabled());
        EXPECT_FALSE(engine::Physics::queriesHitTriggers());
        EXPECT_TRUE(t.store->activeSelf());
        EXPECT_FALSE(t.maps->playerOutline->activeSelf());
        EXPECT_FALSE(t.exitButton->activeSelf());
        EXPECT_FALSE(t.browser->activeSelf());
        EXPECT_EQ(announced, (std::vector<bool>{true, false}));

        // With this flag set the map opens without pausing the game. The map is closed again
        // afterwards so that the row does not end with it open.
        t.maps->dontSetTimeScaleToZero = true;
        t.maps->ShowBigMap(true);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        t.maps->ShowBigMap(false);
    }
}

TEST_F(MapTest, PinchStaysWithinItsLimitsAndTellsTheIconsTheClampedSize) {
    Enter(CurrentMode::OPENWORLD);
    maps->ShowBigMap(true);
    std::vector<std::pair<float, float>> zooms;
    auto sub = MoveMap::zoomingInOutEvent.Subscribe([&](float size, float step) { zooms.emplace_back(size, step); });
    // Fingers spreading by 100 px over a 1/60 s frame: +100 x 10 / 60 toward the closer view.
    move->Pinch({300, 300}, {-50, 0}, {500, 300}, {50, 0}, 1.0f / 60.0f);
    ASSERT_EQ(zooms.size(), 1u);
    // 100 px x 10 / 60 is about 16.67, so the size goes from -600 to about -583.33. The frame time
    // is a factor, which makes the step depend on how long the frame lasted.
    EXPECT_NEAR(zooms[0].second, 100.0f * 10.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(big->orthographicSize, -600.0f + zooms[0].second, 1e-3f);
    move->zoom(5000.0f);
    EXPECT_FLOAT_EQ(big->orthographicSize, -200.0f);
    EXPECT_FLOAT_EQ(zooms.back().first, -200.0f);
    // Listeners get the clamped size but the step as it was asked for, so the second value can be
    // far larger than the change that really took place.
    EXPECT_FLOAT_EQ(zooms.back().second, 5000.0f);
    move->zoom(-5000.0f);
    EXPECT_FLOAT_EQ(big->orthographicSize, -1000.0f);
    EXPECT_FLOAT_EQ(zooms.back().first, -1000.0f);

    maps->MapSize(150.0f);
    // MapSize adds to the current size: -1000 + 150 gives -850.
    EXPECT_FLOAT_EQ(big->orthographicSize, -850.0f);
    // Moves the camera off centre first, so that the reset below has something to undo: x and z go
    // back to 0 while the height stays at -100.
    big->transform().SetLocalPosition({50, -100, 60});
    maps->AdjustBigMapCamForTutorial();
    EXPECT_FLOAT_EQ(big->orthographicSize, -810.0f);
    EXPECT_EQ(big->transform().localPosition(), Vector3(0, -100, 0));
}

// Another zoom of the big-map camera earlier in the frame (the camera's own pinch) may leave the size past a
// limit; while the map is open the plane brings it back within them by the end of its update.
TEST_F(MapTest, ASizeLeftPastALimitComesBackWithinThemWhileTheMapIsOpen) {
    Enter(CurrentMode::OPENWORLD);
    maps->ShowBigMap(true);
    world.StepFrames(1);
    // Each pair is the size left on the camera and the size expected a frame later: nearer than
    // -200 comes back to -200, farther than -1000 comes back to -1000, and a size between the two
    // is left alone.
    const std::pair<float, float> cases[] = {{-150.0f, -200.0f}, {-1300.0f, -1000.0f}, {-500.0f, -500.0f}};
    for (const auto& [left, back] : cases) {
        // Written straight to the camera, past the zoom method and its clamp, so only the plane's
        // own update can correct it.
        big->orthographicSize = left;
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(big->orthographicSize, back) << left;
    }
    // The same size of -150 that was corrected above must now stay, because closing has switched
    // the plane's component off.
    maps->ShowBigMap(false);
    world.StepFrames(1);
    big->orthographicSize = -150.0f;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(big->orthographicSize, -150.0f) << "closed, the plane leaves the camera alone";
}

TEST_F(MapTest, DraggingPansWithinTheRangesButNotWithTwoFingersOrClosed) {
    Enter(CurrentMode::OPENWORLD);
    maps->ShowBigMap(true);
    big->transform().SetLocalPosition({0, -100, 0});
    // A drag whose press landed 500 m east of where the pointer now is moves the camera east, up to the range.
    move->OnMouseDown();
    // The pointer never moves in this test. Shifting the remembered press point by 500 has the
    // same effect, as the pan goes by the difference between the point pressed and the point now
    // under the pointer.
    move->touchStart = move->touchStart + Vector3(500, 0, 0);
    move->OnMouseDrag();
    EXPECT_NEAR(big->transform().localPosition().x, 300.0f, 1e-3f) << "clamped to the horizontal range";
    EXPECT_NEAR(big->transform().localPosition().y, -100.0f, 1e-3f);
    // A new press takes the point again from where the camera now stands, so the second drag has
    // only its z shift and leaves x at its limit.
    move->OnMouseDown();
    move->touchStart = move->touchStart + Vector3(0, 0, -900);
    move->OnMouseDrag();
    EXPECT_NEAR(big->transform().localPosition().z, -200.0f, 1e-3f) << "clamped to the vertical range";
    // The camera is now at (300, -100, -200), with both axes at a limit. The blocked drag below
    // pulls west, away from the x limit, so the clamp cannot hide a pan that got through.
    const Vector3 before = big->transform().localPosition();

    move->twoFingersTouching = true;
    move->OnMouseDown();
    move->touchStart = move->touchStart + Vector3(-400, 0, 0);
    move->OnMouseDrag();
    EXPECT_EQ(big->transform().localPosition(), before) << "two fingers pinch, they do not pan";
    // Cleared so that the closed panel is the only thing left to stop the drag. The press point is
    // still shifted, so a pan would show.
    move->twoFingersTouching = false;
    bigPanel->SetActive(false);
    move->OnMouseDrag();
    EXPECT_EQ(big->transform().localPosition(), before) << "no pan with the big map closed";
}

// The same pan from real pointer input: the engine routes the press and drag to the plane's collider, and the
// map point grabbed stays under the pointer as it moves.
TEST_F(MapTest, APressAndDragOnThePlaneReachItThroughTheEnginesRouting) {
    Enter(CurrentMode::OPENWORLD);
    maps->ShowBigMap(true);
    big->transform().SetLocalPosition({0, -100, 0});
    world.StepFrames(1);
    // The middle of the screen looks straight down on the camera's own position, so the press is
    // sure to land on the plane.
    const engine::Vector2 start{static_cast<float>(engine::Screen::width()) * 0.5f,
                                static_cast<float>(engine::Screen::height()) * 0.5f};
    const engine::Vector2 moved = start + engine::Vector2(60, -30);
    engine::InputInjector::MoveMouse(start);
    engine::InputInjector::PressMouse();
    // The press needs a frame of its own: the grabbed point has to be stored before the pointer
    // moves.
    world.StepFrames(1);
    const Vector3 grabbed = move->touchStart;
    EXPECT_NEAR(grabbed.y, -125.0f, 1e-3f) << "the press found the plane";
    engine::InputInjector::MoveMouse(moved);
    world.StepFrames(1);
    // The depth of 25 is the distance from the camera at -100 down to the plane at -125, so the
    // result lies on the map itself and can be compared with the grabbed point.
    const Vector3 under = big->ScreenToWorldPoint({moved.x, moved.y, 25.0f});
    // Adding the absolute values of both axes shows that the camera moved, whichever way the view
    // is turned.
    EXPECT_GT(std::fabs(big->transform().localPosition().x) + std::fabs(big->transform().localPosition().z), 10.0f);
    EXPECT_NEAR(under.x, grabbed.x, 0.05f);
    EXPECT_NEAR(under.z, grabbed.z, 0.05f);
    engine::InputInjector::ReleaseMouse();
    world.StepFrames(1);

    // Closed, the plane's component is off and a drag moves nothing.
    maps->ShowBigMap(false);
    const Vector3 before = big->transform().localPosition();
    engine::InputInjector::PressMouse();
    world.StepFrames(1);
    // Moves the pointer back over the same distance with the button held, a drag that would pan if
    // the map were open.
    engine::InputInjector::MoveMouse(start);
    world.StepFrames(2);
    engine::InputInjector::ReleaseMouse();
    world.StepFrames(1);
    EXPECT_EQ(big->transform().localPosition(), before);
}

// Needs no map scene: the icon hears of the map through the static events, and the size rule is
// called directly.
class MapIconTest : public ::testing::Test {
protected:
    engine::testing::World world;
    SimpleNonInteractableIcon* icon = nullptr;
    // Shared with the icon, so a test can change a threshold here and the icon sees it at its next
    // call.
    std::shared_ptr<MapIconSetting> settings = std::make_shared<MapIconSetting>();
    std::shared_ptr<engine::ui::Sprite> plain = std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{"plain", "plain"});
    std::shared_ptr<engine::ui::Sprite> far = std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{"far", "far"});

    void SetUp() override {
        settings->maxZoomedOutSprite = far;
        GameObject* go = GameObject::Create("Icon");
        icon = go->AddComponent<SimpleNonInteractableIcon>();
        icon->iconSettings = settings;
        icon->spriteInfo.defaultSprite = plain;
        // The icon gets its settings and sprite after it is added but before this first frame, in
        // which it starts and takes its minimap size.
        world.StepFrames(1);
    }
    // Reads x alone, which is enough as long as the icon is scaled evenly on all axes.
    float Scale() const { return icon->transform().localScale().x; }
};

TEST_F(MapIconTest, SizesByBandDirectionAndPinch) {
    EXPECT_FLOAT_EQ(Scale(), 0.25f) << "a quarter on the minimap";
    GameUI::bigMapEnabledEvent.Raise(true);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // The growth expected from one call, for example about 0.0083 in a frame of 1/60 s. It goes by
    // unscaled time because the open map normally holds the time scale at 0, and scaled time would
    // leave the icons frozen.
    const float step = 0.5f * engine::Time::unscaledDeltaTime();
    // With a step of 0 the rows that grow could not be told apart from the rows that stay.
    ASSERT_GT(step, 0.0f);
    struct Case {
        float fov;
        bool zoomingIn;
        float pinch;
        // Sizes below the threshold are in the far band and sizes above it in the near band. All
        // map sizes are negative, so 400 puts every one of them in the far band; with -500, a size
        // of -400 falls in the near one.
        float threshold;
        float expected;  // from a scale of 0.5
    };
    const Case cases[] = {
        {-1000, true, 5, 400, 0.5f},       // at the far limit: no band
        {-1000, false, 5, 400, 0.5f},
        {-990, true, 5, 400, 0.5f + step},  // far band, zooming in: grows toward the middle size
        {-990, false, 5, 400, 2.0f},        // far band, zooming out: toward the zoomed-out size
        {-500, true, 5, 400, 0.5f + step},  // with the default threshold every size is in the far band
        {-500, false, 5, 400, 2.0f},
        {-200, true, 5, 400, 0.5f},         // at the near limit: no band
        {-200, false, 5, 400, 0.5f},
        {-990, true, 0, 400, 0.5f},         // not pinching
        {-500, false, 0, 400, 0.5f},
        {-400, true, 5, -500, 3.0f},        // near band, zooming in: toward the zoomed-in size
        {-400, false, 5, -500, 0.5f + step},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fov " + std::to_string(c.fov) + (c.zoomingIn ? " in" : " out") + " pinch " + std::to_string(c.pinch));
        settings->iconZoomOutFOVThreshold = c.threshold;
        // Each row starts again from 0.5, otherwise the growth of one row would carry into the
        // next.
        icon->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        // The direction comes from comparing the new size with the last one. For -990 zooming in,
        // the last size is set to -1000, so the size has risen; for zooming out it is set to -980.
        icon->lastFOV = c.zoomingIn ? c.fov - 10.0f : c.fov + 10.0f;
        icon->UpdateIconSize(c.fov, c.pinch);
        EXPECT_EQ(icon->zoomingIN, c.zoomingIn);
        EXPECT_NEAR(Scale(), c.expected, 1e-5f);
        EXPECT_FLOAT_EQ(icon->camFOV, c.fov);
    }
}

TEST_F(MapIconTest, FarOutIconsTurnGreenButAClickedOneKeepsItsLook) {
    // The far look includes -970 itself: one unit closer, at -969, the icon is back to its plain
    // sprite and white.
    MoveMap::zoomingInOutEvent.Raise(-970.0f, -1.0f);
    EXPECT_EQ(icon->currentSprite, far);
    EXPECT_EQ(icon->currentColor, engine::Color::green);
    MoveMap::zoomingInOutEvent.Raise(-969.0f, 1.0f);
    EXPECT_EQ(icon->currentSprite, plain);
    EXPECT_EQ(icon->currentColor, engine::Color::white);

    // Set by hand in place of a click. The size of -990 that follows is well inside the far range,
    // so only this flag keeps the plain sprite.
    icon->isClicked = true;
    MoveMap::zoomingInOutEvent.Raise(-990.0f, -1.0f);
    EXPECT_EQ(icon->currentSprite, plain) << "the selected look stays";
    // No new zoom event is raised here: the icon has to remember -990 from the one it did not act
    // on.
    icon->ResetIcon();
    EXPECT_FALSE(icon->isClicked);
    EXPECT_EQ(icon->currentSprite, far) << "the reset applies the rule for the last size";
}

TEST(MapLessonHelpersTest, PlainPinchZoomAndTheHandPointer) {
    engine::testing::World world;
    auto* zoom = GameObject::Create("Zoom")->AddComponent<CameraZoomPinch>();
    zoom->mapCamera = GameObject::Create("MapCamera")->AddComponent<engine::Camera>();
    zoom->mapCamera->orthographicSize = 50.0f;
    // Fingers closing from 300 px apart to 200: the size grows by 100 x 0.1, with no bound.
    zoom->Zoom({100, 0}, {-50, 0}, {300, 0}, {50, 0});
    EXPECT_FLOAT_EQ(zoom->mapCamera->orthographicSize, 60.0f);
    for (int i = 0; i < 30; ++i) zoom->Zoom({0, 0}, {0, 0}, {1000, 0}, {-1000, 0});
    // Each of the 30 calls takes 1000 x 0.1 = 100 off, so 60 ends near -2940. It passes through
    // zero and beyond the limits that MoveMap keeps.
    EXPECT_LT(zoom->mapCamera->orthographicSize, -1000.0f);

    GameObject* open = GameObject::Create("OpenMapUi");
    GameObject* hand = GameObject::Create("Hand");
    GameObject* pointer = GameObject::Create("Pointer");
    // Off while the component is added and its fields are filled, because the checks are about
    // what happens on being switched on and off.
    pointer->SetActive(false);
    auto* indication = pointer->AddComponent<MapHandIndication>();
    indication->handind = &hand->transform();
    indication->value = 1.5f;
    indication->isFirstTut = true;
    indication->OpenMapUi = open;
    // Switching the pointer on hides the map's open button object and shrinks the hand to nothing;
    // switching it off brings the hand back at the size held in value, on all three axes.
    pointer->SetActive(true);
    EXPECT_FALSE(open->activeSelf());
    EXPECT_EQ(hand->transform().localScale(), Vector3(0, 0, 0));
    pointer->SetActive(false);
    EXPECT_EQ(hand->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
}

TEST(MapIconSettingTest, BadFieldsKeepTheirDefaults) {
    engine::testing::World world;
    // Each field is judged by itself. The number 4 is taken, the text given for a number leaves
    // the default of 1, a negative threshold is allowed, and a number given for a sprite leaves it
    // empty.
    const MapIconSetting s = MapIconSetting::Parse(
        R"({"iconMaxZoomedInSize": 4, "iconMidZoomedSize": "big", "iconZoomOutFOVThreshold": -600, "maxZoomedOutSprite": 3})",
        "test");
    EXPECT_FLOAT_EQ(s.iconMaxZoomedInSize, 4.0f);
    EXPECT_FLOAT_EQ(s.iconMidZoomedSize, 1.0f);
    EXPECT_FLOAT_EQ(s.iconZoomOutFOVThreshold, -600.0f);
    EXPECT_FALSE(s.maxZoomedOutSprite);
    // Text that is not valid JSON does not throw; it gives a full set of defaults.
    EXPECT_FLOAT_EQ(MapIconSetting::Parse("{oops", "broken").iconMaxZoomedOutSize, 2.0f);
    // Loading a name with no settings behind it still returns an object, filled with defaults, so
    // the result can be used without a null check.
    EXPECT_FLOAT_EQ(MapIconSetting::Load("map/no-such-settings")->iconMiniMapSize, 0.25f);
}

}  // namespace

// The camera focus on focusable objects, the rig's virtual camera, and the hero-model choice with its textures.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/hero/HeroModels.h"
#include "content/hero/HeroPrefab.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureModel.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "hero/FocusTheCameraOnFocusableObject.h"
#include "hero/FocusableObject.h"
#include "hero/PlayerDirectorr.h"
#include "hero/PlayerManager.h"
#include "hero/Player_Textures.h"
#include "hero/TaviroCamera.h"
#include "hero/player_switcher.h"
#include "platform/camerarig/VirtualCamera.h"
#include "quests/EnableDialogueCamBasedOnQuest.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using platform::camerarig::VirtualCamera;

// Builds by hand the least a focus needs: a tagged main camera, a UIManager holding the map's
// canvas group, and a focus component whose virtual camera sits on a switched-off object. The raw
// pointers refer to objects living in the world, so they are good only while the fixture is.
class CameraFocusTest : public ::testing::Test {
protected:
    engine::testing::World world;
    engine::ui::CanvasGroup* map = nullptr;
    VirtualCamera* rig = nullptr;

    void SetUp() override {
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        auto* ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
        map = GameObject::CreateWith<engine::ui::RectTransform>("MapCanvas")->AddComponent<engine::ui::CanvasGroup>();
        ui->mapCanvasGroup = map;
        auto* focus = GameObject::Create("CameraFocus")->AddComponent<FocusTheCameraOnFocusableObject>();
        GameObject* cam = GameObject::Create("FocusCamera");
        // Switched off before the component is added, so the virtual camera does not take over the
        // view until a focus, or a test, turns it on.
        cam->SetActive(false);
        rig = cam->AddComponent<VirtualCamera>();
        focus->virtualCam = rig;
        world.StepFrames(1);
    }

    // Returns the object still inactive, because activating it is what starts the focus. Tests set
    // the remaining fields first and then call SetActive(true). The object is its own follow
    // target, and it asks for the map to be hidden.
    FocusableObject* Focusable(const char* name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->transform().SetPosition(at);
        auto* f = go->AddComponent<FocusableObject>();
        f->focusObjectTransform = &go->transform();
        f->disableMapCanvas = true;
        return f;
    }
};

TEST_F(CameraFocusTest, AThreeSecondFocusShowsTheFocusCameraAndHidesTheMapForThreeSeconds) {
    FocusableObject* target = Focusable("Door", {0, 0, 30});
    int ended = 0;
    target->invokeEventOnFocusDisabled = true;
    // The listener holds a reference to the local counter, so a second call of the event would
    // show as 2 in the last check.
    target->eventToInvokeOnFocusDisabled.AddListener([&ended] { ++ended; });
    target->gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_TRUE(rig->gameObject().activeSelf());
    EXPECT_EQ(rig->follow.get(), &target->transform());
    EXPECT_EQ(rig->lookAt.get(), &target->transform());
    EXPECT_FLOAT_EQ(map->alpha(), 0.0f);
    // Setup adds only a VirtualCamera to this object, so the Camera found here is one it gained
    // along with that component. Being last in the list is what puts it on top.
    EXPECT_EQ(engine::Camera::allCameras().back(), rig->gameObject().GetComponent<engine::Camera>())
        << "the focus view is drawn over the hero camera";

    // The two waits bracket the three seconds: the focus still holds after about 2.8 and is over
    // after about 3.1, which leaves room for frame rounding on both sides.
    world.AdvanceSeconds(2.8f);
    EXPECT_TRUE(rig->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(map->alpha(), 0.0f);
    world.AdvanceSeconds(0.3f);
    EXPECT_FALSE(rig->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(map->alpha(), 1.0f) << "the map comes back with the camera";
    EXPECT_EQ(ended, 1);
}

TEST_F(CameraFocusTest, TheFirstFocusEndingSwitchesTheCameraOffWhileTheSecondRuns) {
    FocusableObject* first = Focusable("First", {0, 0, 30});
    FocusableObject* second = Focusable("Second", {30, 0, 0});
    // Splits the two targets: the camera follows the second object itself but looks at SecondLook.
    second->useSeperateTargetForLookAt = true;
    second->lookatObjectTransform = &GameObject::Create("SecondLook")->transform();
    first->gameObject().SetActive(true);
    world.AdvanceSeconds(1.0f);
    second->gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(rig->follow.get(), &second->transform());
    EXPECT_EQ(rig->lookAt.get(), second->lookatObjectTransform.get());
    // About 3.2 seconds after the first focus began and 2.2 after the second. The first one's end
    // turns off the shared camera without regard to the second, which would have run until about
    // 4.0.
    world.AdvanceSeconds(2.2f);
    EXPECT_FALSE(rig->gameObject().activeSelf()) << "the first one's end";
    // Now about 4.2 seconds in, past the second focus's own end, which must not turn the camera
    // back on.
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(rig->gameObject().activeSelf());
}

TEST_F(CameraFocusTest, TheVirtualCameraBlendsFromTheMainCameraToItsFollowView) {
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({0, 0, 40});
    // Drives the virtual camera directly, with no focusable object involved, so only its own
    // blending is measured.
    rig->follow = &target->transform();
    rig->lookAt = &target->transform();
    rig->followOffset = {0, 2, -4};
    rig->gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_LT(rig->transform().position().z, 20.0f) << "starts near the main camera";
    world.AdvanceSeconds(rig->blendTime + 0.1f);
    // The resting place is the target plus the offset: (0, 0, 40) + (0, 2, -4) = (0, 2, 36). From
    // there the way to the target is (0, -2, 4), whose normalised z is about 0.89, hence the 0.8
    // bound below.
    EXPECT_TRUE((rig->transform().position() - Vector3(0, 2, 36)).magnitude() < 0.01f);
    EXPECT_GT(rig->transform().forward().z, 0.8f) << "looks at the target";
}

TEST(HeroModelTest, TheStoredChoicePicksTheModelAndHandsItsCamerasToTheQuests) {
    struct Case {
        int selected;  // -1: no preference stored
        const char* playing;
    };
    // No stored preference must act like 0. The value 5 matches no model, so no active player is
    // expected and its name reads as empty.
    for (const Case c : {Case{-1, "Player"}, Case{0, "Player"}, Case{2, "HeroModel2"}, Case{3, "Spy"}, Case{5, ""}}) {
        // A new world for each case keeps the objects and the stored choice of one case out of the
        // next.
        engine::testing::World world;
        content::ContentRegistry::RegisterAll();
        // Stored before the models are placed, so the choice is already there when the switcher
        // starts.
        if (c.selected >= 0) engine::PlayerPrefs::SetInt(player_switcher::kSelectedRobotKey, c.selected);
        GameObject& camera = content::Place(std::string(content::hero::kHeroCameraPrefab));
        GameObject& chosen = content::hero::PlaceHeroModels(camera, {0, 0, 0});
        world.StepFrames(1);
        player_switcher& s = *player_switcher::instance;
        const std::string playing = s.activePlayer ? std::string(s.activePlayer->name()) : "";
        EXPECT_EQ(playing, c.playing) << c.selected;
        // With no active player the checks after this block have nothing to compare, so this case
        // tests its own outcome and moves on.
        if (c.selected == 5) {
            EXPECT_FALSE(s.dialogcam->playerDialogueCamera) << "no camera handed over";
            EXPECT_EQ(chosen.name(), "Player") << "the scene keeps playing the first model";
            continue;
        }
        EXPECT_EQ(&chosen, s.activePlayer.get());
        EXPECT_TRUE(chosen.activeInHierarchy());
        EXPECT_EQ(camera.GetComponent<QRV::TaviroCamera>()->target.get(), &chosen.transform()) << c.selected;
        ASSERT_TRUE(s.dialogcam->playerDialogueCamera);
        // Each model carries its own dialogue and vehicle cameras, so the parent tells whose
        // camera the quests were given.
        EXPECT_EQ(&s.dialogcam->playerDialogueCamera->transform().parent()->gameObject(), &chosen);
        EXPECT_EQ(&s.dialogcam->vehicleCamera->transform().parent()->gameObject(), &chosen);
        int active = 0;
        // Find passes over inactive objects, so counting the names it finds counts the models that
        // are switched on.
        for (const char* name : {"Player", "HeroModel1", "HeroModel2", "Spy"})
            if (GameObject::Find(name)) ++active;
        EXPECT_EQ(active, 1) << "one model plays";
    }
}

TEST(HeroModelTest, EachModelWearsItsOwnSuitAndTheTextureSwapDressesOnlyIt) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    GameObject& camera = content::Place(std::string(content::hero::kHeroCameraPrefab));
    content::hero::PlaceHeroModels(camera, {0, 0, 0});
    world.StepFrames(1);
    player_switcher& s = *player_switcher::instance;
    // The switcher's own pointers reach all four models, including the three that are inactive and
    // could not be found by name.
    const struct {
        GameObject* model;
        const char* suit;
    } cases[] = {{s.coatPlayer.get(), "hero_classic"}, {s.heroModel1.get(), "hero_caped"},
                 {s.heroModel2.get(), "hero_armour"}, {s.spy.get(), "hero_stealth"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suit);
        ASSERT_NE(c.model, nullptr);
        const engine::FigureModel suit = engine::FigureModel::Load(std::string("models/") + c.suit);
        // Against a placeholder the colour check below would say nothing about the real suit.
        ASSERT_FALSE(suit.placeholder);
        engine::Transform* figure = c.model->transform().Find("Model/Figure");
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(c.model->transform().Find("Model")->childCount(), 1) << "one body, not the old one beside it";
        auto* torso = figure->Find("Hips/Spine/Chest/Torso")->gameObject().GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(torso->sharedMaterial()->color(), suit.torso);
        // Only the caped suit may have a Cape node. The std::string on the right makes this a
        // comparison of text, not of pointers.
        EXPECT_EQ(figure->Find("Hips/Spine/Chest/Cape") != nullptr, c.suit == std::string("hero_caped"));
    }
    // The true argument includes inactive objects in the search.
    auto* textures = engine::FindObjectOfType<Player_Textures>(true);
    ASSERT_TRUE(textures && textures->heroModel1Material);
    textures->heroModel1Material->SetColor(engine::Color::white);
    auto* coatTorso = s.coatPlayer->transform().Find("Model/Figure/Hips/Spine/Chest/Torso");
    // If the coat model shared the first hero model's material, its torso would have turned white
    // as well.
    EXPECT_NE(coatTorso->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(), engine::Color::white);
}

TEST(HeroModelTest, ChangePlayerTwiceReturnsToTheCoatModel) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    GameObject& camera = content::Place(std::string(content::hero::kHeroCameraPrefab));
    GameObject& coat = content::hero::PlaceHeroModels(camera, {0, 0, 0});
    world.StepFrames(1);
    player_switcher& s = *player_switcher::instance;
    auto* rig = camera.GetComponent<QRV::TaviroCamera>();
    // With no choice stored the coat model is active. The first call swaps it for heroModel1 and
    // the second swaps back, and the camera's target has to move each time or it would follow a
    // hidden model.
    s.changePlayer();
    world.StepFrames(1);
    EXPECT_FALSE(coat.activeSelf());
    EXPECT_TRUE(s.heroModel1->activeSelf());
    EXPECT_EQ(rig->target.get(), &s.heroModel1->transform());
    s.changePlayer();
    world.StepFrames(1);
    EXPECT_TRUE(coat.activeSelf());
    EXPECT_FALSE(s.heroModel1->activeSelf());
    EXPECT_EQ(rig->target.get(), &coat.transform());
    EXPECT_EQ(s.activePlayer.get(), &coat) << "the toggle leaves the chosen model as it was";
}

TEST(HeroModelTest, TheCityWiresThePlayerManagerAndTheFocusToTheChosenModel) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    engine::PlayerPrefs::SetInt("SelectedMode", 0);
    // Both preferences are set before the scene loads, since the scene picks its model while
    // starting; 3 is the Spy, as in the table of cases above.
    engine::PlayerPrefs::SetInt(player_switcher::kSelectedRobotKey, 3);
    world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
    world.StepFrames(2);
    PlayerManager* players = PlayerManager::instance.get();
    ASSERT_TRUE(players && players->robot);
    EXPECT_EQ(players->robot->name(), "Spy");
    EXPECT_EQ(players->currentPlayer.get(), &players->robot->transform());
    EXPECT_FALSE(GameObject::Find("Player")) << "the coat model is off";

    // The quests' focus marker draws the camera and hides the hero's buttons while it lasts.
    const auto markers = engine::FindObjectsOfType<FocusableObject>(true);
    // An assertion rather than an expectation, because front() on an empty list would be
    // undefined. The marker starts inactive, so the search has to include inactive objects.
    ASSERT_EQ(markers.size(), 1u);
    GameObject* marker = &markers.front()->gameObject();
    marker->SetActive(true);
    world.StepFrames(2);
    GameObject* focus = GameObject::Find("CameraFocus");
    ASSERT_TRUE(focus);
    // The pointer is taken while the focus runs and kept, so the camera can still be checked after
    // it is switched off.
    GameObject* focusCamera = &focus->GetComponent<FocusTheCameraOnFocusableObject>()->virtualCam->gameObject();
    EXPECT_TRUE(focusCamera->activeInHierarchy());
    // Longer than the three seconds a focus lasts, with half a second to spare.
    world.AdvanceSeconds(3.5f);
    EXPECT_FALSE(focusCamera->activeInHierarchy());
}

TEST(HeroTexturesTest, TheRedTextureTintsAndTheOthersStayWhite) {
    engine::testing::World world;
    auto* t = GameObject::Create("Textures")->AddComponent<Player_Textures>();
    t->heroModel1Material = std::make_shared<engine::Material>();
    t->heroModel2Material = std::make_shared<engine::Material>();
    t->heroModel1Texture = {"a", "b", "c", "d"};
    t->heroModel2Texture = {"e", "f"};
    t->colorForRedTexture = engine::Color(0.9f, 0.1f, 0.1f, 1.0f);
    // Index 3 is the first model's red texture: it sets "d" in both the main and the detail slot
    // and adds the tint.
    t->heroModel1TextureChange(3);
    EXPECT_EQ(t->heroModel1Material->color(), t->colorForRedTexture);
    EXPECT_EQ(t->heroModel1Material->mainTexture(), "d");
    EXPECT_EQ(t->heroModel1Material->GetTexture("_DetailAlbedoMap"), "d");
    // Leaving the red texture has to put the colour back to white, or the next texture would be
    // drawn tinted.
    t->heroModel1TextureChange(2);
    EXPECT_EQ(t->heroModel1Material->color(), engine::Color::white);
    t->heroModel2TextureChange(1);
    EXPECT_EQ(t->heroModel2Material->color(), t->colorForRedTexture) << "red is the second model's texture 1";
    // Only indices 0 and 1 exist here, so 7 must leave the "f" of the previous call in place.
    t->heroModel2TextureChange(7);
    EXPECT_EQ(t->heroModel2Material->mainTexture(), "f") << "an index outside the list changes nothing";
}

TEST(PlayerDirectorrTest, PlaysItsTimelineAfterTheStartingTime) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Director");
    // Kept inactive until the asset and StartingTime are set, so neither component starts with
    // default values.
    go->SetActive(false);
    auto* timeline = go->AddComponent<engine::PlayableDirector>();
    // Otherwise the director would start by itself on activation and the wait could not be seen.
    timeline->playOnAwake = false;
    auto asset = std::make_shared<engine::TimelineAsset>();
    // Long enough that the timeline is still running at the last check, about half a second after
    // it starts.
    asset->duration = 10.0;
    timeline->SetAsset(asset);
    go->AddComponent<PlayerDirectorr>()->StartingTime = 2.0f;
    go->SetActive(true);
    world.AdvanceSeconds(1.5f);
    EXPECT_NE(timeline->state(), engine::PlayState::Playing);
    // The total is now 2.5 seconds, past the StartingTime of 2; the earlier check at 1.5 was
    // before it.
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(timeline->state(), engine::PlayState::Playing);
}

}  // namespace

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "city/VehicleComponents.h"
#include "core/ActiveCamera.h"
#include "core/AssignMapTransform.h"
#include "core/BillboardBehaviour.h"
#include "core/NPCTextLookAt.h"
#include "core/NewArrow.h"
#include "core/RotateTowardsPlayer.h"
#include "core/SetPositionWorldToScreenPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"
#include "platform/minimap/MapCanvasController.h"
#include "tests/core/ComponentTestKit.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class BillboardTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* camObject = [] {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->AddComponent<engine::Camera>();
        return go;
    }();
};

TEST_F(BillboardTest, TurnsWithTheCameraHeadingKeepingItsTilt) {
    const Quaternion tilt = Quaternion::Euler(15, 0, 0);
    auto* board = comptest::Wired<BillboardBehaviour>("Board");
    board->transform().SetLocalRotation(tilt);
    board->_initialRotation = tilt;
    struct Case {
        Vector3 cameraEuler;
        float heading;
    };
    const Case cases[] = {{{0, 30, 0}, 30}, {{40, -60, 0}, -60}, {{-20, 180, 0}, 180}};
    for (const Case& c : cases) {
        camObject->transform().SetRotation(Quaternion::Euler(c.cameraEuler));
        world.StepFrames(1);
        const Quaternion expected = tilt * Quaternion::Euler(0, c.heading, 0);
        EXPECT_TRUE(board->transform().localRotation() == expected) << c.heading;
    }
}

TEST_F(BillboardTest, CameraLookingStraightDownOrUpKeepsTheLastRotation) {
    auto* board = comptest::Wired<BillboardBehaviour>("Board");
    camObject->transform().SetRotation(Quaternion::Euler(0, 70, 0));
    world.StepFrames(1);
    const Quaternion last = board->transform().localRotation();
    for (float pitch : {90.0f, -90.0f}) {
        camObject->transform().SetRotation(Quaternion::Euler(pitch, 10, 0));
        world.StepFrames(2);
        EXPECT_TRUE(board->transform().localRotation() == last) << pitch;
    }
}

TEST_F(BillboardTest, LookAtComponentsFaceTheirTargets) {
    GameObject* spot = GameObject::Create("Spot");
    spot->transform().SetPosition({5, 0, 5});
    auto* text = GameObject::Create("Text")->AddComponent<NPCTextLookAt>();
    auto* arrow = GameObject::Create("Arrow")->AddComponent<NewArrow>();
    world.StepFrames(1);  // no targets yet: nothing to do, no error
    text->player = &spot->transform();
    arrow->target = &spot->transform();
    world.StepFrames(1);
    const Vector3 toSpot = Vector3{5, 0, 5}.normalized();
    EXPECT_GT(Vector3::Dot(text->transform().forward(), toSpot), 0.9999f);
    EXPECT_GT(Vector3::Dot(arrow->transform().forward(), toSpot), 0.9999f);
}

class RotateTowardsPlayerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* player = GameObject::Create("Player");

    void SetUp() override {
        player->transform().SetPosition({10, 6, 0});
    }
    void LinkPlayer() {
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->currentPlayer = &player->transform();
    }
};

TEST_F(RotateTowardsPlayerTest, NoCurrentPlayerKeepsTheRotation) {
    auto* turret = GameObject::Create("Turret")->AddComponent<RotateTowardsPlayer>();
    world.StepFrames(30);
    EXPECT_TRUE(turret->transform().rotation() == Quaternion::identity);
}

TEST_F(RotateTowardsPlayerTest, TurnsOnlyAboutTheVerticalFasterWithMoreDamping) {
    LinkPlayer();
    std::vector<float> firstFrameAngles;
    for (float damping : {2.0f, 10.0f, 30.0f}) {
        auto* turret = GameObject::Create("Turret")->AddComponent<RotateTowardsPlayer>();
        turret->damping = damping;
        world.StepFrames(1);
        firstFrameAngles.push_back(Quaternion::Angle(Quaternion::identity, turret->transform().rotation()));
        world.AdvanceSeconds(3.0f);
        const Vector3 forward = turret->transform().forward();
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "height difference ignored";
        EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
        engine::DestroyImmediate(&turret->gameObject());
    }
    EXPECT_LT(firstFrameAngles[0], firstFrameAngles[1]);
    EXPECT_LT(firstFrameAngles[1], firstFrameAngles[2]);
}

class ScreenAnchorTest : public ::testing::Test {
protected:
    engine::testing::World world;
    engine::Camera* cam = nullptr;
    GameObject* world_object = GameObject::Create("Thing");

    void SetUp() override {
        engine::Screen::SetSize(800, 600);
        cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
        world_object->transform().SetPosition({1, 1, 10});
    }
    SetPositionWorldToScreenPoint* Anchor() {
        return comptest::Wired<SetPositionWorldToScreenPoint>(
            "Label",
            [this](SetPositionWorldToScreenPoint& a) {
                a.cam = cam;
                a.refObject = world_object;
                a.transform().SetPosition({0, 0, 3});
                a.transform().SetRotation(Quaternion::Euler(0, 0, 45));
            },
            nullptr, true);
    }
};

TEST_F(ScreenAnchorTest, PinsOnWakeAndOnlyMovesAgainWhenAsked) {
    SetPositionWorldToScreenPoint* anchor = Anchor();
    ASSERT_TRUE(anchor->m_rect) << "takes its own rectangle";
    const Vector3 screen = cam->WorldToScreenPoint({1, 1, 10});
    Vector3 p = anchor->transform().position();
    EXPECT_NEAR(p.x, screen.x, 1e-3f);
    EXPECT_NEAR(p.y, screen.y, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 3.0f) << "keeps its z";
    EXPECT_TRUE(anchor->transform().rotation() == Quaternion::identity);

    world_object->transform().SetPosition({-2, 0, 10});
    world.StepFrames(5);
    EXPECT_NEAR(anchor->transform().position().x, screen.x, 1e-3f) << "does not follow";

    anchor->AdjustPosition();
    const Vector3 moved = cam->WorldToScreenPoint({-2, 0, 10});
    p = anchor->transform().position();
    EXPECT_NEAR(p.x, moved.x, 1e-3f);
    EXPECT_NEAR(p.y, moved.y, 1e-3f);
}

TEST_F(ScreenAnchorTest, MissingCameraOrObjectLeavesTheElement) {
    SetPositionWorldToScreenPoint* anchor = Anchor();
    anchor->transform().SetPosition({5, 6, 7});
    engine::DestroyImmediate(world_object);
    anchor->AdjustPosition();
    EXPECT_TRUE(anchor->transform().position() == (Vector3{5, 6, 7}));
}

TEST(ActiveCameraTest, EachEnableAnnouncesItsTransform) {
    engine::testing::World world;
    std::vector<engine::Transform*> announced;
    engine::Subscription sub = ActiveCamera::activeCameraEvent.Subscribe([&](engine::Transform* t) {
        announced.push_back(t);
    });
    auto* active = GameObject::Create("Cam")->AddComponent<ActiveCamera>();
    active->gameObject().SetActive(false);
    active->gameObject().SetActive(true);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0], &active->transform());
    EXPECT_EQ(announced[1], &active->transform());
    sub.Reset();
    active->gameObject().SetActive(false);
    active->gameObject().SetActive(true);  // no subscribers: nothing raised
    EXPECT_EQ(announced.size(), 2u);
}

class MapTransformTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* hero = nullptr;
    platform::minimap::MapCanvasController* minimap = nullptr;

    void SetUp() override {
        minimap = GameObject::Create("Minimap")->AddComponent<platform::minimap::MapCanvasController>();
        hero = Tagged("Hero", "Player");
        minimap->playerTransform = &hero->transform();
    }
    // Names starting with "Car" carry the vehicle components.
    static GameObject* Tagged(const char* name, const char* tag) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        if (std::string_view(name).starts_with("Car")) go->AddComponent<VehicleComponents>();
        return go;
    }
};

TEST_F(MapTransformTest, NoPlayerVehicleLeavesTheMinimap) {
    Tagged("CarParked", "Untagged");
    auto* assign = GameObject::Create("Assign")->AddComponent<AssignMapTransform>();
    assign->SetEnabled(false);
    EXPECT_EQ(minimap->playerTransform.get(), &hero->transform());
}

TEST_F(MapTransformTest, LastPlayerVehicleFoundWins) {
    Tagged("CarOne", "Player");
    GameObject* second = Tagged("CarTwo", "Player");
    auto* assign = GameObject::Create("Assign")->AddComponent<AssignMapTransform>();
    assign->SetEnabled(false);
    EXPECT_EQ(minimap->playerTransform.get(), &second->transform());
}

}  // namespace

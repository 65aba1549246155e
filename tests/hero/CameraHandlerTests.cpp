// The second camera rig, ticked by hand as nothing in the game ticks it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "hero/CameraHandler.h"
#include "hero/CameraValues.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroTestKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;

TEST(CameraHandlerTest, KeepsItsLineOfSightAndTurnsFasterWhenSteered) {
    engine::testing::World world;
    auto hero = herotest::BuildHero({}, nullptr, false);
    world.StepFrames(1);
    QRV::CameraValues values;
    values.normalZ = -4.0f;
    values.normalY = 0.0f;
    values.turnSmooth = 0.0f;
    GameObject* rig = GameObject::Create("Rig");
    GameObject* pivot = GameObject::Create("Pivot", &rig->transform());
    GameObject* cam = GameObject::Create("Camera", &pivot->transform());
    auto* handler = rig->AddComponent<QRV::CameraHandler>();
    handler->target = hero.controller;
    handler->pivot = &pivot->transform();
    handler->camTrans = &cam->transform();
    handler->values = &values;
    rig->transform().SetPosition(hero.root->transform().position());  // where it follows to
    world.StepFrames(1);

    for (int i = 0; i < 100; ++i) handler->FixedTick(0.02f, false);
    EXPECT_NEAR(cam->transform().localPosition().z, -4.0f, 0.01f) << "nothing in the way";

    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider>()->SetSize({6, 6, 0.2f});
    wall->transform().SetPosition({0, 1, -2.1f});
    world.StepFrames(1);
    for (int i = 0; i < 100; ++i) handler->FixedTick(0.02f, false);
    EXPECT_NEAR(cam->transform().localPosition().z, -2.0f, 0.05f) << "pulled in to the wall's face";

    auto turned = [&](const char* axis) {
        world.SetAxis(axis, 0.5f);
        world.StepFrames(1);
        const float before = handler->lookAngle;
        handler->FixedTick(0.02f, false);
        world.SetAxis(axis, 0.0f);
        world.StepFrames(1);
        return handler->lookAngle - before;
    };
    EXPECT_NEAR(turned("Horizontal") / turned("Mouse X"), 10.0f, 1e-3f);
}

}  // namespace

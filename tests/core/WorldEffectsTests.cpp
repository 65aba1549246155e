// World effects: the tracer's life, the underwater fog switch, the rim pulse, the spinning props, the wind
// blink and the weapon preview.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/BulletLine.h"
#include "core/RotateAroundGun.h"
#include "core/WorldEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "hero/RopeClimbingAbility.h"
#include "tests/core/ComponentTestKit.h"
#include "tests/engine/nav/NavFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

TEST(BulletLine, GoneAtTwoSecondsTravellingAndFreshOnReuse) {
    engine::testing::World world;
    GameObject* shot = comptest::Object("Tracer", false);
    auto* line = shot->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    auto* tracer = shot->AddComponent<BulletLine>();
    // Used for the first shot and for the reuse. Everything is set while the object is inactive,
    // because activation starts the tracer's life. The width 0.2 is deliberately wrong, so reading
    // 1.0 afterwards proves that activation resets it.
    auto fire = [&] {
        tracer->direction = Vector3(0, 0, 1);
        line->SetPosition(0, {0, 0, 0});
        line->SetPosition(1, {0, 0, 10});
        line->widthMultiplier = 0.2f;
        shot->SetActive(true);
    };
    fire();
    EXPECT_FLOAT_EQ(line->widthMultiplier, 1.0f);
    world.StepFrames(60);
    // Sixty frames are one second, which moves both ends by 150 units and keeps the segment 10
    // long.
    EXPECT_NEAR(line->positions()[0].z, 150.0f, 0.5f);  // the whole segment moves on
    EXPECT_NEAR(line->positions()[1].z, 160.0f, 0.5f);
    // This makes 118 frames, about 1.97 seconds, just inside the lifetime. Three more reach 121,
    // about 2.02 seconds, just outside it.
    world.StepFrames(58);
    EXPECT_TRUE(shot->activeSelf());
    world.StepFrames(3);
    EXPECT_FALSE(shot->activeSelf());
    fire();
    // Without a full reset the used-up time would remain, and the reused tracer would vanish
    // almost at once instead of surviving the next second.
    EXPECT_FLOAT_EQ(tracer->remaingTime, 2.0f);
    world.StepFrames(60);
    EXPECT_TRUE(shot->activeSelf());
}

TEST(Underwater, SwitchesFogOncePerCrossing) {
    engine::testing::World world;
    // Fog settings are global, so they are saved here and put back at the end to keep this test
    // from affecting others.
    const engine::Color colourBefore = engine::RenderSettings::fogColor();
    const float densityBefore = engine::RenderSettings::fogDensity();
    GameObject* cam = comptest::Object("HeroCamera");
    cam->transform().SetPosition({0, 5, 0});
    auto* water = cam->AddComponent<Underwater>();
    water->waterHeight = 2.0f;
    water->underwaterColor = engine::Color(0, 0.3f, 0.5f, 1);
    water->normalColor = engine::Color(0.8f, 0.8f, 0.9f, 1);
    // The value 0.5 is a marker that the component never writes itself: it uses 0.1 below the
    // water and 0.003 above. As long as 0.5 is read back, nothing was written.
    engine::RenderSettings::SetFogDensity(0.5f);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.5f);  // above from the start: nothing written
    cam->transform().SetPosition({0, 1, 0});
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.1f);
    EXPECT_EQ(engine::RenderSettings::fogColor(), water->underwaterColor);
    // Putting the marker back while the camera stays under water tells a single write at the
    // crossing from a write in each frame.
    engine::RenderSettings::SetFogDensity(0.5f);
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.5f);  // still below: written once only
    cam->transform().SetPosition({0, 3, 0});
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.003f);
    EXPECT_EQ(engine::RenderSettings::fogColor(), water->normalColor);
    engine::RenderSettings::SetFogColor(colourBefore);
    engine::RenderSettings::SetFogDensity(densityBefore);
}

TEST(UpdateShaderRimPower, PingPongsBetweenZeroAndMaxGlow) {
    engine::testing::World world;
    // The test and the component share this material, so what the component writes can be read
    // here directly.
    auto material = std::make_shared<engine::Material>();
    auto* rim = comptest::Wired<UpdateShaderRimPower>("Glow", [&](auto& r) { r.glowShaderMaterial = material; });
    (void)rim;
    struct Sample {
        float at;
        float power;
    };
    float now = 0.0f;
    // The times count from the start, so each step advances only by the difference to the previous
    // sample. The power climbs by 1 a second to 3 and then falls back: at 4.5 seconds it is 3 -
    // 1.5 = 1.5, and at 6 it is 0 again.
    for (const Sample& s : {Sample{1.5f, 1.5f}, Sample{3.0f, 3.0f}, Sample{4.5f, 1.5f}, Sample{6.0f, 0.0f}}) {
        world.AdvanceSeconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(material->GetFloat("_RimPower"), s.power, 0.05f) << "at " << s.at << " s";
    }
}

TEST(RotateAroundGun, DragAndSpinTurnItOnlyWhileAllowed) {
    engine::testing::World world;
    GameObject* gun = comptest::Object("Gun", false);
    gun->transform().SetLocalRotation(engine::Quaternion::Euler(10, 30, 0));
    auto* preview = gun->AddComponent<RotateAroundGun>();
    gun->SetActive(true);
    // Activation turns the gun to face 180 degrees about y whatever it was before, here 30, and
    // leaves the tilt of 10 about x alone.
    EXPECT_NEAR(gun->transform().localEulerAngles().y, 180.0f, 0.01f);
    EXPECT_NEAR(gun->transform().localEulerAngles().x, 10.0f, 0.01f);
    world.StepFrames(1);
    preview->RotateSetting(false);
    engine::InputInjector::SetAxis("Mouse X", 1.0f);
    // The comparison below is exact: while rotation is off, neither the mouse axis nor the steady
    // spin may change anything over 30 frames.
    const engine::Quaternion still = gun->transform().localRotation();
    world.StepFrames(30);
    EXPECT_EQ(gun->transform().localRotation(), still);
    preview->RotateSetting(true);
    // With the mouse axis back at zero only the steady spin remains. Two frames pass before the
    // starting angle is read, so the measured half second holds no drag.
    engine::InputInjector::SetAxis("Mouse X", 0.0f);
    world.StepFrames(2);
    const float y0 = gun->transform().localEulerAngles().y;
    world.StepFrames(30);
    EXPECT_NEAR(gun->transform().localEulerAngles().y - y0, 10.0f, 0.2f);  // 20 degrees a second
}

// Ten frames of 3 degrees make 30. Scaled by frame time it would be only half a degree. The total
// also stays below 90 about x, where Euler angles read back without ambiguity.
TEST(Rotate2, TurnsPerFrameAboutTheChosenLocalAxis) {
    engine::testing::World world;
    auto* r = comptest::Wired<Rotate2>("Spinner", [](Rotate2& s) {
        s.speed = 3.0f;
        s.x = true;
    });
    world.StepFrames(10);
    const Vector3 e = r->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 30.0f, 0.05f);
    EXPECT_NEAR(e.y, 0.0f, 0.05f);
    EXPECT_NEAR(e.z, 0.0f, 0.05f);
}

TEST(NewBulletAndFly, MovePerFrameNotPerSecond) {
    engine::testing::World world;
    auto* bullet = comptest::Wired<NewBullet>("Bullet", [](NewBullet& b) {
        b.target = Vector3(0, 0, 8);
        b.speed = 0.5f;
    });
    auto* drift = comptest::Wired<fly>("Drift");
    world.StepFrames(2);
    // The speed is the fraction of the remaining distance covered in a frame: from 0 to 4, then
    // from 4 to 6 on the way to 8.
    EXPECT_NEAR(bullet->transform().position().z, 6.0f, 1e-4f);  // half the way, then half the rest
    // The default drift is 0.4 backwards per frame, so two frames give -0.8 whatever the frame
    // time.
    EXPECT_NEAR(drift->transform().position().z, -0.8f, 1e-4f);
}

TEST(WindEffect, BlinksOneAdjacentPairAndNeedsTwoObjects) {
    engine::testing::World world;
    std::vector<GameObject*> leaves;
    for (int i = 0; i < 4; ++i) leaves.push_back(comptest::Object("Leaf" + std::to_string(i)));
    auto* wind = comptest::Wired<WindEffect>("Wind", [&](WindEffect& w) {
        for (GameObject* g : leaves) w.windObjects.push_back(g);
    });
    int blinks = 0;
    for (int cycle = 0; cycle < 20; ++cycle) {
        // Samples are taken between blinks as well as during them, so a count of 0 is valid. One
        // hidden leaf would mean that a pair had been split.
        world.AdvanceSeconds(0.15f);
        int off = 0;
        for (GameObject* g : leaves) off += g->activeSelf() ? 0 : 1;
        EXPECT_TRUE(off == 0 || off == 2) << off;
        if (off == 2) {
            ++blinks;
            EXPECT_FALSE(leaves[static_cast<std::size_t>(wind->Index)]->activeSelf());
            EXPECT_FALSE(leaves[static_cast<std::size_t>(wind->Index) + 1]->activeSelf());
        }
        EXPECT_GE(wind->Index, 0);
        // Index names the first leaf of a pair and Index + 1 the second, so with four leaves it
        // must stay within 0 to 2.
        EXPECT_LT(wind->Index, 3);  // the last index is never drawn
    }
    EXPECT_GT(blinks, 3);
    // The earlier wind is still running, so the log is cleared before the single-leaf case is set
    // up. One leaf cannot form a pair: it must stay visible and the problem must be logged.
    engine::Debug::ClearCapture();
    GameObject* lone = comptest::Object("LoneLeaf");
    comptest::Wired<WindEffect>("LoneWind", [&](WindEffect& w) { w.windObjects.push_back(lone); });
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(lone->activeSelf());
    EXPECT_TRUE(engine::Debug::CapturedContains("needs two objects"));
}

TEST(SpeedParticles, KeepsTheLastRopeStateOnlyWhileEnabled) {
    engine::testing::World world;
    auto* hook = comptest::Wired<SpeedParticles>("SpeedParticles");
    // The event is static, so it reaches subscribers without a rope ability in the scene.
    QRV::RopeClimbingAbility::getRopeStateEvent.Raise(QRV::RopeShootState::Flying);
    EXPECT_EQ(hook->m_ropeState, QRV::RopeShootState::Flying);
    hook->SetEnabled(false);
    // The disabled component must miss this change and keep Flying. Reading Default would mean
    // that it was still listening.
    QRV::RopeClimbingAbility::getRopeStateEvent.Raise(QRV::RopeShootState::Default);
    EXPECT_EQ(hook->m_ropeState, QRV::RopeShootState::Flying);
}

TEST(hitfx, ContactSpawnsAnExplosionThatGoesAfterThreeSeconds) {
    engine::testing::World world;
    GameObject* floor = comptest::Object("Floor");
    floor->transform().SetLocalScale({20, 1, 20});
    floor->AddComponent<engine::BoxCollider>();
    GameObject* shell = comptest::Object("Shell", false);
    shell->transform().SetPosition({0, 3, 0});
    shell->AddComponent<engine::BoxCollider>();
    shell->AddComponent<engine::Rigidbody>();
    // The prefab only tags its root, which is enough for the test to recognise and count the
    // explosions.
    shell->AddComponent<hitfx>()->explosion = engine::Prefab{"Burst", [](GameObject& root) { root.SetTag("Burst"); }};
    shell->SetActive(true);
    // Goes through the transforms, since each object has one, and counts the tagged objects that
    // still exist.
    auto bursts = [] {
        int n = 0;
        for (auto* go : engine::FindObjectsOfType<engine::Transform>())
            if (go->gameObject().CompareTag("Burst")) ++n;
        return n;
    };
    world.AdvanceSeconds(1.5f);
    // At least one is accepted, because the landing may touch the floor more than once.
    EXPECT_GE(bursts(), 1);
    // The bursts date from the first 1.5 seconds and live for 3, so they are gone by 5.5 seconds
    // unless the resting shell keeps making new ones.
    world.AdvanceSeconds(4.0f);  // resting on the floor makes no new contact
    EXPECT_EQ(bursts(), 0);
}

using LineScriptTest = engine::testing::NavTest;

TEST_F(LineScriptTest, DrawsTheParentAgentsPathAroundTheBuilding) {
    GameObject* walker = GameObject::Create("Walker");
    walker->transform().SetPosition({-10, 0, 0.5f});
    auto* agent = walker->AddComponent<engine::NavMeshAgent>();
    // The line object is a child of the walker, because the script takes the agent from its
    // parent. It stays inactive until the renderer and the script are both attached.
    GameObject* lineGo = comptest::Object("PathLine", false, &walker->transform());
    auto* line = lineGo->AddComponent<engine::LineRenderer>();
    // Switched off beforehand, so finding it enabled later proves that the script turned it on.
    line->SetEnabled(false);
    lineGo->AddComponent<LineScript>();
    lineGo->SetActive(true);
    world.StepFrames(2);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0.5f}));
    // The extra frames give the agent time to get its path and the script time to copy the
    // corners.
    world.StepFrames(5);
    EXPECT_TRUE(line->enabled());
    EXPECT_FLOAT_EQ(line->startWidth, 50.0f);
    EXPECT_NEAR(line->startColor.g, 235.0f / 255.0f, 1e-4f);
    // An unobstructed path would have two points, so a third shows that the line bends.
    ASSERT_GE(line->positionCount(), 3);  // the agent, then corners round the building
    EXPECT_LT(Vector3::Distance(line->GetPosition(0), walker->transform().position()), 0.5f);
    // Point 0 is the agent itself and is skipped. For the others the offsets in x and z from (0,
    // 0.5), the middle of the direct route, are added: a corner at that middle would give 0 and
    // fail, while the goal at x = 10 gives 10.
    for (int i = 1; i < line->positionCount(); ++i)
        EXPECT_GT(std::abs(line->GetPosition(i).z - 0.5f) + std::abs(line->GetPosition(i).x), 2.9f) << "clear of the walls";
}

TEST(ChainContainer, OrientsEachPieceAlongTheChain) {
    engine::testing::World world;
    auto* chain = comptest::Wired<ChainContainer>("Chain");
    const Vector3 at[] = {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}};
    for (const Vector3& p : at) {
        GameObject* piece = comptest::Object("Piece");
        piece->transform().SetPosition(p);
        chain->Pieces.push_back(&piece->transform());
    }
    // Called directly once the pieces are listed in chain order, so no frame has to run.
    chain->UpdateRotation();
    EXPECT_NEAR(Vector3::Distance(chain->Pieces[0]->forward(), Vector3(1, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(chain->Pieces[1]->forward(), Vector3(0, 0, 1)), 0.0f, 1e-3f);
    // The last piece has no successor to look at, so it keeps the direction of the final leg, the
    // same as the piece before it.
    EXPECT_NEAR(Vector3::Distance(chain->Pieces[2]->forward(), Vector3(0, 0, 1)), 0.0f, 1e-3f);
}

}  // namespace

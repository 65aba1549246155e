// The mech as the player sees it: a limbed figure of its model under its bones with the cannons on its chest,
// posed by the named clips its AI plays (walk, shoot, death), and one shape when far off.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/MechEnemyAi.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/MechPrefabs.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPose.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FigurePose.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "hero/IHitable.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;

// Places one mech at the origin for each test, moves the player or the camera, and checks how the
// figure's transforms and renderers answer. The player's distance steers the AI, whose clips pose
// the limbs; the camera's distance chooses between the parts and the far shape. The lookup helpers
// search from mechObject on each call, while HandTravel steps the world. A rotation or position
// meant as a reference must therefore be copied before it is called.
constexpr const char* kChest = "Figure/Hips/Spine/Chest";
constexpr const char* kRightHand = "Figure/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand";

class MechFigureTest : public street_test::StreetTest {
protected:
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    GameObject* mechObject = nullptr;
    MechEnemyAi* mech = nullptr;

    void SetUp() override {
        Enter();
        player = GameObject::Create("Player");
        // Well beyond the 45 and 20 at which the clips test expects walking and shooting, so the
        // resting arm it samples first is taken before either begins.
        player->transform().SetPosition({0.0f, 0.0f, 500.0f});
        camera = GameObject::Create("Cam");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform().SetPosition({0.0f, 3.0f, -15.0f});
        // Pins a static setting that shifts the detail distances; the 70 and 140 of the last test
        // hold for this value.
        QualitySettings::SetLodBias(1.0f);
        mechObject = &PlaceAt(content::city::kMechPrefab, {0.0f, 0.0f, 0.0f});
        mech = mechObject->GetComponent<MechEnemyAi>();
        mech->Target(&player->transform());
        world.StepFrames(1);
    }

    // A reference has to be returned even for a wrong path, so the failure is recorded and the
    // root stands in. Later failures in the same test may only follow from that, so look at the
    // first one.
    Transform& At(const std::string& path) {
        Transform* t = mechObject->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? *t : mechObject->transform();
    }
    // Since At falls back to the root, null here means that the object it returned has no
    // MeshRenderer.
    MeshRenderer* Renderer(const std::string& path) { return At(path).gameObject().GetComponent<MeshRenderer>(); }
    FigurePose& Pose() { return *mechObject->GetComponent<FigurePose>(); }
    // The cannons share one name and Find returns a single transform, so the chest's direct
    // children are scanned instead. The result is in child order, which lets the recoil check pair
    // the cannons by index across two calls.
    std::vector<Transform*> Cannons() {
        std::vector<Transform*> out;
        Transform& chest = At(kChest);
        for (int i = 0; i < chest.childCount(); ++i)
            if (chest.GetChild(i)->gameObject().name() == "Cannon") out.push_back(chest.GetChild(i));
        return out;
    }

    // Steps `frames` frames; how far the right hand travelled, checking every frame that it sits where its
    // forearm carries it.
    float HandTravel(int frames) {
        Transform& hand = At(kRightHand);
        Transform& forearm = *hand.parent();
        // Taken once, before any step: the clips may turn the joints but must not shift the hand
        // along its forearm, so this same offset has to give the hand's world position in every
        // frame.
        const Vector3 handLocal = hand.localPosition();
        Vector3 previous = hand.position();
        float travelled = 0.0f;
        for (int i = 0; i < frames; ++i) {
            world.StepFrames(1);
            EXPECT_LT(Vector3::Distance(hand.position(), forearm.TransformPoint(handLocal)), 1e-4f);
            // Adds up the lengths of the steps, so movement out and back counts both ways: 0.2
            // forward and 0.2 back give 0.4, not 0.
            travelled += Vector3::Distance(hand.position(), previous);
            previous = hand.position();
        }
        return travelled;
    }
};

TEST_F(MechFigureTest, TheMechIsAFigureOfItsModelWithItsCannonsOnTheChest) {
    EXPECT_EQ(mechObject->tag(), content::city::kEnemyTag);
    for (const char* part : {"Figure/Hips/Spine/Chest/Torso", "Figure/Hips/Spine/Chest/Neck/Head/Visor",
                             "Figure/Hips/Spine/Chest/PadL", "Figure/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot/FootL",
                             "Figure/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand/HandR"})
        EXPECT_NE(Renderer(part), nullptr) << part;
    // Find follows a path from the root, so the Torso and the cannons deeper in the figure do not
    // match these bare names.
    for (const char* gone : {"LegLeft", "Torso", "Cockpit", "Cannon"})
        EXPECT_EQ(mechObject->transform().Find(gone), nullptr) << "no box stand-in left on the root: " << gone;
    EXPECT_EQ(Cannons().size(), 2u);
    // The model fills its collider: head near the top, the cannons over the shoulders by the shell spawns.
    auto* box = mechObject->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), Vector3(3.0f, 5.0f, 2.4f));
    // The mech stands at y 0, so this is the height above the ground: 3.8 is about three quarters
    // of the collider's 5.
    EXPECT_GT(At("Figure/Hips/Spine/Chest/Neck/Head").position().y, 3.8f);
    ASSERT_EQ(mech->spawnPoints.size(), 2u);
    for (Transform* cannon : Cannons()) {
        // Starts above any distance in the scene, so the first spawn point replaces it. Taking the
        // nearest one keeps the check free of the order of either list.
        float nearest = 1e9f;
        for (const auto& spawn : mech->spawnPoints)
            nearest = std::min(nearest, Vector3::Distance(cannon->position(), spawn->position()));
        EXPECT_LT(nearest, 2.0f);
    }
    // The AI's clip player poses the figure.
    auto* anim = mechObject->GetComponent<Animation>();
    auto* poser = mechObject->GetComponent<AnimationPose>();
    ASSERT_TRUE(anim && poser);
    // These compare identity, not mere presence: if the AI played its clips on another Animation
    // than the poser reads, the limbs would stay still.
    EXPECT_EQ(mech->anim.get(), anim);
    EXPECT_EQ(poser->animation.get(), anim);
    EXPECT_EQ(poser->figure.get(), &Pose());
    EXPECT_NE(mechObject->GetComponent<QRV::IHitable>(), nullptr);
}

TEST_F(MechFigureTest, ItsWalkShootAndDeathClipsMoveTheLimbs) {
    Transform& leg = At("Figure/Hips/LeftUpperLeg");
    Transform& arm = At("Figure/Hips/Spine/Chest/RightUpperArm");
    Transform& chest = At(kChest);
    const Quaternion armRest = arm.localRotation();

    player->transform().SetPosition({0.0f, 0.0f, 45.0f});
    world.StepFrames(1);
    // An assertion, because the movement checks below mean nothing if the mech is not walking. The
    // clip has to start within one frame of the player's move.
    ASSERT_TRUE(mech->anim->IsPlaying("walk"));
    const Quaternion stride = leg.localRotation();
    EXPECT_GT(HandTravel(40), 0.3f) << "the arms swing as it walks";
    EXPECT_EQ(Pose().shownClip(), "mech_walk");
    EXPECT_GT(Quaternion::Angle(stride, leg.localRotation()), 5.0f) << "the legs stride";

    // Within range it stops, raises its arms and the cannons recoil with the chest.
    player->transform().SetPosition({0.0f, 0.0f, 20.0f});
    world.StepFrames(1);
    ASSERT_TRUE(mech->anim->IsPlaying("shootCanon"));
    EXPECT_EQ(Pose().shownClip(), "mech_shoot_canon");
    EXPECT_GT(Quaternion::Angle(armRest, arm.localRotation()), 60.0f) << "it aims";
    std::vector<Vector3> cannonLocal;
    // Stored in the chest's own space, where a cannon that rides on the chest keeps its numbers
    // however far the recoil turns it; one hung from another bone would drift.
    for (Transform* cannon : Cannons()) cannonLocal.push_back(chest.InverseTransformPoint(cannon->position()));
    const Quaternion aimed = chest.localRotation();
    // Called to step the frames; the distance is ignored, but the check on hand and forearm still
    // runs in each of them.
    HandTravel(6);
    EXPECT_GT(Quaternion::Angle(aimed, chest.localRotation()), 2.0f) << "the recoil";
    const std::vector<Transform*> cannons = Cannons();
    for (std::size_t i = 0; i < cannons.size(); ++i)
        EXPECT_LT(Vector3::Distance(chest.InverseTransformPoint(cannons[i]->position()), cannonLocal[i]), 1e-4f)
            << "the cannons ride on the chest";

    // Killed through the relay: it slumps and holds the last pose.
    const Quaternion standing = chest.localRotation();
    // Lowered to 10 so that the single hit of 20 kills, whatever health the prefab starts with.
    mech->health.currentHealth = 10;
    mechObject->GetComponent<QRV::IHitable>()->ApplyDamage(20.0f, false, Vector3::zero);
    ASSERT_FALSE(mech->isAlive);
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(Pose().shownClip(), "mech_death");
    EXPECT_GT(Quaternion::Angle(standing, chest.localRotation()), 25.0f);
    // Sampled once the mech is down and compared a second later: a clip that looped or blended
    // back to standing would turn the chest by more than the 0.001 degrees allowed.
    const Quaternion slumped = chest.localRotation();
    world.AdvanceSeconds(1.0f);
    EXPECT_LT(Quaternion::Angle(slumped, chest.localRotation()), 1e-3f);
}

TEST_F(MechFigureTest, FarOffItDrawsAsOneShapeAndNearAgainWithItsParts) {
    MeshRenderer* torso = Renderer("Figure/Hips/Spine/Chest/Torso");
    MeshRenderer* far = Renderer("Figure/FarShape");
    ASSERT_TRUE(torso && far);
    std::vector<MeshRenderer*> cannons;
    for (Transform* c : Cannons()) cannons.push_back(c->gameObject().GetComponent<MeshRenderer>());
    struct Step {
        float distance;
        bool far;
    } steps[] = {{15, false}, {70, false}, {140, true}, {15, false}};  // a pedestrian would be far at 70 m
    // The order matters: the last step repeats 15 after 140, which shows that the parts are
    // switched on again and not only off.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        // The distance is set along z alone; the camera's height of 3 hardly adds to it, as 70
        // back gives about 70.06 to the origin.
        camera->transform().SetPosition({0.0f, 3.0f, -s.distance});
        world.StepFrames(1);
        EXPECT_EQ(torso->enabled(), !s.far);
        EXPECT_EQ(far->enabled(), s.far);
        for (MeshRenderer* c : cannons) EXPECT_EQ(c->enabled(), !s.far) << "the cannons go with the parts";
    }
}

}  // namespace

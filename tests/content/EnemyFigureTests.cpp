// The city's gunmen as the player sees them: limbed figures of the gang and police models on the ragdoll's bone,
// their clips following what the AI does, and one shape when far off.
#include <string>

#include <gtest/gtest.h>

#include "city/DestroyEnemy.h"
#include "city/HumanoidAi.h"
#include "content/city/EnemyPrefabs.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FigurePose.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "platform/ragdoll/RagdollController.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;

// Spawns enemy prefabs into the street test world and checks the object tree, the animation clips
// and the renderer switches that result. Spawn puts a gunman at the origin with the player a
// chosen distance up the z axis; the tests then move the player to change what the AI does, or the
// camera to change which shapes are drawn. Nothing is read straight after such a move: the world
// is stepped first, so that the AI, the pose and the level of detail can answer.
constexpr const char* kTorso = "Body/Figure/Hips/Spine/Chest/Torso";

class EnemyFigureTest : public street_test::StreetTest {
protected:
    GameObject* player = nullptr;
    GameObject* camera = nullptr;

    void SetUp() override {
        Enter();
        player = GameObject::Create("Player");
        player->SetTag("Player");
        player->AddComponent<CapsuleCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
        camera = GameObject::Create("Cam");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform().SetPosition({0.0f, 1.7f, -6.0f});
        // The bias is a static setting that shifts the distances at which detail is dropped. It is
        // pinned here because the near and far views in the last test count on it.
        QualitySettings::SetLodBias(1.0f);
    }

    // The player is moved and the target set before the one frame is stepped, so that frame
    // already sees both. The returned reference is good only until the gunman is destroyed.
    HumanoidAi& Spawn(const char* prefab, float playerDistance) {
        player->transform().SetPosition({0.0f, 0.0f, playerDistance});
        GameObject& go = PlaceAt(prefab, {0.0f, 0.0f, 0.0f});
        auto* ai = go.GetComponent<HumanoidAi>();
        ai->target = &player->transform();
        world.StepFrames(1);
        return *ai;
    }

    // Gives null for a path that does not exist, so the tests assert the result before they
    // dereference it.
    static MeshRenderer* Renderer(GameObject& root, const std::string& path) {
        Transform* t = root.transform().Find(path);
        return t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
    }
};

TEST_F(EnemyFigureTest, EveryGunmanIsALimbedFigureOfItsModelCarriedByTheRagdollBone) {
    struct Case {
        const char* prefab;
        const char* accessory;  // the part that tells the model apart
    } cases[] = {
        {content::city::kGangsterPrefab, "Body/Figure/Hips/Spine/Chest/Neck/Head/Mask"},
        {content::city::kGangster2Prefab, "Body/Figure/Hips/Spine/Chest/Neck/Head/Mask"},
        {content::city::kLeaderPrefab, "Body/Figure/Hips/Spine/Chest/Neck/Head/Mask"},
        {content::city::kPoliceOfficerPrefab, "Body/Figure/Hips/Spine/Chest/Neck/Head/CapCrown"},
        {content::city::kStreetGangsterPrefab, "Body/Figure/Hips/Spine/Chest/Neck/Head/Mask"},
    };
    // Filled in case order, so jackets[i] belongs to cases[i] in the comparison after the loop. A
    // failed assertion leaves the test early, so a short list is never indexed there.
    std::vector<Color> jackets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        HumanoidAi& ai = Spawn(c.prefab, 60.0f);
        GameObject& root = ai.gameObject();
        EXPECT_EQ(root.tag(), content::city::kEnemyTag);
        Transform* body = root.transform().Find("Body");
        ASSERT_NE(body, nullptr);
        EXPECT_NE(root.transform().Find(c.accessory), nullptr);
        EXPECT_NE(body->Find("Figure/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand/HandR"), nullptr);
        EXPECT_NE(body->Find("Figure/Gun"), nullptr) << "the gun falls with the body";
        EXPECT_EQ(root.transform().Find("Figure"), nullptr) << "no capsule stand-in left beside the figure";
        // The ragdoll's one bone is the figure's carrier, so a knock-down throws the limbs with it.
        auto* ragdoll = root.GetComponent<ragdoll::RagdollController>();
        ASSERT_NE(ragdoll, nullptr);
        ASSERT_EQ(ragdoll->bones.size(), 1u);
        EXPECT_EQ(ragdoll->bones[0].get(), body);
        // The AI drives the animator the figure is posed from.
        auto* animator = root.GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(ai.animMechanim.get(), animator);
        MeshRenderer* torso = Renderer(root, kTorso);
        ASSERT_NE(torso, nullptr);
        jackets.push_back(torso->sharedMaterial()->color());
        // Wrapping the name in std::string compares the text; two bare const char* values would be
        // compared by address.
        if (std::string(c.prefab) == content::city::kStreetGangsterPrefab) {
            auto* despawn = root.GetComponent<DestroyEnemy>();
            ASSERT_NE(despawn, nullptr);
            EXPECT_EQ(despawn->myBody.get(), Renderer(root, "Body/Figure/FarShape")) << "the clean-up asks the far shape";
        }
        // The next gunman is placed on the same spot, so this one is removed and a frame stepped
        // first. The jacket colours survive because the vector holds Color values, not pointers
        // into the figure.
        Destroy(&root);
        world.StepFrames(1);
    }
    // The two gangs and their leader wear jackets of their own; the officer his uniform.
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j) EXPECT_NE(jackets[i], jackets[j]) << cases[i].prefab << " " << cases[j].prefab;
}

TEST_F(EnemyFigureTest, TheFigureWalksShootsAndFallsAsTheAiDoes) {
    HumanoidAi& ai = Spawn(content::city::kGangsterPrefab, 15.0f);
    auto* pose = ai.transform().Find("Body")->gameObject().GetComponent<FigurePose>();
    ASSERT_NE(pose, nullptr);
    Transform* leg = ai.transform().Find("Body/Figure/Hips/LeftUpperLeg");
    Transform* hips = ai.transform().Find("Body/Figure/Hips");
    ASSERT_TRUE(leg && hips);

    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(ai.animatorStae, "walk");
    EXPECT_EQ(pose->shownClip(), "enemy_walk");
    // A copy, taken to compare with the leg 0.4 s later. The gap must not match a whole cycle of
    // the walk, or a swinging leg would be back where it began and the check would fail.
    const Quaternion stride = leg->localRotation();
    world.AdvanceSeconds(0.4f);
    EXPECT_GT(Quaternion::Angle(stride, leg->localRotation()), 5.0f) << "the legs swing";

    // Only the player's place changes, from 15 to 3; the AI has to choose the new state from the
    // distance by itself.
    player->transform().SetPosition({0.0f, 0.0f, 3.0f});
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(ai.animatorStae, "shoot");
    EXPECT_EQ(pose->shownClip(), "enemy_shoot");

    // The upright reference has to be taken before the damage, as the hips start to turn once the
    // death clip plays.
    const Quaternion standing = hips->localRotation();
    // One hit must be more than the gangster's whole health, because the test waits just 1.5 s for
    // the fall.
    ai.TakeDamage(1000);
    world.AdvanceSeconds(1.5f);
    EXPECT_EQ(pose->shownClip(), "pedestrian_death");
    EXPECT_GT(Quaternion::Angle(standing, hips->localRotation()), 45.0f) << "he falls";
}

TEST_F(EnemyFigureTest, AFarGunmanDrawsAsOneShape) {
    HumanoidAi& ai = Spawn(content::city::kPoliceOfficerPrefab, 60.0f);
    GameObject& root = ai.gameObject();
    // The same three renderers are watched through every camera move: the switch flips their
    // enabled flags and leaves the objects in place.
    MeshRenderer* torso = Renderer(root, kTorso);
    MeshRenderer* far = Renderer(root, "Body/Figure/FarShape");
    MeshRenderer* gun = Renderer(root, "Body/Figure/Gun");
    ASSERT_TRUE(torso && far && gun);
    EXPECT_TRUE(torso->enabled());
    EXPECT_TRUE(gun->enabled());
    EXPECT_FALSE(far->enabled());
    // The gunman is at the origin, so this takes the view from about 6 away to about 100. A single
    // frame has to be enough for the switch, here and on the way back.
    camera->transform().SetPosition({0.0f, 1.7f, -100.0f});
    world.StepFrames(1);
    EXPECT_FALSE(torso->enabled());
    EXPECT_FALSE(gun->enabled()) << "what he carries goes with the parts";
    EXPECT_TRUE(far->enabled());
    camera->transform().SetPosition({0.0f, 1.7f, -6.0f});
    world.StepFrames(1);
    EXPECT_TRUE(torso->enabled());
    EXPECT_TRUE(gun->enabled());
}

}  // namespace

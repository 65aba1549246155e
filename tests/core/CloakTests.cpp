// The cloak's tint and model swap frame by frame, fast presses, and the kinematic holder's second pin.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/Invisibility_Cloak.h"
#include "core/IsKinematicTrue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// Puts a normal and a cloaked model under one character and lets the cloak component switch
// between them while it writes its tint into a material the test also holds. The frame stepped in
// SetUp lets the component start, so each test begins from its settled state.
class CloakTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* normal = nullptr;
    GameObject* cloakedModel = nullptr;
    Invisibility_Cloak* cloak = nullptr;
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Cloak");

    void SetUp() override {
        GameObject* character = GameObject::Create("Character");
        normal = GameObject::Create("Geometry", &character->transform());
        cloakedModel = GameObject::Create("Cloaked", &character->transform());
        cloak = character->AddComponent<Invisibility_Cloak>();
        cloak->characterGeometry = normal;
        cloak->characterCloaked = cloakedModel;
        cloak->cloakMaterial = material;
        world.StepFrames(1);
    }
    // Reads the red channel alone as the measure of the tint.
    float Tint() const { return material->GetColor(Invisibility_Cloak::kTintProperty).r; }
    // Presses "Fire1" for one frame; answers the tint written in that frame.
    float Press() {
        world.PressButton(Invisibility_Cloak::kButton);
        return Tint();
    }
    // Both helpers ask for exactly one active model, so showing both or neither satisfies neither
    // of them.
    bool ShowsCloaked() const { return cloakedModel->activeSelf() && !normal->activeSelf(); }
    bool ShowsNormal() const { return normal->activeSelf() && !cloakedModel->activeSelf(); }
};

TEST_F(CloakTest, ItStartsVisibleAndNothingChangesWithoutAPress) {
    EXPECT_TRUE(ShowsNormal()) << "both models were active before it started";
    world.StepFrames(60);
    EXPECT_TRUE(ShowsNormal());
    EXPECT_FALSE(cloak->cloaked);
}

TEST_F(CloakTest, ACloakDarkensOverThirtyFourFramesAndAnUncloakSwapsBackAFrameAfterPassingOne) {
    EXPECT_NEAR(Press(), 1.0f - Invisibility_Cloak::kStep, 1e-4f) << "tint 1, then the first step in that frame";
    EXPECT_TRUE(cloak->cloaked);
    EXPECT_TRUE(ShowsCloaked()) << "the cloaked model shows at once";
    std::vector<float> tints{Tint()};
    for (int i = 0; i < 40; ++i) {
        world.StepFrames(1);
        tints.push_back(Tint());
    }
    ASSERT_EQ(tints.size(), 41u);
    // `tints[0]` already holds one step, so index 33 is the 34th: 1 - 34 * 0.015 = 0.49, the first
    // value below 0.5. Index 32 is still at 0.505, which is why one more step follows it.
    EXPECT_NEAR(tints[33], 0.49f, 1e-3f) << "34 steps";
    EXPECT_EQ(tints[40], tints[33]) << "and then it holds";
    EXPECT_NEAR(tints[32], 0.505f, 1e-3f);

    Press();
    EXPECT_FALSE(cloak->cloaked) << "the flag flips at the press";
    // The way back starts from 0.5 exactly and not from the 0.49 where the cloak stopped. After 33
    // steps it stands at 0.995, and the 34th takes it to 1.01.
    EXPECT_NEAR(Tint(), 0.5f + Invisibility_Cloak::kStep, 1e-4f);
    // Counting starts at 1 because the press has already run the first frame. The limit of 60 ends
    // the loop if the swap never comes.
    int frame = 1, firstAtOne = 0;
    while (ShowsCloaked() && frame < 60) {
        world.StepFrames(1);
        ++frame;
        if (firstAtOne == 0 && Tint() >= 1.0f) firstAtOne = frame;
    }
    EXPECT_EQ(firstAtOne, 34) << "the 34th step passes 1, still cloaked";
    EXPECT_TRUE(ShowsNormal());
    EXPECT_NEAR(Tint(), 1.01f, 1e-3f);
    EXPECT_EQ(frame, 35) << "the swap comes the frame after the 34th step";
    EXPECT_EQ(cloak->cloakColor.a, 1.0f) << "alpha never moves";
}

TEST_F(CloakTest, FastPressesLeaveTheModelMatchingTheStateAndOneSequenceRunning) {
    // Three presses a frame apart: cloak, uncloak, cloak.
    for (int i = 0; i < 3; ++i) {
        Press();
        world.StepFrames(1);
    }
    EXPECT_TRUE(cloak->cloaked);
    // Sixty frames are more than the 34 a full sequence needs, so any leftover sequence would have
    // shown itself in the tint by now.
    world.StepFrames(60);
    EXPECT_TRUE(ShowsCloaked());
    EXPECT_NEAR(Tint(), 0.49f, 1e-3f) << "one sequence's tint, not two fighting";

    // Cloak then uncloak a few frames apart: the uncloak ends visible.
    Press();
    world.StepFrames(5);
    // The character was still cloaked from the part above, so this first press uncloaks him; the
    // next two cloak and uncloak him again.
    EXPECT_FALSE(cloak->cloaked);
    Press();
    world.StepFrames(3);
    Press();
    world.StepFrames(60);
    EXPECT_FALSE(cloak->cloaked);
    EXPECT_TRUE(ShowsNormal());
}

TEST_F(CloakTest, TheKinematicHolderPinsItsBodyAtStartAndAgainAfterFiveSeconds) {
    GameObject* go = GameObject::Create("Helicopter");
    auto* body = go->AddComponent<engine::Rigidbody>();
    go->AddComponent<IsKinematicTrue>();
    world.StepFrames(1);
    EXPECT_TRUE(body->isKinematic());
    // Undoes the first pin by hand, so that a kinematic body later on can only come from the
    // second one. It must still be free after 4.8 s and pinned again by 5.2 s.
    body->SetIsKinematic(false);
    world.AdvanceSeconds(4.8f);
    EXPECT_FALSE(body->isKinematic()) << "not before 5 s";
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(body->isKinematic());
}

}  // namespace

// What a shot leaves on screen and on the target: the floating shot label pinned to the target's screen
// point, and the hit effect of the bullet camera's near-hit check.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegame/BulletScript.h"
#include "sidegame/Gun.h"
#include "sidegame/Hit_Body.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

// Checks what a shot leaves behind in two places: the label that Gun places for a world point, and
// the effect that BulletScript spawns on its target. The label tests build a small prefab in code,
// a rect root with its text on a child, and compare that text with the camera's own projection of
// the point. The near-hit test moves a bullet by hand and calls its check directly, so no frames
// are stepped.
Prefab LabelPrefab() {
    return Prefab{"Label",
                  [](GameObject& root) {
                      GameObject::CreateWith<ui::RectTransform>("Text", &root.transform())->AddComponent<ui::Text>();
                  },
                  [](std::string name, Transform* parent) { return GameObject::CreateWith<ui::RectTransform>(name, parent); }};
}

// One shot to label: the world point, whether it was a headshot, and whether the text should be
// visible there.
struct LabelCase {
    const char* name;
    Vector3 world;
    bool head;
    bool shown;
};

class ShotLabelTest : public ::testing::TestWithParam<LabelCase> {
protected:
    engine::testing::World world;
};

TEST_P(ShotLabelTest, TheLabelSitsOnTheTargetsScreenPointOrStaysHidden) {
    const LabelCase& c = GetParam();
    // The camera keeps its starting pose and looks along +z, which puts the point at z = -10
    // behind it.
    auto* camera = GameObject::Create("Cam")->AddComponent<Camera>();
    GameObject* label = Gun::PlaceShotLabel(LabelPrefab(), camera, c.world, c.head);
    ASSERT_NE(label, nullptr);
    // Passing true includes inactive objects in the search. The hidden cases need it, because
    // their text is switched off and would not be found otherwise.
    auto* text = label->GetComponentInChildren<ui::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, c.head ? "HEADSHOT" : "BODYSHOT");
    EXPECT_EQ(text->gameObject().activeSelf(), c.shown);
    // The position is checked only for visible text; behind the camera there is no useful screen
    // point to compare with.
    if (c.shown) {
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(text->transform().position().x, screen.x, 1e-3f);
        EXPECT_NEAR(text->transform().position().y, screen.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShotLabelTest,
                         ::testing::Values(LabelCase{"Ahead", {0, 0, 10}, true, true},
                                           LabelCase{"UpAndRight", {3, 2, 20}, false, true},
                                           LabelCase{"Behind", {0, 0, -10}, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ShotLabelNoCamera, TheTextIsHidden) {
    engine::testing::World world;
    // Without a camera the label object must still be created, since the next line uses it; only
    // its text is switched off.
    GameObject* label = Gun::PlaceShotLabel(LabelPrefab(), nullptr, {0, 0, 10}, false);
    EXPECT_FALSE(label->GetComponentInChildren<ui::Text>(true)->gameObject().activeSelf());
}

// The near-hit check spawns the target's hit effect at the hit point, as the target's child, only once the
// bullet is within a unit of it.
TEST(NearHitCheck, SpawnsTheTargetsHitEffectOnlyWhenClose) {
    engine::testing::World world;
    int spawned = 0;
    GameObject* target = GameObject::Create("Body");
    target->transform().SetPosition({0, 1, 10});
    // The prefab's build function counts its runs, so spawned is the number of effects created so
    // far.
    target->AddComponent<Hit_Body>()->ParticleFlow = Prefab{"Blood", [&spawned](GameObject&) { ++spawned; }};
    auto* bullet = GameObject::Create("Bullet")->AddComponent<BulletScript>();
    bullet->target = target;
    // The hit point lies off the body's own position by 0.2 in y and z, so the check on the
    // effect's position can tell one from the other.
    bullet->hitPoint = {0, 1.2f, 9.8f};

    bullet->transform().SetPosition({0, 1.2f, 7.0f});
    bullet->RunningChecking();
    EXPECT_EQ(spawned, 0) << "still 2.8 units out";

    // The bullet is now 9.8 - 9.3 = 0.5 units away, inside the one-unit range.
    bullet->transform().SetPosition({0, 1.2f, 9.3f});
    bullet->RunningChecking();
    ASSERT_EQ(spawned, 1);
    ASSERT_EQ(target->transform().childCount(), 1);
    Transform* effect = target->transform().GetChild(0);
    EXPECT_NEAR((effect->position() - Vector3(0, 1.2f, 9.8f)).magnitude(), 0.0f, 1e-4f);
    EXPECT_FALSE(bullet->shotBullet);
}

}  // namespace

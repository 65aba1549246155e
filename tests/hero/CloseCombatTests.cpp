// Close combat: a hitbox hits each target once per opening and never its owner, the kick throws what it hits
// and spares traffic cars their damage, the attack sequencer cycles its variants, the stick stops a combo, a
// bat equipped on the rope comes out when the rope ends, the game's hero punches and swings the bat into
// a target in front of him, his fists and feet carry their hitboxes through the clips, and each hero model's
// hitboxes and suit are its own figure's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "city/TrafficCarHealth.h"
#include "content/ContentRegistry.h"
#include "content/hero/HeroModels.h"
#include "content/hero/HeroPrefab.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hero/ChangeCharacterMaterialAbility.h"
#include "hero/CharacterInventory.h"
#include "hero/CombatAbility.h"
#include "hero/CombatAttackSequencer.h"
#include "hero/EventManager.h"
#include "hero/Health.h"
#include "hero/Hitbox.h"
#include "hero/MeeleWeapon.h"
#include "hero/MelleAbility.h"
#include "hero/SuperKickAbility.h"
#include "hero/TaviroController.h"
#include "hero/player_switcher.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/CombatKit.h"
#include "tests/hero/HeroOnFootKit.h"
#include "tests/hero/HeroTestKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A hero body with its own health and a fist hitbox in front of it, driven by direct trigger calls.
class HitboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        hero = herotest::BuildHero({}, nullptr, false, false, {0, 0, 0});
        GameObject* fist = GameObject::Create("Fist", &hero.root->transform());
        fist->transform().SetLocalPosition({0, 1, 0.6f});
        auto* box = fist->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetEnabled(false);
        hitbox = fist->AddComponent<QRV::Hitbox>();
        hitbox->collider = box;
        hitbox->damage = 20.0f;
        world.StepFrames(1);
    }
    engine::Collider& ColliderOf(GameObject& go) { return *go.GetComponent<engine::Collider>(); }

    engine::testing::World world;
    herotest::Hero hero;
    QRV::Hitbox* hitbox = nullptr;
};

TEST_F(HitboxTest, APunchTouchingATargetTwiceHitsItOnceAndTheNextPunchHitsAgain) {
    GameObject* target = herotest::Target("Target", {0, 1, 1.2f});
    auto* counter = target->AddComponent<herotest::CountingHitable>();
    hitbox->OnTriggerEnter(ColliderOf(*target));
    EXPECT_TRUE(counter->hits.empty()) << "a closed hitbox hits nothing";

    hitbox->EnableHitbox(true);
    hitbox->OnTriggerEnter(ColliderOf(*target));
    hitbox->OnTriggerEnter(ColliderOf(*target));
    EXPECT_EQ(counter->hits, std::vector<float>({20.0f}));
    hitbox->EnableHitbox(false);
    hitbox->EnableHitbox(true);
    hitbox->OnTriggerEnter(ColliderOf(*target));
    EXPECT_EQ(counter->hits, std::vector<float>({20.0f, 20.0f}));
}

TEST_F(HitboxTest, TheOwnersHealthAndObjectsThatCannotBeHurtAreIgnored) {
    hitbox->EnableHitbox(true);
    const float before = hero.health->currentHealth;
    hitbox->OnTriggerEnter(ColliderOf(*hero.root));
    hitbox->OnTriggerEnter(ColliderOf(*herotest::Target("Wall", {0, 1, 2})));
    EXPECT_FLOAT_EQ(hero.health->currentHealth, before);
    EXPECT_TRUE(hitbox->ihitables.empty());
}

TEST_F(HitboxTest, AKickThrowsATrafficCarUndamagedAndDamagesAndThrowsAnotherTarget) {
    hitbox->isSuperKick = true;
    hitbox->force = 10.0f;
    GameObject* car = herotest::Target("Car", {0, 1, 2}, true);
    auto* carHealth = car->AddComponent<TrafficCarHealth>();
    GameObject* thug = herotest::Target("Thug", {1, 1, 1}, true);
    auto* counter = thug->AddComponent<herotest::CountingHitable>();
    world.StepFrames(1);
    const float carBefore = carHealth->currentHealth;

    hitbox->EnableHitbox(true);
    hitbox->OnTriggerEnter(ColliderOf(*car));
    hitbox->OnTriggerEnter(ColliderOf(*thug));
    EXPECT_FLOAT_EQ(carHealth->currentHealth, carBefore);
    EXPECT_EQ(counter->hits, std::vector<float>({20.0f}));
    world.StepFrames(1);
    for (GameObject* go : {car, thug}) {
        const Vector3 v = go->GetComponent<engine::Rigidbody>()->velocity();
        const Vector3 away = go->transform().position() - hero.root->transform().position();
        EXPECT_GT(v.x * away.x + v.z * away.z, 0.0f) << go->name() << " flies away from the hero";
        EXPECT_GT(v.y, 1.0f) << go->name() << " is lifted";
    }
}

TEST(CombatAttackSequencerTest, ThreeVariantsWriteZeroOneTwoZero) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Animated");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Parse(
        R"({"parameters": [{"name": "combatId", "type": "int", "default": 7}],
            "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1}]}]})",
        "sequencer test"));
    QRV::CombatAttackSequencer sequencer;
    sequencer.max = 3;
    std::vector<int> written;
    for (int i = 0; i < 4; ++i) {
        sequencer.OnStateEnter(*animator, {}, 0);
        written.push_back(animator->GetInteger("combatId"));
        sequencer.OnStateExit(*animator, {}, 0);
    }
    EXPECT_EQ(written, std::vector<int>({0, 1, 2, 0}));
}

// The two close-combat abilities on a test hero, with their physics steps driven by hand.
class CloseCombatAbilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        hero = herotest::BuildHero({}, nullptr, false);
        combat = hero.root->AddComponent<QRV::CombatAbility>();
        melee = hero.root->AddComponent<QRV::MelleAbility>();
        for (QRV::CharacterAbility* a : std::vector<QRV::CharacterAbility*>{combat, melee}) {
            a->isAbilityActive = true;
            hero.controller->allAbilities.emplace_back(a);
        }
        melee->showHideWeapon = true;
        GameObject* batObject = GameObject::Create("Bat", &hero.root->transform());
        bat = batObject->AddComponent<QRV::MeeleWeapon>();
        batObject->SetActive(false);
        world.StepFrames(1);
        QRV::EventManager::DoFireEquipWeapon(nullptr);
        hero.controller->isGrounded = true;
    }
    QRV::TaviroController& c() { return *hero.controller; }

    engine::testing::World world;
    herotest::Hero hero;
    QRV::CombatAbility* combat = nullptr;
    QRV::MelleAbility* melee = nullptr;
    QRV::MeeleWeapon* bat = nullptr;
};

TEST_F(CloseCombatAbilityTest, MovingTheStickDuringFireStopsTheNextCombo) {
    c().actualInput.fireInput = true;
    combat->FixedUpdateSteps();
    EXPECT_TRUE(combat->CanDoCombat());
    c().actualInput.vertical = 0.5f;
    combat->FixedUpdateSteps();
    EXPECT_FALSE(combat->CanDoCombat());
    c().actualInput.vertical = 0.0f;
    QRV::EventManager::DoFireEquipWeapon(bat);
    combat->FixedUpdateSteps();
    EXPECT_FALSE(combat->CanDoCombat()) << "a weapon in hand ends the bare-handed combos";
    melee->FixedUpdateSteps();
    EXPECT_TRUE(melee->CanDoMeeleAttack());
    c().actualInput.horizontal = -1.0f;
    melee->FixedUpdateSteps();
    EXPECT_FALSE(melee->CanDoMeeleAttack());
}

TEST_F(CloseCombatAbilityTest, ABatEquippedOnTheRopeComesOutWhenTheRopeEnds) {
    QRV::EventManager::DoFireShowHideWeapon(false);
    c().isRopeActive = true;
    QRV::EventManager::DoFireEquipWeapon(bat);
    EXPECT_FALSE(melee->currentWeapon);
    EXPECT_FALSE(bat->gameObject().activeSelf());
    EXPECT_EQ(melee->backUpWeapon.get(), bat);
    c().isRopeActive = false;
    QRV::EventManager::DoFireShowHideWeapon(true);
    EXPECT_EQ(melee->currentWeapon.get(), bat);
    EXPECT_TRUE(bat->gameObject().activeSelf());
}

// The game's hero, bare-handed and then with the bat, holding fire in front of a target.
TEST(HeroCloseCombatTest, TheHeroPunchesAndSwingsTheBatIntoATargetInFrontOfHim) {
    engine::testing::World world;
    herotest::Ground();
    herotest::OnFoot h = herotest::SpawnHero();
    ASSERT_NE(h.hero, nullptr);
    GameObject* target = herotest::Target("Target", {0, 0.9f, 1.1f});
    auto* counter = target->AddComponent<herotest::CountingHitable>();
    world.AdvanceSeconds(0.5f);
    QRV::EventManager::DoFireEquipWeapon(nullptr);

    engine::InputInjector::ButtonDown("Fire1");
    world.AdvanceSeconds(2.0f);
    engine::InputInjector::ButtonUp("Fire1");
    EXPECT_GE(counter->hits.size(), 3u) << "a combo of punches and a kick";
    const std::size_t punches = counter->hits.size();
    world.AdvanceSeconds(1.0f);

    auto* inventory = h.hero->GetComponent<QRV::CharacterInventory>();
    inventory->EquipWeaponByID("BB0");
    ASSERT_NE(dynamic_cast<QRV::MeeleWeapon*>(inventory->currentWeapon.get()), nullptr);
    engine::InputInjector::ButtonDown("Fire1");
    world.AdvanceSeconds(1.6f);
    engine::InputInjector::ButtonUp("Fire1");
    ASSERT_GT(counter->hits.size(), punches);
    EXPECT_FLOAT_EQ(counter->hits.back(), 35.0f) << "the bat's damage";
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(h.controller->customAction) << "the swings are over";
}

// The fists and feet carry their hitboxes: at rest the right fist hangs by the hip, in the punch it reaches
// out in front, and the kick's box is on the right foot.
TEST(HeroCloseCombatTest, TheHitboxesRideTheFiguresHandsAndFeetThroughTheClips) {
    engine::testing::World world;
    herotest::Ground();
    herotest::OnFoot h = herotest::SpawnHero();
    ASSERT_NE(h.hero, nullptr);
    auto* combat = h.hero->GetComponent<QRV::CombatAbility>();
    auto* kick = h.hero->GetComponent<QRV::SuperKickAbility>();
    ASSERT_TRUE(combat && kick && combat->rightHandHitBox && kick->triggerCollider);
    const engine::Transform* figure = h.hero->transform().Find("Model/Figure");
    ASSERT_NE(figure, nullptr);
    const struct {
        QRV::Hitbox* hitbox;
        const char* bone;
    } bound[] = {{combat->leftHandHitBox.get(), "LeftHand"},   {combat->rightHandHitBox.get(), "RightHand"},
                 {combat->leftLegHitBox.get(), "LeftFoot"},    {combat->rightLegHitBox.get(), "RightFoot"},
                 {kick->triggerCollider.get(), "RightFoot"}};
    for (const auto& b : bound) {
        ASSERT_NE(b.hitbox, nullptr);
        const engine::Transform* bone = b.hitbox->transform().parent();
        ASSERT_NE(bone, nullptr);
        EXPECT_EQ(bone->gameObject().name(), b.bone);
        EXPECT_TRUE(bone->IsChildOf(*figure)) << b.bone;
    }

    world.AdvanceSeconds(0.5f);
    QRV::EventManager::DoFireEquipWeapon(nullptr);
    const engine::Transform& fist = combat->rightHandHitBox->transform();
    const engine::Vector3 rest = h.hero->transform().InverseTransformPoint(fist.position());
    EXPECT_LT(rest.z, 0.2f);
    EXPECT_LT(rest.y, 1.1f) << "hanging by the hip";
    float reach = rest.z;
    engine::InputInjector::ButtonDown("Fire1");
    for (int f = 0; f < 40; ++f) {
        world.StepFrames(1);
        reach = std::max(reach, h.hero->transform().InverseTransformPoint(fist.position()).z);
    }
    engine::InputInjector::ButtonUp("Fire1");
    EXPECT_GT(reach, 0.45f) << "the punch throws the fist forward";
}

// Every hero model wears its own figure: its hitboxes sit on that figure's bones (not on the one it replaced),
// and its suit change dresses that figure's torso alone.
TEST(HeroCloseCombatTest, EachModelsHitboxesAndSuitAreItsOwnFigures) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    GameObject& camera = content::Place(std::string(content::hero::kHeroCameraPrefab));
    content::hero::PlaceHeroModels(camera, {0, 0, 0});
    world.StepFrames(1);
    player_switcher& s = *player_switcher::instance;
    GameObject* models[] = {s.coatPlayer.get(), s.heroModel1.get(), s.heroModel2.get(), s.spy.get()};
    auto torso = [](GameObject& model) {
        engine::Transform* t = model.transform().Find("Model/Figure/Hips/Spine/Chest/Torso");
        return t ? t->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    };
    for (GameObject* model : models) {
        ASSERT_NE(model, nullptr);
        SCOPED_TRACE(model->name());
        const engine::Transform* figure = model->transform().Find("Model/Figure");
        ASSERT_NE(figure, nullptr);
        auto* combat = model->GetComponent<QRV::CombatAbility>();
        ASSERT_TRUE(combat && combat->leftLegHitBox);
        EXPECT_TRUE(combat->leftLegHitBox->transform().IsChildOf(*figure));
        auto* suit = model->GetComponent<QRV::ChangeCharacterMaterialAbility>();
        ASSERT_TRUE(suit && torso(*model));
        EXPECT_EQ(suit->mainMaterial, torso(*model)->sharedMaterial());
    }
    // The coat's arms are in the suit's colour and change with it.
    auto* arm = s.coatPlayer->transform().Find("Model/Figure/Hips/Spine/Chest/RightUpperArm/UpperArmR");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(), torso(*s.coatPlayer)->sharedMaterial());

    s.heroModel1->GetComponent<QRV::ChangeCharacterMaterialAbility>()->PlayParticle();
    EXPECT_EQ(torso(*s.heroModel1)->sharedMaterial()->mainTexture(), "suit_crimson");
    for (GameObject* other : {s.coatPlayer.get(), s.heroModel2.get(), s.spy.get()})
        EXPECT_EQ(torso(*other)->sharedMaterial()->mainTexture(), "") << other->name();
}

}  // namespace

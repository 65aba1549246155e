// The street enemies the traffic spawner keeps (at most its maximum, out of view and away from the camera,
// despawned once far and unseen), the camera-aimed bullet and the HUD's crosshair.
#include <cmath>

#include "city/CrossHairScript.h"
#include "city/CustomBulletScriptVarn.h"
#include "city/DestroyEnemy.h"
#include "city/DestroyablePedestrian.h"
#include "city/EnemyContainer.h"
#include "city/HumanoidAi.h"
#include "content/city/EnemyPrefabs.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectApi.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "hero/ShooterAbility.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/weapons/WeaponLauncher.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;
using street_test::StreetTest;

class StreetEnemyTest : public StreetTest {};

// Follows an enemy from spawn to removal: the maximum holds, nearby enemies stay, and distant ones
// first leave the container and then the live count. Spawning is done by hand, so the numbers do
// not depend on the spawner's timer.
TEST_F(StreetEnemyTest, TheSpawnerKeepsItsStreetEnemiesAndTheyGoOnceFarAndUnseen) {
    Enter();
    // The area must be registered before its index is looked up for the slab and before the mesh
    // is built.
    NavAreas::Register("Pedestrian", 1.0f);
    GameObject* slab = GameObject::Create("Sidewalk");
    slab->transform().SetPosition({0.0f, -0.5f, 0.0f});
    slab->AddComponent<BoxCollider>()->SetSize({300.0f, 1.0f, 300.0f});
    slab->AddComponent<NavMeshSource>()->area = NavAreas::IndexOf("Pedestrian");
    ASSERT_TRUE(NavMesh::Build());
    GameObject* player = GameObject::Create("Player");
    auto* traffic = GameObject::Create("TrafficManager")->AddComponent<traffic::TrafficManager>();
    traffic->player = &player->transform();
    auto* spawner = GameObject::Create("Spawner")->AddComponent<traffic::TrafficSpawner>();
    spawner->navSampleDistance = 200.0f;
    spawner->minSpawnDistance = 20.0f;
    spawner->maxEnemies = 2;
    spawner->enemyInterval = 1000.0f;  // spawned by hand below
    auto* container = GameObject::Create("Container")->AddComponent<EnemyContainer>();
    world.StepFrames(1);
    // Without a template nothing comes.
    EXPECT_EQ(spawner->SpawnStreetEnemy(), nullptr);
    // The same call gave null just before, so the missing template was the reason and not the mesh
    // or the distances.
    spawner->enemyTemplates.push_back(*PrefabRegistry::Find(content::city::kStreetGangsterPrefab));

    std::vector<GameObject*> enemies;
    // A single try may find no fitting place and return null, so it is repeated. The loop aims for
    // three although the maximum is two, and so spends its remaining tries proving that a third
    // never comes.
    for (int tries = 0; tries < 200 && enemies.size() < 3; ++tries)
        if (GameObject* e = spawner->SpawnStreetEnemy()) enemies.push_back(e);
    ASSERT_EQ(enemies.size(), 2u) << "no more than the maximum";
    EXPECT_EQ(traffic->liveEnemies, 2);
    for (GameObject* e : enemies) {
        const Vector3 p = e->transform().position();
        // The distance is measured on the ground from the origin and matches the minSpawnDistance
        // of 20 set above.
        EXPECT_GE(std::hypot(p.x, p.z), 20.0f) << "not on top of the camera";
        EXPECT_TRUE(e->GetComponent<DestroyEnemy>()->human);
        // The enemies are listed by hand, so that their leaving the list can be seen below.
        container->AddToSpawnedEnemiesList(*e);
    }
    world.StepFrames(2);
    EXPECT_EQ(traffic->liveEnemies, 2) << "near the player they stay";

    // The slab reaches 150 units from the origin along z, so each enemy is now at least about 850
    // units from the player.
    player->transform().SetPosition({0.0f, 0.0f, 1000.0f});
    // The removal has two stages: after 0.3 seconds the list must be empty, and the live count is
    // checked only after 0.5 seconds more.
    world.AdvanceSeconds(0.3f);
    EXPECT_TRUE(container->GetSpawnedEnemies().empty()) << "they leave the container at once";
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(traffic->liveEnemies, 0) << "and are gone half a second later";
}

// A fixture with a main camera one unit above the origin, looking along +z. The bullet takes its
// aim from this camera, so the tests choose what is hit by placing bodies on that line or by
// turning the camera.
class AimedBulletTest : public StreetTest {
protected:
    Camera* camera = nullptr;
    void SetUp() override {
        Enter();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        cam->transform().SetPosition({0.0f, 1.0f, 0.0f});
        world.StepFrames(1);
    }

    // Steps one frame before returning, so the bullet has already cast its ray: its target is set
    // and any damage has been sent.
    CustomBulletScriptVarn& Fire() {
        GameObject* bullet = GameObject::Create("Bullet");
        bullet->transform().SetPosition({0.0f, 1.0f, 0.5f});
        auto* script = bullet->AddComponent<CustomBulletScriptVarn>();
        world.StepFrames(1);
        return *script;
    }
};

// Adds up the amounts sent by the message "TakeDamage", so a second hit would show as twice the
// damage and not pass unnoticed.
class DamageCounter : public MonoBehaviour {
public:
    int taken = 0;
    void Awake() override {
        RegisterMessage<int>("TakeDamage", [this](int amount) { taken += amount; });
    }
};

TEST_F(AimedBulletTest, ItsRayOnAPedestrianSendsTakeDamageAndKillsAndTheBulletGoesAtThePoint) {
    GameObject& body = PlaceAt(content::city::kPedestrianPrefab, {0.0f, 0.0f, 12.0f});
    body.SetActive(true);
    auto* counter = body.AddComponent<DamageCounter>();
    world.StepFrames(1);
    CustomBulletScriptVarn& bullet = Fire();
    EXPECT_EQ(counter->taken, CustomBulletScriptVarn::kDamage);
    EXPECT_TRUE(body.GetComponent<DestroyablePedestrian>()->isKilled);
    // The body stands at z = 12 and the ray stops at its near surface, 0.35 units sooner, so the
    // target is the point of the hit and not the body's origin.
    EXPECT_NEAR(bullet.target.z, 11.65f, 0.1f) << "aimed at the ray's hit";
    // The reference is taken while the bullet still exists, since `bullet` itself may not be used
    // once the object is gone.
    Ref<GameObject> alive(&bullet.gameObject());
    world.AdvanceSeconds(0.5f);
    EXPECT_FALSE(alive) << "gone on arrival";
}

TEST_F(AimedBulletTest, AnNpcWithoutThePedestrianPartTakesOnlyTheMessageAndAMissFliesToItsRange) {
    GameObject* npc = GameObject::Create("Npc");
    npc->SetTag("NPC");
    npc->transform().SetPosition({0.0f, 1.0f, 8.0f});
    npc->AddComponent<BoxCollider>();
    auto* counter = npc->AddComponent<DamageCounter>();
    world.StepFrames(1);
    Fire();
    EXPECT_EQ(counter->taken, CustomBulletScriptVarn::kDamage);

    // Turned round, the camera has nothing in front of it. The ray starts at (0, 1, 0), so a miss
    // must aim at (0, 1, -Range).
    camera->transform().LookAt({0.0f, 1.0f, -10.0f});
    CustomBulletScriptVarn& miss = Fire();
    EXPECT_NEAR((miss.target - Vector3(0.0f, 1.0f, -static_cast<float>(miss.Range))).magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(counter->taken, CustomBulletScriptVarn::kDamage) << "a miss hurts nobody";
}

TEST_F(AimedBulletTest, TheCrosshairPulsesOnEveryShotWhileEnabled) {
    GameObject* hud = GameObject::Create("CrossHair");
    auto* cross = hud->AddComponent<CrossHairScript>();
    cross->crossHairAnim = hud->AddComponent<Animator>("animators/crosshair");
    world.StepFrames(1);
    QRV::ShooterAbility::shootingEvent.Raise(true);
    // The event's value makes no difference to the pulse: true and false each count as one shot,
    // which gives 2.
    QRV::ShooterAbility::shootingEvent.Raise(false);
    world.StepFrames(1);
    EXPECT_EQ(cross->shotsShown(), 2);
    EXPECT_TRUE(cross->crossHairAnim->GetCurrentAnimatorStateInfo(0).IsName("Shooting"));
    hud->SetActive(false);
    QRV::ShooterAbility::shootingEvent.Raise(true);
    // The shot raised while the object is inactive is not counted, so the number stays at 2.
    EXPECT_EQ(cross->shotsShown(), 2);
}

// A fixture with one launcher holding two weapons: index 0 hits at once by a ray, index 1 sends
// out a shell that has to fly. The gun looks along +z at a height of 1, where the tests place
// their victims.
class LauncherTest : public StreetTest {
protected:
    platform::weapons::WeaponLauncher* launcher = nullptr;
    void SetUp() override {
        Enter();
        GameObject* gun = GameObject::Create("Gun");
        gun->transform().SetPosition({0.0f, 1.0f, 0.0f});
        launcher = gun->AddComponent<platform::weapons::WeaponLauncher>();
        platform::weapons::LauncherWeapon ray;
        ray.rayShot = true;
        launcher->weapons.push_back(ray);
        launcher->weapons.push_back({Prefab{"Shell", [](GameObject& root) {
                                                 root.AddComponent<platform::weapons::Projectile>();
                                             }},
                                     10.0f, 100.0f, 2.0f});
        world.StepFrames(1);
    }
};

TEST_F(LauncherTest, ARayShotKillsAPedestrianAtOnceAndAProjectileHitReachesAGangster) {
    GameObject& body = PlaceAt(content::city::kPedestrianPrefab, {0.0f, 0.0f, 10.0f});
    body.SetActive(true);
    world.StepFrames(1);
    ASSERT_TRUE(launcher->Shoot(0));
    EXPECT_TRUE(body.GetComponent<DestroyablePedestrian>()->isKilled) << "the ray's record is a whole health";
    // The gangster is placed at the same spot, so a body left there would be in the way of the
    // shell.
    DestroyImmediate(&body);

    GameObject& gangster = PlaceAt(content::city::kGangsterPrefab, {0.0f, 0.0f, 10.0f});
    world.StepFrames(1);
    auto* ai = gangster.GetComponent<HumanoidAi>();
    ASSERT_TRUE(launcher->Shoot(1));
    // Unlike the ray, whose kill is checked without stepping a frame, the shell needs time to
    // cover the 10 units.
    world.AdvanceSeconds(0.3f);
    EXPECT_EQ(ai->currentHealth, ai->totalHealth - 10) << "the kit's hit record reaches the enemy";
}

}  // namespace

// The heavy enemies: the mech's ranges (stand, walk, stop and fire a salvo every 2 s), health the bullets wear
// down without killing, a weapon hit through the relay killing it once, and the anti-aircraft gun's tracking.
#include "city/MechEnemyAi.h"
#include "content/city/MechPrefabs.h"
#include "content/city/MechShell.h"
#include "engine/core/ObjectApi.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "hero/IHitable.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;
using street_test::StreetTest;

// The fixture places the mech from its content prefab at the origin and gives it the player as
// target. The player starts 500 away, beyond the ranges the tests use, so nothing is fired during
// the first frame. A test then moves the player to a chosen distance, advances time, and reads the
// clip, the salvo counter and the shells in the scene.
class MechTest : public StreetTest {
protected:
    GameObject* player = nullptr;
    GameObject* mechObject = nullptr;
    MechEnemyAi* mech = nullptr;

    void SetUp() override {
        Enter();
        player = GameObject::Create("Player");
        player->transform().SetPosition({0.0f, 0.0f, 500.0f});
        mechObject = &PlaceAt(content::city::kMechPrefab, {0.0f, 0.0f, 0.0f});
        mech = mechObject->GetComponent<MechEnemyAi>();
        mech->Target(&player->transform());
        world.StepFrames(1);
    }

    // Shells in flight: the copies of the shell template in the scene.
    static int Shells() { return static_cast<int>(FindObjectsOfType<content::city::MechShell>().size()); }
};

TEST_F(MechTest, TheRangesDecideBetweenStandingWalkingAndFiringASalvoEveryTwoSeconds) {
    auto* anim = mechObject->GetComponent<Animation>();
    // The three distances fall into separate bands: 80 is beyond the chase, 45 is within the chase
    // but too far to fire, and 20 is within firing range.
    struct Case {
        float distance;
        const char* clip;  // playing after a frame, or none
        bool fires;
    } cases[] = {{80.0f, nullptr, false}, {45.0f, "walk", false}, {20.0f, "shootCanon", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Stopping the animation first keeps a clip left over from the previous case from
        // satisfying the check.
        anim->Stop();
        player->transform().SetPosition({0.0f, 0.0f, c.distance});
        // The counter runs on across the cases, so each one compares against its own starting
        // value.
        const int before = mech->salvos();
        world.StepFrames(1);
        if (c.clip) {
            EXPECT_TRUE(anim->IsPlaying(c.clip));
        } else {
            EXPECT_FALSE(anim->isPlaying()) << "beyond the chase range it stands in its clip";
        }
        world.AdvanceSeconds(4.1f);
        // 4.1 s holds two full intervals of 2 s with 0.1 s to spare, hence exactly two salvos in
        // range and none elsewhere.
        EXPECT_EQ(mech->salvos() - before, c.fires ? 2 : 0) << "one salvo per 2 s";
        if (c.fires) {
            EXPECT_TRUE(mech->agent->isStopped);
        }
        world.AdvanceSeconds(2.0f);  // let a running cycle end before the next case
    }
}

TEST_F(MechTest, ASalvoSpawnsAShellAtEachCannon) {
    player->transform().SetPosition({0.0f, 0.0f, 20.0f});
    world.StepFrames(1);
    // Just past one interval, so one salvo is out and the next is not yet due. The scene then
    // holds one shell per spawn point.
    world.AdvanceSeconds(2.05f);
    EXPECT_EQ(Shells(), static_cast<int>(mech->spawnPoints.size()));
}

TEST_F(MechTest, BulletsWearItBelowZeroWithoutKillingAndOnlyTheRelayKillsOnce) {
    // The message carries an int, as bullets send it, and 700 is enough to take the health below
    // zero in one go.
    mechObject->SendMessage("TakeDamage", 700);
    EXPECT_LT(mech->health.currentHealth, 0);
    EXPECT_TRUE(mech->isAlive) << "the bullets never kill";
    mech->ApplyDamage(10);
    EXPECT_TRUE(mech->isAlive) << "nothing left to take";

    // Health is set by hand to make the kill countable: the first 20 leaves 10 and the mech lives,
    // the second would leave -10 and it dies.
    mech->health.currentHealth = 30;
    auto* relay = mechObject->GetComponent<QRV::IHitable>();
    ASSERT_TRUE(relay) << "the hero's weapons find a receiver on the mech";
    relay->ApplyDamage(20.0f, false, Vector3::zero);
    EXPECT_TRUE(mech->isAlive);
    relay->ApplyDamage(20.0f, false, Vector3::zero);
    EXPECT_FALSE(mech->isAlive);
    EXPECT_FALSE(mech->target);
    EXPECT_TRUE(mechObject->GetComponent<Animation>()->IsPlaying("death"));
    const int health = mech->health.currentHealth;
    relay->ApplyDamage(20.0f, false, Vector3::zero);
    EXPECT_EQ(mech->health.currentHealth, health) << "dead once";
    // At 20 a living mech fires within 2 s, so an unchanged counter after 3 s shows that death
    // stopped the cycle.
    player->transform().SetPosition({0.0f, 0.0f, 20.0f});
    const int salvos = mech->salvos();
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(mech->salvos(), salvos) << "a dead mech does nothing";
}

TEST_F(MechTest, TheAntiAircraftGunTracksInsideItsRangeAndNeverFires) {
    GameObject& gun = PlaceAt(content::city::kAntiAircraftGunPrefab, {100.0f, 0.0f, 0.0f});
    auto* ai = gun.GetComponentInChildren<MechEnemyAi>();
    ai->Target(&player->transform());
    // 200 straight up is out of range, and the turret must still face the way it was placed.
    player->transform().SetPosition({100.0f, 200.0f, 0.0f});
    world.StepFrames(2);
    Transform& turret = ai->transform();
    EXPECT_NEAR((turret.forward() - Vector3::forward).magnitude(), 0.0f, 1e-3f) << "out of range: no turn";
    // Now the target is 30 across and 60 up, about 67 from the gun's root, so the turret has to
    // both turn and tilt.
    player->transform().SetPosition({130.0f, 60.0f, 0.0f});
    world.StepFrames(2);
    const Vector3 toTarget = (player->transform().position() - turret.position()).normalized();
    // A dot product of 0.999 between unit vectors allows an error of about 2.6 degrees.
    EXPECT_GT(Vector3::Dot(turret.forward(), toTarget), 0.999f) << "follows in all three axes";
    // The same 4.1 s in which the mech fires twice, so zero here is not a matter of waiting too
    // briefly.
    world.AdvanceSeconds(4.1f);
    EXPECT_EQ(Shells(), 0);
    EXPECT_EQ(ai->salvos(), 0);
}

}  // namespace

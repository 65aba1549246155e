// City enemies: the frame-step decision, the death report and bookkeeping (once each, by kind), the volley of
// two guns, the tracers, the spawn container and the arrow to the nearest enemy.
#include <map>
#include <string>
#include <vector>

#include "city/ArrowLookAtEnemy.h"
#include "city/CustomBulletScript.h"
#include "city/EnemyContainer.h"
#include "city/HumanoidAi.h"
#include "content/city/EnemyPrefabs.h"
#include "core/GlobalGameManager.h"
#include "core/QuestConstantsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/CapsuleCollider.h"
#include "hero/IHitable.h"
#include "platform/questsync/DataSynchronizer.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;
using street_test::StreetTest;

// Spawns enemies from the content prefabs in a stepped world and checks what they decide, what a
// hit or a kill changes, and how the container and the arrow keep their lists. The fixture puts
// this component on the player, so enemy fire adds up in `taken`, while the death event fills
// `dead`. Tests set fields on a spawned enemy and then step a frame to let the decision run;
// damage calls are checked at once, without a step.
class CountingTarget : public MonoBehaviour, public QRV::IHitable {
public:
    float taken = 0.0f;
    void ApplyDamage(float amount, bool, const Vector3&) override { taken += amount; }
};

class EnemyTest : public StreetTest {
protected:
    GameObject* player = nullptr;
    CountingTarget* hits = nullptr;
    // These raw pointers may outlive their enemies, so the tests read only how many there are.
    std::vector<HumanoidAi*> dead;
    Subscription deadSub;

    void SetUp() override {
        Enter();
        // These counters are static and outlive a test, so kills from an earlier one would upset
        // the exact counts checked later.
        QuestConstantsTQ::KILLED_GANGSTERS_COUNT = 0;
        QuestConstantsTQ::KILLED_GANGSTERS2_COUNT = 0;
        player = GameObject::Create("Player");
        player->SetTag("Player");
        auto* capsule = player->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0.0f, 1.0f, 0.0f});
        hits = player->AddComponent<CountingTarget>();
        deadSub = HumanoidAi::OnAIDeadEvent.Subscribe([this](HumanoidAi& ai) { dead.push_back(&ai); });
    }

    // An enemy of the content at the origin facing +z, fighting the player who stands `distance` ahead.
    HumanoidAi& Spawn(const char* prefab, float distance = 30.0f) {
        player->transform().SetPosition({0.0f, 0.0f, distance});
        GameObject& go = PlaceAt(prefab, {0.0f, 0.0f, 0.0f});
        auto* ai = go.GetComponent<HumanoidAi>();
        ai->target = &player->transform();
        // This frame runs with the target already set. A field that a test changes afterwards is
        // acted on only in the next step.
        world.StepFrames(1);
        return *ai;
    }

    // Matches by prefix, as rfind with position 0 can only match at the start, so a copy with a
    // suffix after the prefab name still counts. Objects with a pending destroy are left out, so a
    // removal shows as soon as it is requested.
    static int Count(const char* name) {
        int n = 0;
        for (auto* t : FindObjectsOfType<Transform>())
            if (t->gameObject().name().rfind(name, 0) == 0 && !t->gameObject().destroyRequested()) ++n;
        return n;
    }
};

// At 15 the enemy is inside detection (20) but outside attack range (10), so he walks whether he
// sees the player or not. At 8 sight alone decides between shooting and walking. At 3.5 he is
// already inside the stopping distance of 4, where walking would bring him no closer, and he
// shoots even unseen. At 25 only the hit flag separates shooting from idling.
TEST_F(EnemyTest, TheFrameStepChasesShootsOrIdlesByDistanceSightAndHit) {
    // Ranges: attack 10, detect 20; the agent stops at 4.
    struct Case {
        const char* what;
        float distance;
        bool detect, hitted;
        const char* state;
    } cases[] = {
        {"far but within detection, unseen", 15.0f, false, false, "walk"},
        {"within detection and seen, out of range", 15.0f, true, false, "walk"},
        {"in range and in sight", 8.0f, true, false, "shoot"},
        {"in range but unseen walks on", 8.0f, false, false, "walk"},
        {"unseen at the stopping distance", 3.5f, false, false, "shoot"},
        {"hit with follow-on-hit beyond detection", 25.0f, false, true, "shoot"},
        {"beyond detection", 25.0f, false, false, "idle"},
    };
    for (const Case& c : cases) {
        HumanoidAi& ai = Spawn(content::city::kGangsterPrefab, c.distance);
        ai.detect = c.detect;
        ai.hitted = c.hitted;
        world.StepFrames(1);
        EXPECT_EQ(ai.animatorStae, c.state) << c.what;
        Destroy(&ai.gameObject());
        // Lets the destroy take effect, so that the next row's gangster does not share the origin
        // with this one.
        world.StepFrames(1);
    }
}

// The table above sets `hitted` by hand; here the damage itself has to raise it. At 25 the player
// is beyond the detection range of 20, so without the hit the gangster stays idle.
TEST_F(EnemyTest, FollowOnHitMakesTheFirstHitFromAfarStartShooting) {
    HumanoidAi& ai = Spawn(content::city::kGangsterPrefab, 25.0f);
    ai.ifFollowOnHit = true;
    world.StepFrames(1);
    EXPECT_EQ(ai.animatorStae, "idle");
    ai.TakeDamage(1);
    world.StepFrames(1);
    EXPECT_TRUE(ai.hitted);
    EXPECT_EQ(ai.animatorStae, "shoot");
}

// The leader starts with 300: the first hit leaves 200, the 250 takes him to -50 and kills him.
// The two later hits still lower his health, to -100 and then -110, but must add no second blood,
// message, event or credit.
TEST_F(EnemyTest, ALeaderBleedsOnlyOnTheKillingHitAndReportsOnce) {
    HumanoidAi& leader = Spawn(content::city::kLeaderPrefab);
    leader.TakeDamage(100);
    EXPECT_EQ(Count("EnemyBlood"), 0);
    EXPECT_FALSE(leader.isDead);
    leader.TakeDamage(250);
    leader.TakeDamage(50);
    leader.ApplyDamage(10.0f, false, Vector3::zero);
    EXPECT_EQ(Count("EnemyBlood"), 1);
    EXPECT_TRUE(leader.isDead);
    EXPECT_EQ(leader.currentHealth, -110);
    EXPECT_EQ(messages, std::vector<std::string>{"Killed:Leader"});
    EXPECT_EQ(dead.size(), 1u);
    EXPECT_EQ(manager->totalEnemiesKilled, 1);
    EXPECT_EQ(Credited(), Enemy::kKillPoints);
}

// Each kind has its own counter, and the same number is pushed to the synchronizer under its own
// key, with no "Killed" message sent. The second hit on the dead first gangster must not raise his
// counter to 2.
TEST_F(EnemyTest, GangstersWithASynchronizerPushTheirOwnCounter) {
    HumanoidAi& first = Spawn(content::city::kGangsterPrefab);
    first.TakeDamage(100);
    first.TakeDamage(100);
    HumanoidAi& second = Spawn(content::city::kGangster2Prefab);
    second.OnHit(shooter_kit::HitInfo::Of(0.0f));
    EXPECT_FALSE(second.isDead);
    second.TakeDamage(95);
    EXPECT_EQ(QuestConstantsTQ::KILLED_GANGSTERS_COUNT, 1);
    EXPECT_EQ(QuestConstantsTQ::KILLED_GANGSTERS2_COUNT, 1);
    EXPECT_EQ(questsync::DataSynchronizer::values["KilledGangsters"], 1);
    EXPECT_EQ(questsync::DataSynchronizer::values["KilledGangsters2"], 1);
    EXPECT_TRUE(messages.empty());
    // One from the first gangster's killing hit, none from the hit on his body, and two from the
    // second gangster, for OnHit and for the 95.
    EXPECT_EQ(Count("EnemyBlood"), 3) << "gangsters bleed on every hit while alive, not after";
}

// A policeman's death still adds to the kill total and pays the points, but it raises neither
// OnAIDeadEvent nor the EnemyDistroyed callback. Code that learns of deaths through those two will
// not hear of him.
TEST_F(EnemyTest, APolicemanReportsViolenceAndPaysButRaisesNoDeathEventOrQuestReport) {
    HumanoidAi& cop = Spawn(content::city::kPoliceOfficerPrefab);
    int destroyedCalls = 0;
    cop.EnemyDistroyed = [&](Transform&) { ++destroyedCalls; };
    cop.TakeDamage(200);
    EXPECT_EQ(violence, std::vector<VictimType>{VictimType::COP});
    EXPECT_TRUE(dead.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(destroyedCalls, 0);
    EXPECT_EQ(manager->totalEnemiesKilled, 1);
    EXPECT_EQ(Credited(), Enemy::kKillPoints);
}

// The switch holds back the points alone: the callback and the kill total go on as usual.
TEST_F(EnemyTest, WithTheTestSwitchAKillCountsWithoutPoints) {
    auto* global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
    global->testing = true;
    HumanoidAi& ai = Spawn(content::city::kGangsterPrefab);
    int destroyedCalls = 0;
    ai.EnemyDistroyed = [&](Transform&) { ++destroyedCalls; };
    ai.TakeDamage(100);
    EXPECT_EQ(destroyedCalls, 1);
    EXPECT_EQ(manager->totalEnemiesKilled, 1);
    EXPECT_EQ(Credited(), 0);
}

// No damage is dealt first, so the leader dies with his health untouched. The body is still
// counted at 4.8 s and gone at 5.2 s, which brackets the five seconds.
TEST_F(EnemyTest, RopeDeathKillsAtAnyHealthAndTheBodyGoesFiveSecondsLater) {
    HumanoidAi& ai = Spawn(content::city::kLeaderPrefab);
    ai.OnRopeDeath();
    EXPECT_TRUE(ai.isDead);
    EXPECT_EQ(dead.size(), 1u);
    world.AdvanceSeconds(4.8f);
    EXPECT_EQ(Count(content::city::kLeaderPrefab), 1);
    world.AdvanceSeconds(0.4f);
    EXPECT_EQ(Count(content::city::kLeaderPrefab), 0);
}

TEST_F(EnemyTest, TheTakeDamageMessageReachesTheEnemy) {
    HumanoidAi& ai = Spawn(content::city::kGangsterPrefab);
    // The method is named by a string, so the compiler would not notice if it were renamed. A
    // gangster starts at 100, and 30 off leaves 70.
    ai.gameObject().SendMessage("TakeDamage", 30);
    EXPECT_EQ(ai.currentHealth, 70);
}

TEST_F(EnemyTest, AVolleyOfTwoGunsDealsTwiceTheDamageAndSpawnsFourTracers) {
    HumanoidAi& leader = Spawn(content::city::kLeaderPrefab, 6.0f);
    leader.detect = true;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(hits->taken, 2.0f * static_cast<float>(leader.damage));
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<CustomBulletScript>().size()), 4);
    // The next volley comes 2 x fireRate later, not before.
    world.AdvanceSeconds(0.9f);
    // At 0.9 s the total is still that of the first volley, and at 1.1 s the second has been
    // added, so the interval lies between. The plain 2 and 4 also hold the leader's damage at 1
    // per gun.
    EXPECT_FLOAT_EQ(hits->taken, 2.0f);
    world.AdvanceSeconds(0.2f);
    EXPECT_FLOAT_EQ(hits->taken, 4.0f);
}

TEST_F(EnemyTest, AFlashlessGunFiresNoLine) {
    HumanoidAi& leader = Spawn(content::city::kLeaderPrefab, 6.0f);
    // One gun loses its flash before `detect` is set, so the first volley is already fired without
    // it and deals 1 instead of 2.
    leader.muzzleFlash.pop_back();
    leader.detect = true;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(hits->taken, 1.0f);
}

// The target is 20 away. At speed 50 the tracer needs 20 / 50 = 0.4 s, so it is alive at 0.2 s and
// gone at 0.4 s. At speed 10 it would need 2 s, yet it is gone by 0.85 s, so there its lifetime
// ends it and not its arrival.
TEST_F(EnemyTest, TracersArriveAtSpeedOrExpireOnTheWay) {
    struct Case {
        float speed;
        float at;
        bool alive;
    } cases[] = {{50.0f, 0.2f, true}, {50.0f, 0.4f, false}, {10.0f, 0.7f, true}, {10.0f, 0.85f, false}};
    for (const Case& c : cases) {
        // A Ref tests false once its object is destroyed, so it can still be asked after the
        // tracer has gone, where a raw pointer would dangle.
        Ref<GameObject> tracer = &content::Place(content::city::kEnemyTracerPrefab);
        auto* bullet = tracer->GetComponent<CustomBulletScript>();
        bullet->speed = c.speed;
        bullet->target = &player->transform();
        player->transform().SetPosition({0.0f, 0.0f, 20.0f});
        world.AdvanceSeconds(c.at);
        EXPECT_EQ(tracer && !tracer->destroyRequested(), c.alive)
            << "speed " << c.speed << " at " << c.at;
        // Gives a tracer that is still flying time to expire before the next row places its own.
        world.AdvanceSeconds(1.0f);
    }
}

TEST_F(EnemyTest, TheContainerForgetsDeadEnemiesAndRemovesThemFourSecondsLater) {
    auto& container = *content::Place(content::city::kEnemyContainerPrefab).GetComponent<EnemyContainer>();
    auto& arrow = *content::Place(content::city::kEnemyArrowPrefab).GetComponent<ArrowLookAtEnemy>();
    container.arrowsList.emplace_back(&arrow);
    world.StepFrames(1);
    GameObject* copy = container.SpawnEnemy("Enemies");
    ASSERT_NE(copy, nullptr);
    const Ref<GameObject> copyRef = copy;
    EXPECT_FALSE(copy->activeSelf());
    // The copy comes back inactive, so it is listed and handed to the arrow before it is switched
    // on. The outsider placed below never enters the list, which is why the arrow has one target
    // and not two.
    container.AddToSpawnedEnemiesList(*copy);
    container.SetArrowTargets();
    copy->SetActive(true);
    GameObject& outsider = PlaceAt(content::city::kGangsterPrefab, {5.0f, 0.0f, 0.0f});
    world.StepFrames(1);
    EXPECT_EQ(arrow.enemyTargets.size(), 1u);

    // An unlisted enemy dies first and the list keeps its entry: a death removes the enemy that
    // died, not just any one.
    outsider.GetComponent<HumanoidAi>()->TakeDamage(1000);
    EXPECT_EQ(container.spawnedEnemies.size(), 1u);
    copy->GetComponent<HumanoidAi>()->OnRopeDeath();
    EXPECT_TRUE(container.spawnedEnemies.empty());
    EXPECT_TRUE(arrow.enemyTargets.empty());
    world.AdvanceSeconds(3.8f);
    EXPECT_FALSE(copy->destroyRequested());
    world.AdvanceSeconds(0.4f);
    EXPECT_FALSE(copyRef) << "removed by the container, before its own 5 s";

    // With no prefabs left to choose from, SpawnEnemy returns null for either name, so callers
    // have to check the result.
    container.enemies.clear();
    EXPECT_EQ(container.SpawnEnemy("Enemies"), nullptr);
    EXPECT_EQ(container.SpawnEnemy("Chase"), nullptr);
}

TEST_F(EnemyTest, TheArrowPointsAtTheNearestListedEnemy) {
    auto& arrow = *content::Place(content::city::kEnemyArrowPrefab).GetComponent<ArrowLookAtEnemy>();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    a->transform().SetPosition({10.0f, 0.0f, 0.0f});
    b->transform().SetPosition({0.0f, 0.0f, 10.0f});
    c->transform().SetPosition({0.0f, 0.0f, 3.0f});
    EXPECT_EQ(arrow.GetNearestEnemy(), nullptr);
    const std::vector<Ref<GameObject>> list{a, b};
    arrow.SetTargets(list);
    // Handing over the same list again must not add duplicates, so the size stays at 2.
    arrow.SetTargets(list);
    EXPECT_EQ(arrow.enemyTargets.size(), 2u);
    EXPECT_EQ(arrow.GetNearestEnemy(), &a->transform()) << "a tie goes to the earlier entry";
    world.StepFrames(2);
    EXPECT_GT(arrow.transform().forward().x, 0.99f);

    // SetTargets adds to the targets already held and does not replace them: once C is destroyed,
    // A is the nearest again although this call did not name it.
    arrow.SetTargets({c});
    EXPECT_EQ(arrow.GetNearestEnemy(), &c->transform());
    Destroy(c);
    world.StepFrames(1);
    EXPECT_EQ(arrow.GetNearestEnemy(), &a->transform()) << "a destroyed entry is skipped";
    arrow.enemyTargets.clear();
    world.StepFrames(2);
    EXPECT_GT(arrow.transform().forward().x, 0.99f) << "no candidates keeps the last orientation";
}

}  // namespace

/*
 * Drives the object pool through creation, reuse, scene reload and failure, and the shared handler
 * through loading its asset. The fixture builds one pool whose template numbers the objects it
 * makes, so a returned name tells a fresh object from a reused one. Init has to follow any change
 * to the pool list or the scene, because it resets what the pools remember. The asset tests work
 * on static state instead, so they call Forget before asking the handler for the pooler.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Resources.h"
#include "hero/ObjectPoolerHandler.h"
#include "tests/engine/testing/World.h"

namespace {

class ObjectPoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QRV::Pool pool;
        pool.poolId = "Spark";
        // The template runs once per created object, so `made` counts creations and also supplies
        // the name: the third object is "Spark 3". It captures the fixture, which therefore has to
        // outlive the pool.
        pool.objectTemplate = engine::Prefab{"Spark", [this](engine::GameObject& root) {
                                                 root.SetName("Spark " + std::to_string(++made));
                                             }};
        pooler.pools.push_back(pool);
        pooler.Init();
    }
    std::string Take() {
        engine::GameObject* go = pooler.GetObject("Spark");
        return go ? go->name() : std::string("none");
    }

    // Declared first, so the world is built before the pooler and destroyed after it.
    engine::testing::World world;
    QRV::ObjectPooler pooler;
    int made = 0;
};

TEST_F(ObjectPoolerTest, APoolCreatesUpToItsBudgetThenRotatesStartingFromTheSecond) {
    std::vector<std::string> got;
    for (int i = 0; i < 11; ++i) got.push_back(Take());
    // The budget is left at its default, which the five distinct names show to be 5. Calls 6 to 11
    // reuse slots 2, 3, 4, 5, 1, 2.
    EXPECT_EQ(got, (std::vector<std::string>{"Spark 1", "Spark 2", "Spark 3", "Spark 4", "Spark 5", "Spark 2",
                                             "Spark 3", "Spark 4", "Spark 5", "Spark 1", "Spark 2"}));
    EXPECT_EQ(made, 5) << "no creation after warm-up";
}

TEST_F(ObjectPoolerTest, HandedOutObjectsAreInactiveUnderThePoolParent) {
    engine::GameObject* go = pooler.GetObject("Spark");
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->activeSelf());
    ASSERT_TRUE(pooler.parentObject);
    EXPECT_EQ(pooler.parentObject->name(), "pool parent");
    EXPECT_EQ(go->transform().parent(), &pooler.parentObject->transform());
    EXPECT_EQ(pooler.GetObject("NoSuchPool"), nullptr);
}

TEST_F(ObjectPoolerTest, AfterASceneReloadInitForgetsTheOldObjectsAndCreatesNewOnes) {
    engine::SceneManager::RegisterScene("HeroPoolScene", [] {});
    world.LoadScene("HeroPoolScene");
    pooler.Init();
    for (int i = 0; i < 5; ++i) Take();
    ASSERT_EQ(made, 5);
    world.LoadScene("HeroPoolScene");
    pooler.Init();
    // Init empties the list but creates nothing; the next object is made on demand by Take.
    EXPECT_EQ(pooler.pools[0].createdObjects.size(), 0u);
    EXPECT_EQ(Take(), "Spark 6");
    for (int i = 0; i < 4; ++i) Take();
    EXPECT_EQ(made, 10);
}

TEST_F(ObjectPoolerTest, ADestroyedCopyIsReplacedInsteadOfHandedOutDead) {
    std::vector<engine::GameObject*> first;
    for (int i = 0; i < 5; ++i) first.push_back(pooler.GetObject("Spark"));
    engine::DestroyImmediate(first[1]);
    // After five takes the rotation stands at the second slot, the one just destroyed. It is
    // filled by creation number 6, and the rotation then moves on to the third.
    EXPECT_EQ(Take(), "Spark 6") << "the second slot comes up first and is refilled";
    EXPECT_EQ(Take(), "Spark 3");
}

TEST_F(ObjectPoolerTest, APoolThatCannotMakeObjectsHandsOutNothing) {
    QRV::Pool empty;
    empty.poolId = "Empty";
    empty.budget = 0;
    empty.objectTemplate = pooler.pools[0].objectTemplate;
    QRV::Pool bare;
    // This pool keeps the default budget but gets no template, so its null result has a different
    // cause from the zero budget above.
    bare.poolId = "Bare";
    pooler.pools.push_back(empty);
    pooler.pools.push_back(bare);
    pooler.Init();
    EXPECT_EQ(pooler.GetObject("Empty"), nullptr);
    EXPECT_EQ(pooler.GetObject("Bare"), nullptr);
    EXPECT_TRUE(engine::Debug::CapturedContains("budget below 1"));
}

TEST(ObjectPoolerAssetTest, TheAssetListsTheSharedPoolsAndBrokenDocumentsGiveNone) {
    engine::testing::World world;
    QRV::ObjectPoolerHandler::Forget();
    QRV::ObjectPooler* pooler = QRV::ObjectPoolerHandler::objectPooler();
    ASSERT_NE(pooler, nullptr);
    EXPECT_EQ(pooler, QRV::ObjectPoolerHandler::objectPooler()) << "loaded once";
    std::vector<std::string> ids;
    for (const auto& p : pooler->pools) ids.push_back(p.poolId);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "FireBall"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "bullet_Trail"), ids.end());

    // Text that does not parse still yields a pooler, just one without pools; the second argument
    // is the name that turns up in the log.
    auto broken = QRV::ObjectPooler::FromJson("{ not json", "broken pool");
    EXPECT_TRUE(broken->pools.empty());
    EXPECT_TRUE(engine::Debug::CapturedContains("broken pool"));
}

TEST(ObjectPoolerAssetTest, AMissingAssetIsLoggedAndAnswersNone) {
    engine::testing::World world;
    const std::string dir = world.dataDir();
    engine::Resources::SetAssetRoot(dir);
    QRV::ObjectPoolerHandler::Forget();
    EXPECT_EQ(QRV::ObjectPoolerHandler::objectPooler(), nullptr);
    EXPECT_TRUE(engine::Debug::CapturedContains("object pool asset"));
    // Root and cached pooler are static and outlive this test, so both are reset for whichever
    // test runs next.
    engine::Resources::SetAssetRoot("");
    QRV::ObjectPoolerHandler::Forget();
}

}  // namespace

// The weapons document: values land on the weapon; a broken document, IK pose or curve is logged and the
// weapon keeps its defaults.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "hero/IKSettings.h"
#include "hero/RangedWeapon.h"
#include "hero/WeaponsDocument.h"
#include "tests/engine/testing/World.h"

namespace {

// Every test gets a new world, built before its body runs, so the objects made by Gun() belong to
// that test alone.
class WeaponsDocumentTest : public ::testing::Test {
protected:
    // Each call creates another object with its own component, so a gun starts from the defaults
    // and values applied to one cannot show up on the next.
    QRV::RangedWeapon& Gun() { return *engine::GameObject::Create("Gun")->AddComponent<QRV::RangedWeapon>(); }
    engine::testing::World world;
};

TEST_F(WeaponsDocumentTest, TheGameDocumentHoldsTheFourWeaponsAndAShotgunFiresSeveralRays) {
    const QRV::WeaponsDocument doc = QRV::WeaponsDocument::Load();
    for (const char* id : {"RF0", "PS0", "SG0", "RL0", "SM0"}) EXPECT_NE(doc.Find(id), nullptr) << id;
    QRV::RangedWeapon& shotgun = Gun();
    QRV::WeaponsDocument::Apply(*doc.Find("SG0"), shotgun);
    EXPECT_GT(shotgun.numOfBulletsPerShot, 1.0f);
    QRV::RangedWeapon& rockets = Gun();
    QRV::WeaponsDocument::Apply(*doc.Find("RL0"), rockets);
    EXPECT_FALSE(rockets.raycastShoot);
    EXPECT_EQ(rockets.bullet_Id, "Rpg");
    EXPECT_GT(rockets.recoilZ.length(), 0);
}

TEST_F(WeaponsDocumentTest, BadPartsKeepTheDefaultsAndGoodPartsStillApply) {
    // Good and bad values share one entry: fireRate is text, righthandPosition has two numbers
    // instead of three and recoilY has a key that is no pair, while range and recoilZ are well
    // formed.
    const QRV::WeaponsDocument doc = QRV::WeaponsDocument::Parse(
        R"({"weapons": [{"weaponIdShop": "RF0", "fireRate": "fast", "range": 80,
             "ikSettings": {"righHandPosition": [1, 2]}, "recoilY": [[0, 1], "x"], "recoilZ": [[0, 0], [1, -0.1]]}]})",
        "test");
    QRV::RangedWeapon& gun = Gun();
    QRV::WeaponsDocument::Apply(*doc.Find("RF0"), gun);
    // The text value is skipped, which leaves the component's own default of 0.1.
    EXPECT_FLOAT_EQ(gun.fireRate, 0.1f);
    EXPECT_FLOAT_EQ(gun.range, 80.0f);
    EXPECT_EQ(gun.ikSettings.righHandPosition, engine::Vector3(0, 0, 0));
    // One bad key drops the whole curve: [0, 1] is a valid pair, yet no key of recoilY arrives.
    EXPECT_EQ(gun.recoilY.length(), 0);
    // Halfway between the keys (0, 0) and (1, -0.1) the curve gives -0.05, which shows that both
    // pairs were read as time and value.
    EXPECT_FLOAT_EQ(gun.recoilZ.Evaluate(0.5f), -0.05f);

    // A syntax error, a weapons member of the wrong type and a root that is no object all end in
    // an empty document, not an exception.
    for (const char* broken : {"{not json", R"({"weapons": 3})", "[]"})
        EXPECT_TRUE(QRV::WeaponsDocument::Parse(broken, "test").entries.empty()) << broken;
    EXPECT_EQ(QRV::IKSettings::FromJson("{", "test").rightHandRotation, engine::Vector3(0, 0, 0));
    EXPECT_EQ(QRV::IKSettings::FromJson(R"({"rightHandRotation": [0, 90, 0]})", "test").rightHandRotation,
              engine::Vector3(0, 90, 0));
}

}  // namespace

// The plane demo as the content builds it: boarding from the HUD, flying on the throttle and the guns wrecking
// the taxi ahead; and the real program boarding and flying it for ten seconds from a script.
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "city/FlightSystem.h"
#include "city/FlyingController.h"
#include "city/PlaneShootingScript.h"
#include "city/ShootingButtonScript.h"
#include "city/TrafficCarHealth.h"
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "hero/PlayerManager.h"
#include "tests/engine/testing/ProgramRunner.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// The test loads the content's own demo scene and works it as a player would: tap the button, push
// the throttle, hold the trigger. The controller must already know the plane after the first
// frames, since boarding acts on the remembered plane. Boarding then switches the current player
// to the plane and hides the hero, and three seconds of flight and fire are judged by shots, taxi
// health and distance covered.
TEST(PlaneDemoTest, BoardingFliesThePlaneAndItsGunsWreckTheTaxiAhead) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    world.LoadScene("PlaneDemo");
    world.StepFrames(3);
    FlyingController* flying = FlyingController::instance.get();
    ASSERT_TRUE(flying);
    ASSERT_TRUE(flying->currentPlane) << "the hero starts in the plane's area";
    FlightSystem* plane = flying->currentPlane.get();
    // A copy of where the plane was parked, taken before boarding, to measure the flight against.
    const engine::Vector3 stand = plane->transform().position();
    GameObject* taxi = GameObject::Find("Taxi");
    ASSERT_TRUE(taxi);
    auto* health = taxi->GetComponent<TrafficCarHealth>();

    ASSERT_TRUE(world.Tap("FlightHud/GetInPlane"));
    world.StepFrames(1);
    EXPECT_TRUE(plane->isActiveAndEnabled());
    EXPECT_EQ(PlayerManager::instance->currentPlayer.get(), &plane->transform());
    EXPECT_FALSE(PlayerManager::instance->robot->activeSelf());
    // The slider is moved as a finger would move it, so the link from the slider to the plane's
    // speed is tested too.
    GameObject::Find("Throttle")->GetComponent<engine::ui::Slider>()->SetValue(1.0f);
    ShootingButtonScript::StartShooting(0);
    world.AdvanceSeconds(3.0f);
    // Looked up only after flying. The launcher's own shot count shows that the guns fired, apart
    // from whether they hit.
    auto* launcher = plane->GetComponent<PlaneShootingScript>()->m_WeaponController.get();
    ASSERT_TRUE(launcher);
    EXPECT_GT(launcher->shotsFired, 20);
    EXPECT_LE(health->currentHealth, 0.0f) << "taxi at " << taxi->transform().position().z << " plane at "
                                           << plane->transform().position().z << " stand " << stand.z;
    ShootingButtonScript::StopShooting();
    EXPECT_GT((plane->transform().position() - stand).magnitude(), 50.0f);
}

// Runs the built program as a separate process, with the script and the dumped state in the
// fixture's own directory.
class PlaneEndToEndTest : public engine::testing::ProgramRunner {
protected:
    PlaneEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-plane-e2e-") {}
};

// Distance over the ground only: elements 0 and 2 are x and z, and the height is left out so that
// climbing doesn't count as travel.
double Distance(const nlohmann::json& a, const nlohmann::json& b) {
    const double dx = a[0].get<double>() - b[0].get<double>();
    const double dz = a[2].get<double>() - b[2].get<double>();
    return std::sqrt(dx * dx + dz * dz);
}

TEST_F(PlaneEndToEndTest, BoardingAndTenSecondsAtFullThrottleFiringLeaveThePlaneTheCurrentPlayerFarAway) {
    // The number opening a line is its time in seconds. The throttle axis is held from 1.2 to 2.4
    // and the guns from 1.2 to 11.2, and the program quits at 11.3.
    std::ofstream(dir / "script.txt") << "0 wait-scene PlaneDemo\n"
                                         "1 tap FlightHud/GetInPlane\n"
                                         "1.2 axis UpDown 1\n"
                                         "2.4 axis UpDown 0\n"
                                         "1.2 button Fire1 down\n"
                                         "11.2 button Fire1 up\n"
                                         "11.3 quit\n";
    const int rc = Run("--scene PlaneDemo --script " + (dir / "script.txt").string() + " --dump-state " +
                       (dir / "state.json").string());
    ASSERT_EQ(rc, 0) << Read(dir / "out.txt");
    const std::string out = Read(dir / "out.txt");
    // A tap that finds no button is looked for in the output, so that a missed boarding is
    // reported as such and not as a puzzling state later.
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // turns into a plain test failure.
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    const auto& player = state["player"];
    ASSERT_TRUE(player["plane"].is_object()) << player.dump();
    EXPECT_EQ(player["current"]["name"], "Aeroplane") << player.dump();
    EXPECT_TRUE(player["plane"]["flightEnabled"].get<bool>());
    // The throttle axis went back to 0 at 2.4, so the plane must still have its speed almost nine
    // seconds later.
    EXPECT_GT(player["plane"]["moveSpeed"].get<double>(), 50.0);
    // The hidden hero stays at the seat he took on the stand.
    EXPECT_GT(Distance(player["plane"]["position"], player["hero"]), 300.0) << player.dump();
}

}  // namespace

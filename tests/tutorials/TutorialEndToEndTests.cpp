// The tutorial in the real program, headless: every lesson played from the scene's start ends in the city with
// the tutorial recorded as done; and from the first scene, the menu and the intro lead to the tutorial, whose
// skip button plays a test video (it closes itself headless) and goes on to the city.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

// Runs the built program as the player would get it and judges it by what a run leaves behind: its
// exit code, the printed output in out.txt and the dumped state in state.json.
class TutorialEndToEndTest : public engine::testing::ProgramRunner {
protected:
    TutorialEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-tutorial-e2e-") {}

    // Saves the script, runs the program with it and returns the dumped state. A bad exit code is
    // recorded but does not stop the call, and parsing has exceptions switched off, so a missing
    // or broken dump comes back as a discarded value; callers have to check is_object() before
    // they index it.
    nlohmann::json RunScript(const std::string& args, const std::string& script) {
        Write(dir / "script.txt", script);
        EXPECT_EQ(RunQuiet(args + " --script " + (dir / "script.txt").string() + " --dump-state " +
                           (dir / "state.json").string()),
                  0)
            << Read(dir / "out.txt");
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
    // Gives -1 for a key that is not there, which sets an unwritten preference apart from a stored
    // 0. The contains check comes first because operator[] on a const json must not be given a
    // missing key; for the same reason the state has to hold a preferences object.
    static int Pref(const nlohmann::json& state, const char* key) {
        const auto& prefs = state["preferences"];
        return prefs.contains(key) ? prefs[key]["value"].get<int>() : -1;
    }
};

// Each lesson as the player does it, a little after its step shows (a step shows 0.4 s after the last one
// ends, behind the fade).
constexpr const char* kEveryLesson = R"(0.5 tap TutorialSceneCanvas/StartingPanel/Start
# camera: one frame of swiping up, then back down (a downward swipe does not count)
1 axis "Mouse Y" 0.5
1.05 axis "Mouse Y" 0
1.1 axis "Mouse Y" -0.5
1.15 axis "Mouse Y" 0
# firing: a continuous hold
4 button Fire down
6 button Fire up
8 tap TutorialSceneCanvas/WeaponLesson/Weapon
# the robot's lessons: flight (15.1 s), rope drag, fire ball, suit, rope and climb and sprint, drop and glide
10 tap TutorialSceneCanvas/FlightLesson/Fly
26.5 tap TutorialSceneCanvas/RopeDragLesson/Rope
31.5 tap TutorialSceneCanvas/FireBallLesson/FireBall
37 tap TutorialSceneCanvas/SuitLesson/Suit
40 tap TutorialSceneCanvas/RobotRopeLesson/Rope
46 axis Vertical 1
47 tap TutorialSceneCanvas/RobotRopeLesson/Sprint
47 axis Vertical 0
51.5 tap TutorialSceneCanvas/RobotDropLesson/Drop
# the hero's lessons: jump, sprint, shooting, the fire shield's car, tornado, the last car
57 tap TutorialSceneCanvas/JumpLesson/Jump
64 button Sprint down
64.2 button Sprint up
69 button Fire1 down
73 button Fire1 up
80 tap TutorialSceneCanvas/FireShieldLesson/FireShield
82.5 button Fire1 down
90 button Fire1 up
89 tap TutorialSceneCanvas/TornadoLesson/Tornado
93 tap TutorialSceneCanvas/LaserLesson/Laser
93.5 button Fire1 down
99 button Fire1 up
105 tap TutorialSceneCanvas/TutorialComplete/Continue
106 wait-scene "OpenWorld 1"
1 quit
)";

TEST_F(TutorialEndToEndTest, EveryLessonPlayedEndsInTheCityWithTheTutorialDone) {
    // Starts straight in the tutorial. The script's last stamp before the city is 106 and its quit
    // comes 1 s after the city has loaded, so 200 s leaves ample room.
    const auto state = RunScript("--scene TutorialOpenworld --seconds 200", kEveryLesson);
    ASSERT_TRUE(state.is_object()) << Read(dir / "out.txt");
    // A run could still reach the city after a tap that found no target, so the output is searched
    // for that message as well.
    EXPECT_EQ(Read(dir / "out.txt").find("nothing to tap"), std::string::npos) << Read(dir / "out.txt");
    EXPECT_EQ(state["activeScene"], "OpenWorld 1") << Read(dir / "out.txt");
    EXPECT_EQ(Pref(state, "TutorialDone"), 1);
    EXPECT_FALSE(state.contains("tutorial")) << "the tutorial scene is gone";
}

TEST_F(TutorialEndToEndTest, FromTheFirstSceneASkipVideoLeavesTheTutorialForTheCity) {
    // Stamps start again after each wait-scene: Start is tapped 2 s after the tutorial scene
    // arrives, not 2 s into the run. New entries must be timed from the latest wait.
    const std::string script = "8 tap MenuCanvas/Panels/MainMenuPanel/PlayButton\n"
                               "9 tap MenuCanvas/PermanentUI/ModeSelection/CareerButton\n"
                               "10 tap MenuCanvas/PermanentUI/ModeSelection/StartButton\n"
                               "13.5 tap MenuCanvas/PermanentUI/LevelSelection/Viewport/Content/Level1\n"
                               "14 tap MenuCanvas/PermanentUI/LevelSelection/PlayButton\n"
                               "16 tap IntroCanvas/Controls/SubtitleButton\n"
                               "17 wait-scene TutorialOpenworld\n"
                               "2 tap TutorialSceneCanvas/StartingPanel/Start\n"
                               "3 tap TutorialSceneCanvas/Skip\n"
                               "4 wait-scene \"OpenWorld 1\"\n"
                               "1 quit\n";
    const auto state = RunScript("--seconds 200", script);
    ASSERT_TRUE(state.is_object()) << Read(dir / "out.txt");
    EXPECT_EQ(Read(dir / "out.txt").find("nothing to tap"), std::string::npos) << Read(dir / "out.txt");
    EXPECT_EQ(state["activeScene"], "OpenWorld 1") << Read(dir / "out.txt");
    EXPECT_EQ(Pref(state, "TutorialDone"), 1);
    // The mode was chosen in the menu; -1 here would mean it was never stored.
    EXPECT_EQ(Pref(state, "SelectedMode"), 1);
}

}  // namespace

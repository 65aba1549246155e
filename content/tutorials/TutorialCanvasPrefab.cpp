// The tutorial scene's screen: the step panel at the top, one group of lesson buttons per lesson (the steps
// switch them on), the skip button, the starting, completion, not-available and loading panels, and the two
// fade images. The buttons are bound by WireTutorial.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/tutorials/TutorialPrefabs.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorials/FadeImageScript.h"

namespace content::tutorials {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

const Color kLessonBlue(0.2f, 0.5f, 0.85f, 0.9f);

// Sets the shared size and colour of the lesson buttons; the object name matters more than the
// caption, because WireTutorial finds buttons by path.
Button& LessonButton(const char* name, Transform& parent, const char* caption, Vector2 pos) {
    Button& b = MakeButton(name, parent, caption, pos, {170, 110}, {});
    if (auto* image = b.gameObject().GetComponent<Image>()) image->color = kLessonBlue;
    return b;
}

// A lesson button that holds a virtual button while pressed.
void HoldButton(const char* name, Transform& parent, const char* caption, Vector2 pos, const char* input) {
    // The virtual button often differs from the caption: "SHIELD" holds "FireTorch" and "LASER"
    // holds "LazerEye".
    LessonButton(name, parent, caption, pos).gameObject().AddComponent<ButtonHandler>()->buttonName = input;
}

// Group names are the first part of WireTutorial's lookup paths. Renaming one makes its lookups
// log an error and return null.
GameObject& Lesson(const char* name, Transform& parent) { return MakeGroup(name, parent, false); }

// Starts fully transparent and takes no raycasts, so an idle fade does not swallow taps meant for
// the buttons under it. The animator drives the fade itself.
void FadeImage(const char* name, Transform& parent) {
    Image& image = MakePanel(name, parent, Color(0, 0, 0, 0), false);
    image.raycastTarget = false;
    image.gameObject().AddComponent<Animator>("animators/tutorial_fade");
    image.gameObject().AddComponent<FadeImageScript>();
}

void BuildLessons(Transform& c) {
    // The two button spots are 190 apart, which leaves a gap of 20 between buttons 170 wide when a
    // lesson shows both.
    const Vector2 right(520, -220);
    const Vector2 right2(330, -220);
    Lesson("CameraLesson", c);
    HoldButton("Fire", Lesson("FiringLesson", c).transform(), "FIRE", right, "Fire");
    LessonButton("Weapon", Lesson("WeaponLesson", c).transform(), "WEAPON", right);

    Transform& flight = Lesson("FlightLesson", c).transform();
    LessonButton("Fly", flight, "FLY", right);
    GameObject& flyControls = MakeGroup("FlyControls", flight, false);
    const char* moves[4] = {"Up", "RotateLeft", "RotateRight", "Down"};
    // A diamond around (-480, -220), each spot 100 from the centre. Entries pair by index with
    // moves, so reorder both arrays together.
    const Vector2 spots[4] = {{-480, -120}, {-580, -220}, {-380, -220}, {-480, -320}};
    for (int i = 0; i < 4; ++i) LessonButton(moves[i], flyControls.transform(), moves[i], spots[i]);
    GameObject& flyUi = MakeGroup("TutorialFlyUi", flight, false);
    // Starts empty because FlyPlayer receives this label as movetxt from WireTutorial.
    MakeLabel("MoveText", flyUi.transform(), "", {0, 120}, {700, 60}, 34);

    LessonButton("Rope", Lesson("RopeDragLesson", c).transform(), "ROPE", right);
    LessonButton("FireBall", Lesson("FireBallLesson", c).transform(), "FIRE BALL", right);
    LessonButton("Suit", Lesson("SuitLesson", c).transform(), "SUIT", right);

    // The name "Rope" is also used in RopeDragLesson. The two do not clash because lookups go by
    // the whole path, such as "RobotRopeLesson/Rope".
    Transform& robotRope = Lesson("RobotRopeLesson", c).transform();
    LessonButton("Rope", robotRope, "ROPE", right);
    LessonButton("Sprint", robotRope, "SPRINT", right2);
    MakeLabel("CrossHair", robotRope, "+", {0, 0}, {60, 60}, 48);
    GameObject& stick = MakeRect("Joystick", robotRope, {-480, -220}, {200, 200}).gameObject();
    stick.AddComponent<Image>()->color = Color(1, 1, 1, 0.25f);
    stick.AddComponent<Joystick>();
    // The stick and the climb hint start hidden; RopeTutorial gets both objects from WireTutorial,
    // which looks them up while they are still inactive.
    stick.SetActive(false);
    MakeLabel("ClimbHint", robotRope, "PUSH THE STICK UP TO CLIMB", {0, 160}, {700, 50}, 30).gameObject().SetActive(false);
    LessonButton("Drop", Lesson("RobotDropLesson", c).transform(), "DROP", right);

    HoldButton("Jump", Lesson("JumpLesson", c).transform(), "JUMP", right, "Jump");
    HoldButton("Sprint", Lesson("SprintLesson", c).transform(), "SPRINT", right, "Sprint");
    Transform& shield = Lesson("FireShieldLesson", c).transform();
    // The power lessons press the hero's own power buttons; the powers then announce themselves on the hub.
    HoldButton("FireShield", shield, "SHIELD", right, "FireTorch");
    // Lesson groups are switched separately, so a lesson in which the hero fires carries its own
    // SHOOT button; all of them hold "Fire1".
    HoldButton("Shoot", shield, "SHOOT", right2, "Fire1");
    HoldButton("Shoot", Lesson("ShootingLesson", c).transform(), "SHOOT", right, "Fire1");
    HoldButton("Tornado", Lesson("TornadoLesson", c).transform(), "TORNADO", right, "Tornado");
    Transform& laser = Lesson("LaserLesson", c).transform();
    HoldButton("Laser", laser, "LASER", right, "LazerEye");
    HoldButton("Shoot", laser, "SHOOT", right2, "Fire1");
}

void BuildCanvas(CanvasGroup& canvas) {
    Transform& c = canvas.transform();
    // Heading and instruction sit 25 above and 25 below the panel's middle, so their boxes, 50 and
    // 44 high, do not overlap.
    GameObject& stepPanel = MakeRect("StepPanel", c, {0, 290}, {760, 120}).gameObject();
    stepPanel.AddComponent<Image>()->color = Color(0.05f, 0.08f, 0.12f, 0.8f);
    MakeLabel("Heading", stepPanel.transform(), "CAMERA", {0, 25}, {740, 50}, 36);
    MakeLabel("Instruction", stepPanel.transform(), "SWIPE TO MOVE CAMERA", {0, -25}, {740, 44}, 26);
    // The texts above are placeholders. WireTutorial shows the panel after it has put in the first
    // step's heading and instruction.
    stepPanel.SetActive(false);

    BuildLessons(c);
    // Skip is a child of the canvas and not of a lesson group, so switching groups between steps
    // leaves it alone.
    MakeButton("Skip", c, "SKIP (VIDEO)", {540, 300}, {200, 70}, {});

    Image& start = MakePanel("StartingPanel", c, Color(0.05f, 0.08f, 0.12f, 0.85f), false);
    MakeLabel("Title", start.transform(), "TRAINING", {0, 80}, {800, 70}, 48);
    MakeLabel("Line", start.transform(), "LEARN THE CONTROLS, ONE LESSON AT A TIME", {0, 10}, {900, 50}, 28);
    // This button only closes the starting panel; the first step is already set up by the time it
    // can be pressed.
    MakeButton("Start", start.transform(), "START", {0, -100}, {260, 80}, {});

    Image& complete = MakePanel("TutorialComplete", c, Color(0.05f, 0.12f, 0.08f, 0.9f), false);
    MakeLabel("Title", complete.transform(), "TUTORIAL COMPLETE", {0, 60}, {800, 70}, 48);
    MakeButton("Continue", complete.transform(), "CONTINUE", {0, -80}, {300, 80}, {});

    Image& notice = MakePanel("AdNotAvailable", c, Color(0, 0, 0, 0.6f), false);
    MakeLabel("Line", notice.transform(), "NO VIDEO AVAILABLE RIGHT NOW", {0, 0}, {800, 60}, 32);
    // Alpha is 1 here, unlike the other panels, so nothing of the scene shows through while
    // loading.
    Image& loading = MakePanel("LoadingScreen", c, Color(0.02f, 0.02f, 0.04f, 1.0f), false);
    MakeLabel("Line", loading.transform(), "LOADING...", {0, 0}, {600, 60}, 36);

    // The two fades are built alike but are not interchangeable: the controller gets "AutoFade" as
    // an object and "Fade" as an Image, and only the script on "Fade" is given the controller.
    // Both come last among the canvas's children, after the loading panel.
    FadeImage("AutoFade", c);
    FadeImage("Fade", c);
}

// The variable exists for its initialiser, which makes the registration call during static
// initialisation, before any scene is placed.
const bool registered =
    ContentRegistry::AddPrefab(CanvasPrefab(std::string(kCanvasPrefab), 20, [](CanvasGroup& canvas) { BuildCanvas(canvas); }));

}  // namespace
}  // namespace content::tutorials

// The intro cut-scene: a timeline of three shots with subtitles stands for the film. It moves on to the
// tutorial by itself after 10 + 5 s, or at once when a skip video grants its reward; the sound and subtitle
// buttons mute the cut-scene and hide the subtitles.
//
// Object paths: "IntroCanvas/Controls/{SkipButton, SoundButton, SubtitleButton}".
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/CutSceneControls.h"
#include "core/IntroCutsceneScript.h"
#include "core/LoadingTips.h"
#include "core/LoadingTipsData.h"
#include "core/TQConstants.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

// Nothing here derives this from the timeline asset, so a change in the length of the one has to
// be matched in the other.
constexpr int kCutsceneSeconds = 5;

// The shots all fill the same area, so which one is seen depends on which is active. All start
// inactive, and this builder shows none of them.
void BuildShots(Transform& cutscene) {
    RectTransform& shots = MakeRect("Shots", cutscene, {0, 0}, {0, 0});
    shots.StretchToParent();
    const struct {
        const char* name;
        const char* caption;
        Color color;
    } kShots[] = {
        {"Shot1", "Night falls over the city.", Color(0.05f, 0.07f, 0.16f, 1.0f)},
        {"Shot2", "A gang takes the streets.", Color(0.16f, 0.06f, 0.06f, 1.0f)},
        {"Shot3", "One hero takes to the rooftops.", Color(0.08f, 0.14f, 0.10f, 1.0f)},
    };
    for (const auto& shot : kShots) {
        Image& panel = MakePanel(shot.name, shots, shot.color);
        // MakePanel's image takes rays by default; a shot is only a picture and must not swallow
        // taps.
        panel.raycastTarget = false;
        MakeLabel("Caption", panel.transform(), shot.caption, {0, 60}, {1100, 90}, 48);
        panel.gameObject().SetActive(false);
    }
}

// Returns the container, not the lines, because the subtitle button acts on the whole. Hiding the
// parent hides whichever line is active and leaves each line's own active flag untouched.
GameObject& BuildSubtitles(Transform& cutscene) {
    RectTransform& subtitles = MakeRect("Subtitles", cutscene, {0, -220}, {1100, 60});
    const char* kLines[] = {"\"They said nobody could clean up this city.\"", "\"They never met me.\"",
                            "\"Time to swing.\""};
    for (int i = 0; i < 3; ++i) {
        // The lines share one position, so they are meant to show one at a time. Names count from
        // 1 as the shots do: i = 0 gives "Line1".
        Text& line = MakeLabel("Line" + std::to_string(i + 1), subtitles, kLines[i], {0, 0}, {1100, 60}, 28);
        line.gameObject().SetActive(false);
    }
    return subtitles.gameObject();
}

// Siblings in a canvas are drawn in order of creation, so the cut-scene comes first and the
// controls after it, where they stay visible and clickable.
void BuildIntro() {
    GameObject::Create("Main Camera");
    Transform& canvas = MakeCanvas("IntroCanvas");

    RectTransform& cutsceneRect = MakeRect("Cutscene", canvas, {0, 0}, {0, 0});
    cutsceneRect.StretchToParent();
    GameObject& cutscene = cutsceneRect.gameObject();
    BuildShots(cutsceneRect);
    GameObject& subtitles = BuildSubtitles(cutsceneRect);
    // The film's soundtrack; the sound button mutes it.
    auto* audio = cutscene.AddComponent<AudioSource>();
    audio->clip = AudioClip::Load("music_chase");
    // Looping keeps the music going if the clip is shorter than the cut-scene.
    audio->loop = true;
    audio->playOnAwake = true;
    auto* director = cutscene.AddComponent<PlayableDirector>();
    director->LoadAsset("menus/intro_cutscene");

    Image& notice = MakePanel("AdNotAvailable", canvas, Color(0, 0, 0, 0.7f));
    static_cast<RectTransform&>(notice.transform()).SetSizeDelta({600, 90});
    MakeLabel("Text", notice.transform(), "Video not available", {0, 0}, {600, 90}, 30);
    notice.gameObject().SetActive(false);

    Image& loading = MakePanel("Loading", canvas, Color(0.02f, 0.03f, 0.06f, 1.0f));
    MakeLabel("Title", loading.transform(), "LOADING", {0, 60}, {800, 80}, 48).color = colors::kAccent;
    // Starts blank; LoadingTips receives this label along with the list of tips.
    Text& tip = MakeLabel("Tip", loading.transform(), "", {0, -40}, {1100, 60}, 26);
    auto* tips = loading.gameObject().AddComponent<LoadingTips>();
    tips->loadingText = &tip;
    tips->tips = LoadingTipsData::Load("menus/loading_tips");
    // Switched off only after its children and LoadingTips are in place. The intro script gets a
    // reference to it below.
    loading.gameObject().SetActive(false);

    // The script has an object of its own because the loading screen and the notice start
    // inactive, and a component on an inactive object gets no updates.
    GameObject* logicGo = GameObject::Create("IntroCutscene", &canvas);
    auto* intro = logicGo->AddComponent<IntroCutsceneScript>();
    intro->cutSceenTime = kCutsceneSeconds;
    intro->loadingScreen = &loading.gameObject();
    intro->AdNotAvailable = &notice.gameObject();

    RectTransform& controls = MakeRect("Controls", canvas, {0, 0}, {0, 0});
    controls.StretchToParent();
    auto* cutControls = controls.gameObject().AddComponent<CutSceneControls>();
    // The same source and subtitle container that were built above, so this block has to follow
    // them.
    cutControls->source = audio;
    cutControls->subtitle = &subtitles;
    cutControls->onSound = Sprite{"menus/sound_on", "", {64, 64}};
    cutControls->offSound = Sprite{"menus/sound_off", "", {64, 64}};
    cutControls->onSubtitle = Sprite{"menus/subtitle_on", "", {64, 64}};
    cutControls->offSubtitle = Sprite{"menus/subtitle_off", "", {64, 64}};
    // Positions count from the centre of the 1280x720 layout: this button's right edge is at 520 +
    // 100 = 620 of 640, its top at 300 + 30 = 330 of 360. Call keeps a Ref to the script, so a
    // click after its destruction does nothing.
    MakeButton("SkipButton", controls, "SKIP", {520, 300}, {200, 60}, Call(intro, [](auto& i) { i.SkipCutscene(); }));
    Button& sound = MakeButton("SoundButton", controls, "SOUND", {-520, 300}, {200, 60},
                               Call(cutControls, [](auto& c) { c.UpdateAudio(); }));
    Button& subtitle = MakeButton("SubtitleButton", controls, "SUBTITLES", {-300, 300}, {200, 60},
                                  Call(cutControls, [](auto& c) { c.UpdateSubtitle(); }));
    // The buttons need cutControls for their handlers and cutControls needs their images, so the
    // images are assigned last. Each is the background MakeButton added, so a sprite change alters
    // the face of the button itself.
    cutControls->sound = sound.gameObject().GetComponent<Image>();
    cutControls->sound->sprite = cutControls->onSound;
    cutControls->subtitleIcon = subtitle.gameObject().GetComponent<Image>();
    cutControls->subtitleIcon->sprite = cutControls->onSubtitle;
    // An image's colour multiplies its sprite; white removes the tint MakeButton gave and shows
    // the icon in its own colours.
    cutControls->subtitleIcon->color = Color::white;
}

// Runs during static initialisation and registers the builder under the scene's name.
const bool registered = ContentRegistry::AddScene(order::kIntro, TQConstants::INTRO_SCENE_NAME, BuildIntro);

}  // namespace
}  // namespace content

// Stands for the tutorial scene until the tutorials land: it says so, and lets the player finish the tutorial
// (which records "TutorialDone" and goes on to the city, as the real one does) or go back to the menu.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/LevelUIPanel.h"
#include "core/TQConstants.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"

namespace content {
namespace {

void BuildTutorialPlaceholder() {
    engine::Transform& canvas = kit::BuildPlaceholderScreen(
        "TUTORIAL", "Placeholder: the tutorial scene stands here until the tutorials land.");
    kit::MakeButton("FinishButton", canvas, "Finish tutorial", {0, -60}, {340, 80}, [] {
        engine::PlayerPrefs::SetInt(LevelUIPanel::kTutorialDonePref, 1);
        engine::PlayerPrefs::Save();
        engine::SceneManager::LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
    });
    kit::MakeBackToMenuButton(canvas, {0, -170});
}

const bool registered =
    ContentRegistry::AddScene(order::kTutorial, TQConstants::TUTORIAL_SCENE_NAME, BuildTutorialPlaceholder);

}  // namespace
}  // namespace content

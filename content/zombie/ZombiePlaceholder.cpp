// "ZombieMode". The zombie-defence game itself stands here as a placeholder arena; the side game's save data
// and sound manager run in it, and a hand-off panel takes the player back to the city.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "sidegame/ButtonSoundHandler.h"
#include "sidegame/DataManager.h"
#include "sidegame/TimeManager.h"

namespace content {
namespace {

void BuildZombiePlaceholder() {
    // What the timer brought along from the city goes away as the scene starts.
    if (TimeManager* timer = TimeManager::instance.get()) {
        if (timer->loading) timer->loading->SetActive(false);
        if (timer->takingToSecretModeDialogue) timer->takingToSecretModeDialogue->SetActive(false);
    }
    if (!DataManager::Instance()) Place("DataManager");
    Place("SniperSoundManager");

    engine::Transform& canvas = kit::BuildPlaceholderScreen(
        "ZOMBIE MODE", "Placeholder: the zombie-defence arena stands here until the waves land.");
    Place("HandOffPanel", &canvas);
    kit::MakeBackToMenuButton(canvas, {0, -270}).gameObject().AddComponent<ButtonSoundHandler>();
}

const bool registered =
    ContentRegistry::AddScene(order::kZombie, TQConstants::ZOMBIE_MODE_SCENE_NAME, BuildZombiePlaceholder);

}  // namespace
}  // namespace content

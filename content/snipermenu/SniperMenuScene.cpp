// "SniperMenu": the sniper module's own front end, with the module's save data and sound manager. Nothing in
// the main game opens it; its play buttons load "GamePlay".
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "sidegame/DataManager.h"

namespace content {
namespace {

void BuildSniperMenu() {
    if (!DataManager::Instance()) Place("DataManager");
    Place("SniperSoundManager");
    Place("SniperFrontEnd");
}

const bool registered = ContentRegistry::AddScene(order::kSniperMenu, "SniperMenu", BuildSniperMenu);

}  // namespace
}  // namespace content

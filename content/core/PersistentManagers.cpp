/*
 * Registers prefabs for the global state and the two sound managers as static initialisers, and
 * places them on request. Each manager is looked up by its singleton before placing, so one that
 * came along from an earlier scene is kept. The builder lambdas run only when a prefab is placed,
 * which is when the tuning and the stored mode are read.
 */
#include "content/core/PersistentManagers.h"

#include "content/ContentRegistry.h"
#include "core/DeviceSettings.h"
#include "core/GlobalGameManager.h"
#include "core/GlobalGiftManager.h"
#include "core/GlobalSoundManager.h"
#include "core/ModeSelectionUI.h"
#include "core/SoundManager.h"
#include "core/SoundManagerSetup.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"

namespace content::core {

using namespace engine;

namespace {

const bool global = ContentRegistry::AddPrefab({"GlobalGameManager", [](GameObject& root) {
    auto* state = root.AddComponent<GlobalGameManager>();
    state->testing = false;
    root.AddComponent<NeverTimeoutScreen>();  // no dimming mid-swing
    // The tuning record as the designers set it; a malformed file is logged and the record's defaults stand.
    if (auto tuning = Resources::LoadText("settings/tuning")) state->SetJsonData(*tuning);
    // Applied after the tuning text, so nothing in that record can replace the player's stored
    // choice. A missing key reads as 0 and gives OPENWORLD; a stored 1 gives CAREER.
    state->currentGameMode = PlayerPrefs::GetInt(ModeSelectionUI::kSelectedModePref, 0) == 0 ? CurrentMode::OPENWORLD
                                                                                            : CurrentMode::CAREER;
}});

const bool sound = ContentRegistry::AddPrefab({"SoundManager", [](GameObject& root) {
    auto* manager = root.AddComponent<SoundManager>();
    SoundManagerSetup::AddSources(*manager);
    SoundManagerSetup::AssignDefaultClips(*manager);
}});

const bool globalSound = ContentRegistry::AddPrefab({"GlobalSoundManager", [](GameObject& root) {
    SoundManagerSetup::AddSourcesAndClips(*root.AddComponent<GlobalSoundManager>());
}});

}  // namespace

GlobalSoundManager& EnsurePersistentManagers() {
    if (!Singleton<GlobalGameManager>::Instance()) Place("GlobalGameManager");
    if (!SoundManager::Instance()) Place("SoundManager");
    if (GlobalSoundManager* existing = Singleton<GlobalSoundManager>::Instance()) return *existing;
    // Relies on the prefab registered above under this name adding the component; without it the
    // dereference would have no object.
    return *Place("GlobalSoundManager").GetComponent<GlobalSoundManager>();
}

void EnsureGiftPopup() {
    if (!GlobalGiftManager::Instance()) Place("GiftPopupCanvas");
}

}  // namespace content::core

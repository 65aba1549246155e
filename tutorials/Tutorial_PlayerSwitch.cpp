/*
 * Applies the saved model choice on every enable, checking the index against the model count and
 * both lists before changing anything.
 */
#include "tutorials/Tutorial_PlayerSwitch.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

void Tutorial_PlayerSwitch::OnEnable() {
    const int k = engine::PlayerPrefs::GetInt("SelectedRobot", 0);
    if (k < 0 || k >= kModels) return;
    const auto index = static_cast<std::size_t>(k);
    // With three entries in `players`, a stored 3 stops here, before the animator is touched.
    if (index >= avatar.size() || index >= players.size()) {
        engine::Debug::LogWarning("[tutorial] the player switch has no model " + std::to_string(k));
        return;
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->LoadController(avatar[index]);
    if (players[index]) players[index]->SetActive(true);
}

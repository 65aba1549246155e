/*
 * Bounds-checks the stored index before using it, so a negative or outdated value ends quietly, as
 * does an empty entry.
 */
#include "core/Get_ActivePlayer.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"

void Get_ActivePlayer::OnEnable() {
    const int index = engine::PlayerPrefs::GetInt(kSelectedRobotPref, 0);
    if (index < 0 || index >= static_cast<int>(player.size())) return;
    if (const auto& go = player[static_cast<std::size_t>(index)]) go->SetActive(true);
}

/*
 * Finds the current level in the selected sub-mode's list and copies two of its texts into the
 * panel.
 */
#include "sidegame/PausePanelHandler.h"

#include "engine/ui/Text.h"
#include "sidegame/DataManager.h"

void PausePanelHandler::OnEnable() {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    const GameStaticDataContainer& all = data->allStaticData;
    // Sub-modes 0, 1 and 2 have their own lists; any other value falls through to the special one.
    const std::vector<LevelsData>& levels = data->selectedMode == 0   ? all.levelData
                                            : data->selectedMode == 1 ? all.airportLevelData
                                            : data->selectedMode == 2 ? all.zombieModeData
                                                                      : all.specialModeData;
    const int index = data->currentLevelSelected;
    // An index outside the list leaves the texts as they were, and a negative one never reaches
    // the cast to size_t.
    if (index < 0 || index >= static_cast<int>(levels.size())) return;
    const LevelsData& level = levels[static_cast<std::size_t>(index)];
    if (objective) objective->text = level.missionDescription;
    if (targetDescription) targetDescription->text = level.targetDescription;
}

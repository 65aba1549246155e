#pragma once
// The HUD's row of wanted stars, a plain record held by the wanted-level manager. Lighting stars also completes
// the most-wanted side quest once its level is reached.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

struct WantedLevelUI {
    std::vector<engine::Ref<engine::GameObject>> relatedObjects;
    int totalStarsActive = 0;
    std::vector<engine::Ref<engine::ui::Image>> stars;
    engine::Color starOnColor{1.0f, 0.85f, 0.1f, 1.0f};
    engine::Color starOffColor{0.25f, 0.25f, 0.25f, 0.6f};

    // Paints the first `numberOfStarsToTurnOn` stars on (the rest keep their colour) and stores the count.
    void SetStarsOn(int numberOfStarsToTurnOn);
    // Paints every star off; the count stays.
    void SetAllStarsOff();
    int StarCount() const { return static_cast<int>(stars.size()); }
    // The star road's step: one more star while fewer than all but one are lit, then the patrols are alerted.
    // False when the row was already at its cap.
    bool LightOneMore();
};

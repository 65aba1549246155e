/*
 * Activates one of four dialog layouts on enable, chosen by dialog type and screen orientation.
 */
#include "services/RateUsOrientationManager.h"

#include "engine/device/Screen.h"
#include "services/GooglePlayReviewManager.h"

void RateUsOrientationManager::OnEnable() {
    // Orientation is read only here, so rotating an open dialog does not switch its layout.
    const auto o = engine::Screen::orientation;
    const bool portrait = o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
    const bool type1 = GooglePlayReviewManager::ReviewDialogType() == 1;
    const engine::Ref<engine::GameObject>& layout =
        type1 ? (portrait ? PortraitDialogType1 : LandscapeDialogType1) : (portrait ? PortraitDialogType2 : LandscapeDialogType2);
    // An unassigned layout is skipped.
    if (layout) layout->SetActive(true);
}

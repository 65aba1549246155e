/*
 * Chooses between two layouts from the screen orientation at start and hands the tracking answer
 * to the layer, if one exists.
 */
#include "services/ATTDialog.h"

#include "engine/device/Screen.h"
#include "services/Zorvanta.h"

namespace {
// Either object may be unassigned; the null tests let a scene supply just one layout.
void ShowOne(const engine::Ref<engine::GameObject>& shown, const engine::Ref<engine::GameObject>& hidden) {
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
}
}  // namespace

void ATTDialog::Start() {
    if (engine::Screen::orientation == engine::ScreenOrientation::Portrait) ShowOne(portrait, landscape);
    else ShowOne(landscape, portrait);
}

void ATTDialog::OKClicked() { Zorvanta::log("Showing ATT Dialog."); }

void ATTDialog::AuthorizationTrackingReceived(int status) {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ATTStatusRecieved(status);
}

void CustomATT::Start() {
    if (engine::Screen::orientation == engine::ScreenOrientation::LandscapeLeft) ShowOne(landscape, portait);
    else ShowOne(portait, landscape);
}

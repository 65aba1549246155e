/*
 * Copies the ad holder's texts onto the card every frame, showing a loading line while no ad is
 * loaded.
 */
#include "content/services/NativeAdCard.h"

namespace content::services {

void NativeAdCard::Update() {
    if (!holder) return;
    const bool loaded = holder->loaded();
    if (headline) headline->text = loaded ? holder->headline() : "Loading ad...";
    if (body) body->text = loaded ? holder->body() : "";
    if (callToAction) callToAction->text = loaded ? holder->callToAction() : "";
}

}  // namespace content::services

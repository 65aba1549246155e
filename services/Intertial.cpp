/*
 * Enabling the object requests an interstitial, or does nothing without a layer.
 */
#include "services/Intertial.h"

#include "services/Zorvanta.h"

void Intertial::OnEnable() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
}

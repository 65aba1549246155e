/*
 * Each enable hides the big banner, if an ad layer exists.
 */
#include "services/hiderect.h"

#include "services/Zorvanta.h"

void hiderect::OnEnable() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->hideBigBanner();
}

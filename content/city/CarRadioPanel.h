#pragma once
// The car radio's panel on the vehicle HUD: the track's picture and name between previous and next buttons,
// and a change button; the tracks come from assets/city/radio.json.
#include "engine/core/Transform.h"

namespace content::city {

void BuildCarRadioPanel(engine::Transform& hud);

}  // namespace content::city

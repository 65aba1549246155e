#pragma once
// Kept for the scenes that carry it: no fields and no behaviour (the coin pickups pay through PickupScript).
#include "engine/core/MonoBehaviour.h"

class AddToCoinsOnTrigger : public engine::MonoBehaviour {};

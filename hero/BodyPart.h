/*
 * Numbers four limbs explicitly, legs as 0 and 1, hands after.
 */
#pragma once

namespace QRV {

enum class BodyPart { LeftLeg = 0, RightLeg = 1, LeftHand = 2, RightHand = 3 };

}  // namespace QRV

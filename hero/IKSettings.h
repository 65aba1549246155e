#pragma once
// The right hand's pose while a gun is held, local to the aim pivot (a data asset per weapon).
// Read from {"righHandPosition": [x, y, z], "rightHandRotation": [x, y, z]}; an absent or ill-typed field
// keeps its default and a document that does not parse is logged and leaves the defaults.
#include <string_view>

#include "engine/math/Vector3.h"

namespace QRV {

struct IKSettings {
    engine::Vector3 righHandPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 rightHandRotation{0.0f, 0.0f, 0.0f};

    static IKSettings FromJson(std::string_view text, std::string_view source);
};

}  // namespace QRV

#pragma once
// Texts and positions of a user-communication panel, kept by the scene data; no behaviour.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine::ui {
class RectTransform;
}

class KelUserCommPanel : public engine::MonoBehaviour {
public:
    std::string heading;
    std::string content;
    engine::Ref<engine::ui::RectTransform> myRect;
    engine::Vector3 outSidePosition;
    engine::Vector3 insidePosition;
};

#pragma once
// Sends the camera on the same object into a texture instead of the screen: the window draws it into the
// texture named `texture` before the screen's cameras, and a RawImage naming that texture shows it in the UI
// (the shop's turning preview hero, for one). The camera's `rect` is ignored; its pixel size and aspect are
// width x height. Camera::main() never answers such a camera: it is not the player's view.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class CameraTarget : public Component {
public:
    std::string texture;
    int width = 512;
    int height = 512;
};

}  // namespace engine

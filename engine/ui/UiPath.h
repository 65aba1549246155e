#pragma once
// UI objects by object path ("Canvas/Panel/OkButton", the Transform::GetPath form) for the `tap PATH`
// script verb and tests. Where siblings share a name, the first active match along the path wins.
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::ui {

// The active object at `path` in the loaded scenes, or nullptr.
GameObject* FindUiByPath(std::string_view path);

// Sends a pointer down, up and click at the centre of the object's rect through the event system, so
// whatever covers it takes the tap and canvas groups apply. False (with a log line) when there is no such
// active UI object; true when the tap was sent, whoever took it.
bool TapPath(std::string_view path);

}  // namespace engine::ui

/*
 * Builds the save path on first use and hands out the cached string.
 */
#include "sidegame/SniperConstants.h"

#include <optional>

#include "engine/device/Application.h"

namespace {
std::optional<std::string>& CachedPath() {
    static std::optional<std::string> path;
    return path;
}
}  // namespace

const std::string& SniperConstants::dataFilepath() {
    auto& path = CachedPath();
    if (!path)
        path = engine::Application::persistentDataPath() + "/" + engine::Application::identifier() + savefileName;
    return *path;
}

// A reference obtained from dataFilepath before this call is dangling afterwards.
void SniperConstants::ResetForTests() { CachedPath().reset(); }

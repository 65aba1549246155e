/*
 * Keeps one process-wide table of area names and costs, where an area's index is its position.
 * Registration appends or updates and nothing is removed, so indices stay valid. Lookups are
 * linear searches over a short list, and there is no locking.
 */
#include "engine/nav/NavAreas.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Area {
    std::string name;
    float cost;
};

std::vector<Area>& Table() {
    // Built on first use, so calls during static initialisation work. The order must match
    // kWalkable, kNotWalkable and kJump.
    static std::vector<Area> table = {{"Walkable", 1.0f}, {"Not Walkable", 1.0f}, {"Jump", 2.0f}};
    return table;
}

}  // namespace

int NavAreas::Register(std::string name, float defaultCost) {
    auto& t = Table();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].name == name) {
            t[i].cost = defaultCost;
            return static_cast<int>(i);
        }
    // Checked after the name search, so known areas can still change cost when the table is full.
    if (static_cast<int>(t.size()) >= kMaxAreas) {
        Debug::LogError("[nav] no room for navigation area '" + name + "' (at most 16)");
        return -1;
    }
    t.push_back({std::move(name), defaultCost});
    return static_cast<int>(t.size()) - 1;
}

int NavAreas::IndexOf(std::string_view name) {
    const auto& t = Table();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string NavAreas::NameOf(int area) {
    const auto& t = Table();
    return area >= 0 && area < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(area)].name : std::string();
}

float NavAreas::DefaultCost(int area) {
    const auto& t = Table();
    // Unknown indices get the neutral cost 1.
    return area >= 0 && area < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(area)].cost : 1.0f;
}

int NavAreas::count() { return static_cast<int>(Table().size()); }

}  // namespace engine

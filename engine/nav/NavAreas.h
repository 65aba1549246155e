#pragma once
// Named navigation areas, as project settings: "Walkable" 0, "Not Walkable" 1 and "Jump" 2 are built in;
// the game registers its own ("Pedestrian", "Road") with a default cost. Choice: at most 16 areas, since
// Detour filters areas through 16 polygon flag bits; area masks above bit 15 are ignored.
#include <string>
#include <string_view>

namespace engine {

class NavAreas {
public:
    static constexpr int kMaxAreas = 16;
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;
    static constexpr int kJump = 2;

    // The area's index; an existing name keeps its index and takes the new cost. -1 when the table is full.
    static int Register(std::string name, float defaultCost = 1.0f);
    // -1 for an unknown name.
    static int IndexOf(std::string_view name);
    static std::string NameOf(int area);
    static float DefaultCost(int area);
    static int count();
};

}  // namespace engine

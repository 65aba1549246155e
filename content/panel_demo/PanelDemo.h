#pragma once
// "PanelDemo": one message panel for each placement, shown in turn, then the game's own messages through the
// dispatcher and its demonstration routine, on a loop; buttons send the game's messages by hand.
#include <string>
#include <vector>

namespace content {

void BuildPanelDemo();

// Names of the placement panels, in the order the demo shows them.
std::vector<std::string> PanelDemoPlacementPanels();

}  // namespace content

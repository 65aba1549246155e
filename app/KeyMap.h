#pragma once
// Which keys and game pad buttons drive which virtual axes and buttons in the window. Read once at start from
// assets/keymap.json, which a player may edit. Key names are the ones SDL prints ("Space", "Left Ctrl", "W",
// "Up", "Escape"); pad buttons are SDL's controller names ("a", "b", "x", "y", "start", "leftshoulder").
//
// A document only needs what it changes: each axis and button it names replaces that binding, the rest keep
// their defaults. A document that does not parse, or a field of the wrong type, is a log line and the
// defaults stand.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct KeyAxisBinding {
    std::vector<std::string> negative;
    std::vector<std::string> positive;
};

struct KeyMap {
    std::map<std::string, KeyAxisBinding> axes;
    std::map<std::string, std::vector<std::string>> buttons;
    std::map<std::string, std::vector<std::string>> padButtons;
    // Virtual button to UI object paths: pressing the button taps the first of them that is active, so a key
    // works the way the on-screen button does ("Pause": the pause menu's resume, else the HUD's pause button).
    std::map<std::string, std::vector<std::string>> taps;
    std::string overlayKey = "F3";
    // Right stick to look axes: axis units per second at full tilt.
    float padLookSpeed = 12.0f;
    // Stick travel below this reads as centred.
    float padDeadZone = 0.2f;

    static KeyMap Defaults();
    // Defaults overlaid with what `json` sets; `source` names the document in log lines.
    static KeyMap Parse(std::string_view json, std::string_view source);
    // assets/keymap.json, or the defaults (with a log line) when it is missing.
    static KeyMap Load();
};

}  // namespace app

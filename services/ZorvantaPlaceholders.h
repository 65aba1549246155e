#pragma once
// The placement named with every ad request; each value selects the configuration entry of the same name.
// Declared apart from the layer so the configuration reader does not need the whole layer.
enum class ZorvantaPlaceholders {
    Default = 0,
    Menu = 1,
    Selection = 2,
    Selection1 = 3,
    LevelComplete = 4,
    LevelFailed = 5,
    GamePlay = 6,
    GamePlay1 = 7,
    AdBreak = 8,
    Revive = 9,
    Reward = 10,
    SkipLevel = 11,
    Shop = 12
};

// The enumeration name, or "" for a value outside it.
const char* ToString(ZorvantaPlaceholders placement);

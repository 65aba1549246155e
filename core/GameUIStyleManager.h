#pragma once
// The table of text styles that keeps the menus alike, indexed by TextStyles value. Registered as the
// persistent singleton of its type (see Singleton.h); its two callbacks do nothing. The styles are content.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TextStyles.h"
#include "engine/math/Color.h"

struct Style {
    std::string font;
    int fontSize = 14;
    engine::Color fontColor = engine::Color::white;
    bool ifShadow = false;
    engine::Color shadowColor = engine::Color::black;
    bool ifOutline = false;
    engine::Color outlineColor = engine::Color::black;
};

class GameUIStyleManager : public Singleton<GameUIStyleManager> {
public:
    std::vector<Style> styles;

    // The style of a value; null (with a log line) when the table has no entry for it.
    const Style* GetStyle(TextStyles styleEnum) const;

    void OnApplicationQuitCallback() override {}
    void OnEnableCallback() override {}
};

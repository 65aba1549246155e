/*
 * Numbers the panel kinds from 0 to 6 and gives each one's name as text.
 */
#pragma once
// The panel kinds that the button hooks (`interdelay`) name.
enum class AdView { MainMenu = 0, PlayerSelection = 1, ModeSelection = 2, LevelSelection = 3, PausePanel = 4,
                    CompletePanel = 5, FailPanel = 6 };

inline const char* ToString(AdView view) {
    switch (view) {
        case AdView::MainMenu: return "MainMenu";
        case AdView::PlayerSelection: return "PlayerSelection";
        case AdView::ModeSelection: return "ModeSelection";
        case AdView::LevelSelection: return "LevelSelection";
        case AdView::PausePanel: return "PausePanel";
        case AdView::CompletePanel: return "CompletePanel";
        case AdView::FailPanel: return "FailPanel";
    }
    // Reached only by a number outside the enumerators, such as 7 cast to `AdView`; the result is
    // then empty text, not null.
    return "";
}

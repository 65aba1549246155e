#pragma once
// The main menu's panels, indexed into `MainMenuUIHandler::allPanels` by value, and the preview-stand states.
// The values are stored in scene data; keep them.

enum class PanelType { MainMenu = 0, CharacterSelection, BikeSelection, Shop, LevelSelection, ModeSelection, Quit };

enum class PanelState { bike = 0, stickman, mainMenu };

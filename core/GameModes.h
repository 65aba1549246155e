#pragma once
// The modes the global state carries across scenes. The numeric values are stored and compared; keep them.

enum class CurrentMode { CAREER = 0, OPENWORLD = 1 };

enum class SelectedQuestMode { CAREER = 0, OPENWORLD = 1, NONE = 2 };

enum class DifficultyLevel { easy = 0, normal = 1, hardcode = 2 };

#pragma once
// The dialogue kind the quest managers pass with their dialogue events.
enum class QuestDialogueType { PLAYER = 0, NPC = 1, NONE = 2 };

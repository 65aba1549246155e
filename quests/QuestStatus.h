#pragma once
// A chapter quest's state, stored as its number.
enum class QuestStatus { LOCKED = 0, ACTIVE = 1, COMPLETE = 2 };

#pragma once
// Who speaks the next line of a mission giver's conversation. Not the quest dialogue's speaker type: the
// numbers run the other way.
enum class CurrentConversationDialogue { NPC = 0, PLAYER = 1 };

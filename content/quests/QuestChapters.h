#pragma once
// The chapters screen of the open world: "ChaptersPanel" on the HUD (opened by the gameplay canvas's
// CHAPTERS button, closed by its X), its rows and the chapter start banner, driven by
// `ChapterBasedQuestUIScript`. The chapters are designer data: assets/quests/chapters.json (names, icons,
// waits, their quests by number and the record before the first save).
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class QuestScript;

namespace content::quests {

inline constexpr const char* kChapterRowPrefab = "ChapterRow";
inline constexpr const char* kChapterQuestRowPrefab = "ChapterQuestRow";

struct ChapterCanvases {
    engine::GameObject* hudCanvas = nullptr;       // the panel and the start banner
    engine::GameObject* gameplayCanvas = nullptr;  // the open button
};

// `quests`: the open-world quests by which the chapters name theirs.
void PlaceQuestChapters(const std::vector<engine::Ref<QuestScript>>& quests, const ChapterCanvases& canvases);

}  // namespace content::quests

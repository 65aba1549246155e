/*
 * Switches the chapter start banner, setting its text first, so hiding it with the default
 * argument also blanks the text.
 */
#include "quests/QuestChapterUI.h"

#include "engine/ui/Text.h"

void QuestChapterUI::EnableChapterStartUI(bool enable, const std::string& text) {
    engine::GameObject* banner = chapterStartUI.get();
    engine::ui::Text* label = chapterStartText.get();
    if (!banner || !label) return;
    label->text = text;
    banner->SetActive(enable);
}

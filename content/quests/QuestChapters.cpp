/*
 * Reads the chapters from JSON and joins them to quests that already exist, then wires the placed
 * panel, banner and button into one script component. Lookups by child name feed the script's UI
 * fields, and lookups by quest number fill its chapter list. The "Chapters" object stays inactive
 * while its fields, chapters and record are filled in, and activating it is the last step. If the
 * JSON is absent or unreadable, nothing is placed at all.
 */
#include "content/quests/QuestChapters.h"

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/ChapterBasedQuestUIScript.h"
#include "quests/QuestScript.h"

namespace content::quests {
namespace {

using namespace engine;
using nlohmann::json;

// Gives null for a null root, an unknown path or a child without the component, so callers can
// assign the result or test it once.
template <class T>
T* FindIn(GameObject* root, const char* path) {
    Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// Null references are skipped. The first quest with the number wins, and an unknown number gives
// null.
QuestScript* QuestNumbered(const std::vector<Ref<QuestScript>>& quests, int number) {
    for (const auto& quest : quests)
        if (quest && quest->questNumber == number) return quest.get();
    return nullptr;
}

}  // namespace

void PlaceQuestChapters(const std::vector<Ref<QuestScript>>& quests, const ChapterCanvases& canvases) {
    const std::optional<std::string> text = Resources::LoadText("quests/chapters.json");
    // With exceptions switched off, bad text parses to a discarded value. Neither that nor the
    // null value used when there is no text is an object, so one check below covers both.
    const json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!doc.is_object()) {
        Debug::LogError("[quests] quests/chapters.json is missing or does not parse; no chapters screen");
        return;
    }
    GameObject* hud = canvases.hudCanvas;
    GameObject& panel = Place("ChaptersPanel", hud ? &hud->transform() : nullptr);
    GameObject& banner = Place("ChapterStartBanner", hud ? &hud->transform() : nullptr);

    GameObject* go = GameObject::Create("Chapters");
    go->SetActive(false);
    auto* chapters = go->AddComponent<ChapterBasedQuestUIScript>();
    QuestChapterUI& ui = chapters->chaptersUI;
    if (Transform* list = panel.transform().Find("Chapters")) ui.chaptersContainer = list;
    // An unregistered row prefab leaves an empty `Prefab` here instead of stopping the setup.
    ui.chapterItemTemplate = PrefabRegistry::Find(kChapterRowPrefab).value_or(Prefab{});
    ui.questItemTemplate = PrefabRegistry::Find(kChapterQuestRowPrefab).value_or(Prefab{});
    ui.questManagerUI = &panel;
    ui.questNameText = FindIn<ui::Text>(&panel, "QuestName");
    if (auto* close = FindIn<ui::Button>(&panel, "Close")) ui.closeQuestManagerButtons.emplace_back(close);
    if (Transform* strip = banner.transform().Find("Banner")) ui.chapterStartUI = &strip->gameObject();
    ui.chapterStartText = FindIn<ui::Text>(&banner, "Banner/Text");
    const auto sprite = [](const std::string& name, const Color&) {
        auto s = std::make_shared<ui::Sprite>();
        s->name = name;
        return std::shared_ptr<const ui::Sprite>(s);
    };
    ui.questCompletedBarSprite = sprite("chapter_quest_complete_bar", {});
    ui.questCompletedIconSprite = sprite("chapter_quest_complete", {});
    ui.activeQuestBarSprite = sprite("chapter_quest_active_bar", {});
    ui.activeQuestIconSprite = sprite("chapter_quest_active", {});
    ui.lockedQuestBarSprite = sprite("chapter_quest_locked_bar", {});
    ui.lockedQuestIconSprite = sprite("chapter_quest_locked", {});
    if (canvases.gameplayCanvas) {
        GameObject& open = Place("ChaptersButton", &canvases.gameplayCanvas->transform());
        open.GetComponent<ui::RectTransform>()->SetAnchoredPosition({-370, 20});  // under the minimap's MAP button
        if (auto* button = FindIn<ui::Button>(&open, "Open")) ui.openQuestManagerButtons.emplace_back(button);
    }

    const json list = doc.value("chapters", json::array());
    for (const json& entry : list) {
        // `value()` throws on anything but an object, so other entries are passed over first.
        if (!entry.is_object()) continue;
        QuestChapter chapter;
        // The chapter's own defaults stand in for a name or wait that the JSON leaves out.
        chapter.chapterName = entry.value("name", chapter.chapterName);
        chapter.waitBeforeStartingChapter = entry.value("wait", chapter.waitBeforeStartingChapter);
        chapter.chapterIcon = sprite(entry.value("icon", std::string()), {});
        for (const json& number : entry.value("quests", json::array())) {
            QuestScript* quest = number.is_number_integer() ? QuestNumbered(quests, number.get<int>()) : nullptr;
            if (!quest) Debug::LogError("[quests] quests/chapters.json names a quest that is not in the open world");
            // Added even when the quest is null, so both lists keep one slot per number in the
            // JSON. With quests [3, 99, 5] and no quest 99, there are three slots, the middle one
            // null, and three LOCKED states.
            chapter.chapterQuestsList.emplace_back(quest);
            chapter.questStatusList.push_back(QuestStatus::LOCKED);
        }
        chapters->questChaptersList.push_back(std::move(chapter));
    }
    // The record before the first save; fitted to the chapters when loaded.
    if (doc.contains("record")) chapters->chapterJsonData.ReadFrom(doc["record"].dump());
    // Comes after the chapters and the record, so the script starts with both in place.
    go->SetActive(true);
}

}  // namespace content::quests

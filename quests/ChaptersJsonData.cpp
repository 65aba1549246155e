/*
 * Merges stored JSON text into the chapters record, writes the record back out as JSON, and sizes
 * it to the game's chapter definitions. ReadFrom overlays whatever is usable in the text on the
 * values already held, so a partly filled text still gives a complete record. It checks types but
 * not ranges or list lengths against the game; FitTo does that afterwards, so a record is ready
 * for use once both have run. ToJson writes the same three fields that ReadFrom looks up.
 */
#include "quests/ChaptersJsonData.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "quests/QuestChapter.h"

namespace {

// The number is read as long long so that a large value is not narrowed before the comparison:
// 4294967297 stays itself and reads LOCKED, where a 32-bit int would typically hold 1 and read
// ACTIVE.
QuestStatus StatusOf(const nlohmann::json& value) {
    if (!value.is_number_integer()) return QuestStatus::LOCKED;
    const auto n = value.get<long long>();
    return n == 1 ? QuestStatus::ACTIVE : n == 2 ? QuestStatus::COMPLETE : QuestStatus::LOCKED;
}

}  // namespace

bool ChaptersJsonData::ReadFrom(std::string_view text) {
    // The false argument turns exceptions off: malformed text yields a discarded value, which is
    // not an object, so the one check below covers both bad syntax and a wrong top-level type.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Debug::LogError("[quests] the stored chapters record does not parse; the scene's record stands");
        return false;
    }
    // Any integer is accepted here, even a negative one; FitTo brings it into range.
    if (auto it = doc.find("currentChapterIndex"); it != doc.end() && it->is_number_integer())
        currentChapterIndex = it->get<int>();
    // Merges slot by slot: stored ["x", false] over a record of [true, true, true] gives [true,
    // false, true]. The ill-typed element keeps the old flag, and flags past the stored list's end
    // are not touched.
    if (auto it = doc.find("chapterUnlockedList"); it != doc.end() && it->is_array()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& flag = (*it)[i];
            if (i >= chapterUnlockedList.size()) chapterUnlockedList.push_back(false);
            if (flag.is_boolean()) chapterUnlockedList[i] = flag.get<bool>();
        }
    }
    if (auto it = doc.find("questStatusData"); it != doc.end() && it->is_array()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            // The slot is added before the entry is checked, so a malformed entry still takes its
            // place and later chapters keep their index. Its empty status list is then filled by
            // FitTo.
            if (i >= questStatusData.size()) questStatusData.emplace_back();
            const nlohmann::json& entry = (*it)[i];
            if (!entry.is_object() || !entry.contains("questStatusList") || !entry["questStatusList"].is_array()) continue;
            const nlohmann::json& list = entry["questStatusList"];
            std::vector<QuestStatus>& statuses = questStatusData[i].questStatusList;
            for (std::size_t j = 0; j < list.size(); ++j) {
                if (j >= statuses.size()) statuses.push_back(QuestStatus::LOCKED);
                // Unlike an ill-typed flag, an ill-typed status does overwrite the old value, with
                // LOCKED.
                statuses[j] = StatusOf(list[j]);
            }
        }
    }
    return true;
}

std::string ChaptersJsonData::ToJson() const {
    // An ordered object keeps the fields in the record's order.
    nlohmann::ordered_json doc;
    doc["currentChapterIndex"] = currentChapterIndex;
    doc["chapterUnlockedList"] = nlohmann::ordered_json::array();
    for (bool flag : chapterUnlockedList) doc["chapterUnlockedList"].push_back(flag);
    doc["questStatusData"] = nlohmann::ordered_json::array();
    for (const auto& entry : questStatusData) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Statuses are stored as the enum's numbers, which StatusOf maps back by literal 1 and 2,
        // so renumbering QuestStatus would change the meaning of saved records.
        for (QuestStatus status : entry.questStatusList) list.push_back(static_cast<int>(status));
        nlohmann::ordered_json item;
        item["questStatusList"] = std::move(list);
        doc["questStatusData"].push_back(std::move(item));
    }
    return doc.dump();
}

void ChaptersJsonData::FitTo(const std::vector<QuestChapter>& chapters, const ChaptersJsonData& scene) {
    const std::size_t count = chapters.size();
    // Compared before the resizes below, which would erase the difference.
    if (chapterUnlockedList.size() > count || questStatusData.size() > count)
        engine::Debug::LogWarning("[quests] the stored chapters record has more chapters than the game; the extra ones are dropped");
    // The old size marks where stored flags end, so the scene fills only the slots added by the
    // resize. With 2 stored flags, 4 chapters and 3 scene flags, slot 2 comes from the scene and
    // slot 3 stays false.
    const std::size_t hadFlags = chapterUnlockedList.size();
    chapterUnlockedList.resize(count, false);
    for (std::size_t i = hadFlags; i < count; ++i)
        chapterUnlockedList[i] = i < scene.chapterUnlockedList.size() && scene.chapterUnlockedList[i];
    questStatusData.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t quests = chapters[i].questStatusList.size();
        std::vector<QuestStatus>& statuses = questStatusData[i].questStatusList;
        if (statuses.size() > quests)
            engine::Debug::LogWarning("[quests] the stored chapters record has more quests in chapter " + std::to_string(i + 1) +
                                      " than the game; the extra ones are dropped");
        // Same scheme per quest: stored statuses keep their value, and a new slot that the scene
        // lacks too stays LOCKED.
        const std::size_t had = statuses.size();
        statuses.resize(quests, QuestStatus::LOCKED);
        for (std::size_t j = had; j < quests; ++j)
            if (i < scene.questStatusData.size() && j < scene.questStatusData[i].questStatusList.size())
                statuses[j] = scene.questStatusData[i].questStatusList[j];
    }
    // With 3 chapters, 0 to 2 pass and 3 becomes 0. With no chapters every index lands here and
    // becomes 0 without a warning.
    if (currentChapterIndex < 0 || currentChapterIndex >= static_cast<int>(count)) {
        if (count > 0)
            engine::Debug::LogWarning("[quests] the stored chapter index " + std::to_string(currentChapterIndex) +
                                      " names no chapter; the first is current");
        currentChapterIndex = 0;
    }
}

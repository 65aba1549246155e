/*
 * Holds the quest list and refreshes the visible displays after a change. The journal returned by
 * `Player` sits in a per-run registry: the first to wake claims it, and later ones leave it alone
 * while that reference is set.
 */
#include "platform/quest/QuestJournal.h"

#include "engine/core/ObjectApi.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "platform/quest/QuestListDisplay.h"

namespace platform::quest {
namespace {

struct Registry {
    engine::Ref<QuestJournal> player;
};
engine::PerRun<Registry> registry;

}  // namespace

void QuestJournal::Awake() {
    if (!registry.Get().player) registry.Get().player = this;
}

QuestJournal* QuestJournal::Player() { return registry.Get().player.get(); }

void QuestJournal::AddQuest(std::shared_ptr<QuestDefinition> quest) {
    // A null quest changes nothing, so the displays are not refreshed either.
    if (!quest) return;
    quests.push_back(std::move(quest));
    ShowDisplays();
}

void QuestJournal::DeleteQuest(const std::string& id) {
    for (const auto& quest : quests)
        if (quest && quest->id == id) quest->Stop();
    quests.clear();
    ShowDisplays();
}

void QuestJournal::ShowDisplays() {
    // `QuestListDisplay` is a plain interface, not a component type, so the search walks the
    // scene's behaviours and casts each one across to it.
    for (engine::MonoBehaviour* behaviour : engine::FindObjectsOfType<engine::MonoBehaviour>())
        if (auto* display = dynamic_cast<QuestListDisplay*>(behaviour); display && display->IsVisible())
            display->Show();
}

}  // namespace platform::quest

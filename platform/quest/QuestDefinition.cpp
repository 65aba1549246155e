/*
 * Reads quests from JSON, checks them and runs them step by step. Load chains Parse, which
 * validates the text, with CheckScene, which looks up the spawner and the exits in the scene; a
 * failure in either is logged and yields no quest. Start spawns and calls Enter, which listens for
 * the step's exit and then sends its entry pairs. The exit leads to ExitStep, which enters the
 * next step or announces completion. Messages can call back into the quest while it is sending, so
 * `running_` and `step_` are rechecked along the way.
 */
#include "platform/quest/QuestDefinition.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "platform/quest/DataSynchronizer.h"
#include "platform/quest/LocationTrigger.h"
#include "platform/quest/MessageBus.h"
#include "platform/quest/QuestSpawner.h"

namespace platform::quest {
namespace {

enum class ValueKind { None, Int, Text };

struct PairKind {
    const char* name;
    const char* parameter;
    ValueKind value;
};

// The pairs an entry action may send, each with the type its value must have; Parse refuses
// others.
constexpr PairKind kListened[] = {
    {"Quest", "Completed", ValueKind::None},       {"Enable", "EventIndex", ValueKind::Int},
    {"Disable", "EventIndex", ValueKind::Int},     {"Dialogue", "Text", ValueKind::Text},
    {"EnemyDialogue", "Text", ValueKind::Text},    {"EnemyDialogueNoDelay", "Text", ValueKind::Text},
    {"Location", "Reached", ValueKind::None},      {"Heading", "Text", ValueKind::Text},
};

// The messages a step may wait for as its exit. Quest:Completed is in both tables, so it can be
// sent on entry as well as awaited.
constexpr const char* kGameMessages[] = {"Killed:Leader", "Destroyed:Van", "Start:Mission", "In:Car",
                                         "In:Plane",      "Conversation:Complete", "Spawn:Wave", "Quest:Completed"};

const PairKind* FindListened(const std::string& name, const std::string& parameter) {
    for (const auto& pair : kListened)
        if (name == pair.name && parameter == pair.parameter) return &pair;
    return nullptr;
}

void Refuse(const std::string& file, const std::string& why) {
    engine::Debug::LogError("[quest] " + file + ": " + why + "; the quest is skipped");
}

}  // namespace

bool QuestDefinition::IsListenedPair(const std::string& name, const std::string& parameter) {
    return FindListened(name, parameter) != nullptr;
}

// Split drops the colon and this puts it back; text without a colon becomes "Name:" and matches
// nothing.
bool QuestDefinition::IsGameMessage(const std::string& name, const std::string& parameter) {
    const std::string composite = name + ":" + parameter;
    for (const char* message : kGameMessages)
        if (composite == message) return true;
    return false;
}

// Stops at the first problem, so one bad step discards the whole quest and a single error is
// logged.
std::optional<QuestDefinition> QuestDefinition::Parse(const std::string& text, const std::string& file) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Refuse(file, "not a JSON object");
        return std::nullopt;
    }
    QuestDefinition def;
    def.file = file;
    // `doc` is const, and indexing a const JSON object by a missing key is undefined, so each
    // lookup is guarded by `contains`.
    if (!doc.contains("id") || !doc["id"].is_string() || !doc.contains("spawner") || !doc["spawner"].is_string()) {
        Refuse(file, "no text \"id\" or \"spawner\"");
        return std::nullopt;
    }
    def.id = doc["id"].get<std::string>();
    def.spawner = doc["spawner"].get<std::string>();
    if (!doc.contains("steps") || !doc["steps"].is_array() || doc["steps"].empty()) {
        Refuse(file, "no steps");
        return std::nullopt;
    }
    for (const auto& stepDoc : doc["steps"]) {
        if (!stepDoc.is_object()) {
            Refuse(file, "a step is not an object");
            return std::nullopt;
        }
        QuestStep step;
        if (stepDoc.contains("enter")) {
            if (!stepDoc["enter"].is_array()) {
                Refuse(file, "\"enter\" is not a list");
                return std::nullopt;
            }
            for (const auto& actionDoc : stepDoc["enter"]) {
                if (!actionDoc.is_object() || !actionDoc.contains("send") || !actionDoc["send"].is_string()) {
                    Refuse(file, "an entry action has no \"send\"");
                    return std::nullopt;
                }
                auto [name, parameter] = MessageBus::Split(actionDoc["send"].get<std::string>());
                const PairKind* kind = FindListened(name, parameter);
                if (!kind) {
                    Refuse(file, "unknown pair " + name + ":" + parameter);
                    return std::nullopt;
                }
                // Pairs of kind None keep this empty value; a "value" given for them is ignored.
                QuestAction action{name, parameter, std::monostate{}};
                const nlohmann::json* value = actionDoc.contains("value") ? &actionDoc["value"] : nullptr;
                if (kind->value == ValueKind::Int) {
                    // A JSON 3 passes but 3.0 does not, as it is stored as a float.
                    if (!value || !value->is_number_integer()) {
                        Refuse(file, name + ":" + parameter + " needs an integer value");
                        return std::nullopt;
                    }
                    action.value = value->get<int>();
                } else if (kind->value == ValueKind::Text) {
                    if (!value || !value->is_string()) {
                        Refuse(file, name + ":" + parameter + " needs a text value");
                        return std::nullopt;
                    }
                    action.value = value->get<std::string>();
                }
                step.enter.push_back(std::move(action));
            }
        }
        // A missing "exit" becomes null, on which `contains` is false, so the step falls through
        // to the refusal at the end.
        const nlohmann::json exit = stepDoc.value("exit", nlohmann::json());
        if (exit.contains("message") && exit["message"].is_string()) {
            auto [name, parameter] = MessageBus::Split(exit["message"].get<std::string>());
            if (!IsGameMessage(name, parameter)) {
                Refuse(file, "unknown pair " + name + ":" + parameter);
                return std::nullopt;
            }
            step.exit = {QuestExit::Kind::Message, name, parameter, 0};
        } else if (exit.contains("counter") && exit["counter"].is_string() && exit.contains("value") &&
                   exit["value"].is_number_integer()) {
            step.exit = {QuestExit::Kind::Counter, exit["counter"].get<std::string>(), "", exit["value"].get<int>()};
        } else if (exit.contains("location") && exit["location"].is_string()) {
            step.exit = {QuestExit::Kind::Location, exit["location"].get<std::string>(), "", 0};
        } else {
            Refuse(file, "a step has no message, counter or location exit");
            return std::nullopt;
        }
        def.steps.push_back(std::move(step));
    }
    return def;
}

// Needs the scene awake: triggers and synchronizers register in Awake, so loading earlier refuses
// a quest that names them. Message exits need no check here because Parse matched them against the
// table.
bool QuestDefinition::CheckScene() const {
    if (!QuestSpawner::Find(spawner)) {
        Refuse(file, "unknown spawner " + spawner);
        return false;
    }
    for (const auto& step : steps) {
        if (step.exit.kind == QuestExit::Kind::Location && !LocationTrigger::Exists(step.exit.name)) {
            Refuse(file, "unknown location trigger " + step.exit.name);
            return false;
        }
        if (step.exit.kind == QuestExit::Kind::Counter && !DataSynchronizer::Exists(step.exit.name)) {
            Refuse(file, "unknown counter " + step.exit.name);
            return false;
        }
    }
    return true;
}

std::shared_ptr<QuestDefinition> QuestDefinition::Load(const std::string& text, const std::string& file) {
    std::optional<QuestDefinition> parsed = Parse(text, file);
    if (!parsed || !parsed->CheckScene()) return nullptr;
    // Running needs a quest owned by a shared_ptr: otherwise weak_from_this in Enter is empty and
    // no exit would advance it.
    return std::make_shared<QuestDefinition>(std::move(*parsed));
}

std::shared_ptr<QuestDefinition> QuestDefinition::LoadAsset(const std::string& name) {
    const std::string file = "quests/" + name + ".json";
    std::optional<std::string> text = engine::Resources::LoadText(file);
    if (!text) {
        Refuse(file, "missing");
        return nullptr;
    }
    return Load(*text, file);
}

// Copies the definition but no progress: step, flags and exit listeners stay with the source.
std::shared_ptr<QuestDefinition> QuestDefinition::Clone() const {
    auto copy = std::make_shared<QuestDefinition>();
    copy->id = id;
    copy->spawner = spawner;
    copy->file = file;
    copy->steps = steps;
    return copy;
}

// Does nothing while running; after Stop or completion it begins again at step 0 and spawns again.
void QuestDefinition::Start() {
    if (running_) return;
    running_ = true;
    completed_ = false;
    if (QuestSpawner* spawnerObject = QuestSpawner::Find(spawner)) spawnerObject->Spawn();
    Enter(0);
}

void QuestDefinition::Stop() {
    exitListeners_.clear();
    running_ = false;
}

void QuestDefinition::Enter(int step) {
    exitListeners_.clear();
    step_ = step;
    const QuestStep& current = steps[static_cast<std::size_t>(step)];
    // The quest owns the subscription, so a strong pointer captured here could keep the quest
    // alive through its own listener.
    std::weak_ptr<QuestDefinition> weak = weak_from_this();
    auto finish = [weak, step] {
        if (auto self = weak.lock()) self->ExitStep(step);
    };
    switch (current.exit.kind) {
        case QuestExit::Kind::Message:
            exitListeners_.push_back(MessageBus::Listen(current.exit.name, current.exit.parameter,
                                                        [finish](const Message&) { finish(); }));
            break;
        case QuestExit::Kind::Counter:
            exitListeners_.push_back(DataSynchronizer::Listen(
                current.exit.name, [finish, target = current.exit.value](int v) {
                    // At or above, so a counter jumping from 2 to 5 meets a target of 3. Only
                    // values published after entry count.
                    if (v >= target) finish();
                }));
            break;
        case QuestExit::Kind::Location:
            exitListeners_.push_back(LocationTrigger::Listen(current.exit.name, [weak, step, finish] {
                auto self = weak.lock();
                // Tested before sending, so a stale entry announces nothing. Reached goes out
                // ahead of the next step's entry pairs, and `finish` checks again in case a
                // listener stopped the quest.
                if (!self || self->step_ != step || !self->running_) return;
                MessageBus::Deliver("Location", "Reached", nullptr, std::monostate{});
                finish();
            }));
            break;
    }
    // Entry pairs go out after the exit listens, so a pair that makes the game answer at once is heard.
    const std::vector<QuestAction> actions = current.enter;
    for (const auto& action : actions) {
        // A send can trigger the exit at once and enter the next step inside this loop. If the
        // second of three pairs does so, the third is not sent.
        if (!running_ || step_ != step) return;
        MessageBus::Deliver(action.name, action.parameter, nullptr, action.value);
    }
}

void QuestDefinition::ExitStep(int step) {
    if (!running_ || step_ != step) return;
    // With three steps, leaving step 1 enters 2; leaving 2 gives 3, which is not below the count,
    // and completes the quest.
    if (step + 1 < static_cast<int>(steps.size())) {
        Enter(step + 1);
        return;
    }
    exitListeners_.clear();
    // State is settled before the announcement, so a Quest:Completed listener can call Start
    // again.
    running_ = false;
    completed_ = true;
    MessageBus::Deliver("Quest", "Completed", nullptr, std::monostate{});
}

}  // namespace platform::quest

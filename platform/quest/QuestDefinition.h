#pragma once
// A quest definition of the quest package, read from JSON in assets/quests/:
//
//   {"id": "q1", "spawner": "Quest1Spawner", "steps": [
//      {"enter": [{"send": "Heading:Text", "value": "REACH THE ROOF"}], "exit": {"location": "Anchor1"}},
//      {"exit": {"message": "Killed:Leader"}},
//      {"exit": {"counter": "GangsterKills", "value": 3}}]}
//
// Starting a definition spawns its spawner's objects and enters step 0. Entering a step sends its entry pairs
// (each one of the pairs the quest managers listen to, with an int or text value as the pair wants). A step ends
// on its exit: a composite message the game sends, a synchronizer counter reaching the value, or the player
// entering the named location trigger (which sends "Location"/"Reached" first). The end of the last step sends
// "Quest"/"Completed". A definition that does not parse, names an unknown pair, spawner, trigger or counter, or
// has no step is logged with its file and refused.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/quest/QuestValue.h"

namespace platform::quest {

struct QuestAction {
    std::string name, parameter;
    Value value;
};

struct QuestExit {
    enum class Kind { Message, Counter, Location };
    Kind kind = Kind::Message;
    std::string name;       // message name, counter (synchronizer) name or location trigger name
    std::string parameter;  // message parameter
    int value = 0;          // counter target
};

struct QuestStep {
    std::vector<QuestAction> enter;
    QuestExit exit;
};

class QuestDefinition : public std::enable_shared_from_this<QuestDefinition> {
public:
    std::string id;
    std::string spawner;
    std::string file;
    std::vector<QuestStep> steps;

    // Reads and checks a definition; failures are logged with `file` and answer nothing.
    static std::optional<QuestDefinition> Parse(const std::string& text, const std::string& file);
    // Parse, then check the spawner, triggers and counters against the live scene.
    static std::shared_ptr<QuestDefinition> Load(const std::string& text, const std::string& file);
    // Loads assets/quests/<name>.json through the resources.
    static std::shared_ptr<QuestDefinition> LoadAsset(const std::string& name);

    // A copy with its own run state (not started).
    std::shared_ptr<QuestDefinition> Clone() const;

    void Start();
    void Stop();
    bool running() const { return running_; }
    bool completed() const { return completed_; }
    int currentStep() const { return step_; }

    // The pairs a step may send on entry, and the composite messages the game sends that may end one.
    static bool IsListenedPair(const std::string& name, const std::string& parameter);
    static bool IsGameMessage(const std::string& name, const std::string& parameter);

private:
    void Enter(int step);
    void ExitStep(int step);
    bool CheckScene() const;

    std::vector<engine::Subscription> exitListeners_;
    int step_ = -1;
    bool running_ = false;
    bool completed_ = false;
};

}  // namespace platform::quest

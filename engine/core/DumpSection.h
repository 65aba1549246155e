#pragma once
// Named sections of the `--dump-state` document: what a scripted run of the program can check afterwards.
// A component keeps a DumpSection member; while it lives, the dump carries its JSON under that top-level key:
//
//     engine::DumpSection dump_{"hero", [this] { return nlohmann::json{{"position", ToJson(transform().position())}}; }};
//
// The program collects the sections once, at quit, while the scenes still stand.
// A section made with a `live` test is left out while the test answers false (a hero model switched off beside
// the one that plays).
// Choices: the first live section of a name wins (a second one is logged and left out, so two heroes are seen
// as a fault, not silently merged); a section whose function throws is written as null with a log line.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class DumpSection {
public:
    using Fill = std::function<nlohmann::json()>;
    using Live = std::function<bool()>;

    DumpSection(std::string name, Fill fill, Live live = {});
    ~DumpSection();
    DumpSection(const DumpSection&) = delete;
    DumpSection& operator=(const DumpSection&) = delete;

    // Every live section as one object, `reserved` keys (the program's own) excepted.
    static nlohmann::json CollectAll(const std::function<bool(const std::string&)>& reserved = {});

private:
    std::uint64_t id_;
};

}  // namespace engine

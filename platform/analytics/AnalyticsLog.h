#pragma once
// Where the stand-in analytics services put what they are sent: one JSON object per line appended to
// `analytics.jsonl` in the data folder ({"service", "event", "params", "frame", "time"}). An append-only log,
// so a line is never rewritten; a line that cannot be written is a warning and play goes on. The log never
// follows a symlink at its path, and at kRotateAtBytes it moves to `analytics.jsonl.1` and starts afresh.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::uint64_t kRotateAtBytes = 8u * 1024u * 1024u;
    static void Append(std::string_view service, std::string_view event, const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
    static std::string path();
};

}  // namespace platform

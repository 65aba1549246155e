/*
 * Turns each analytics event into one line of JSON and appends it to a rotating file in the
 * persistent data folder, stamped with the current frame and time.
 */
#include "platform/analytics/AnalyticsLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonDocument.h"

namespace platform {

std::string AnalyticsLog::path() {
    return engine::Path::Combine(engine::Application::persistentDataPath(), kFileName);
}

void AnalyticsLog::Append(std::string_view service, std::string_view event, const nlohmann::ordered_json& params) {
    const nlohmann::ordered_json line{{"service", service},
                              {"event", event},
                              {"params", params.is_null() ? nlohmann::ordered_json::object() : params},
                              {"frame", engine::Time::frameCount()},
                              {"time", engine::Time::realtimeAsDouble()}};
    // The newline is part of the same append, which keeps one record to a line.
    if (!engine::File::AppendRotating(path(), engine::json::DumpSafe(line) + "\n", kRotateAtBytes))
        engine::Debug::LogWarning("[analytics] could not append to " + std::string(kFileName));
}

}  // namespace platform

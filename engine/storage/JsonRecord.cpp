/*
 * Reads single JSON values into booleans, floating-point numbers and strings, assigning the target
 * only once the value fits. The log helpers serve the ReadField and ParseRecord templates, which
 * handle the fallback to defaults.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/core/Log.h"

namespace engine::json {

bool ReadValue(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

bool ReadValue(const nlohmann::json& v, float& out) {
    double d = 0.0;
    if (!ReadValue(v, d)) return false;
    // The value is still in d here, so a refusal leaves out alone: 1e39 is a valid double but
    // exceeds the float maximum of about 3.4e38.
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadValue(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

namespace detail {

void LogIllTyped(std::string_view key, const nlohmann::json& value, std::string_view expected) {
    std::string shown = DumpSafe(value);
    // A whole object may be dumped here; 37 bytes plus three dots keep it to 40.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    Debug::LogWarning("[json] field '" + std::string(key) + "' is " + shown + ", expected " + std::string(expected) +
                      "; the default is kept");
}

void LogRecordError(std::string_view recordName, std::string_view problem) {
    Debug::LogError("[json] " + std::string(recordName) + " " + std::string(problem) + "; defaults are used");
}

}  // namespace detail

}  // namespace engine::json

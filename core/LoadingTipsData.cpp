/*
 * Loads the tips from a JSON asset into a shared read-only object and draws random ones from it.
 */
#include "core/LoadingTipsData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace {
struct TipsRecord {
    std::vector<std::string> tips;
};
void ReadJson(const nlohmann::json& j, TipsRecord& r) { engine::json::ReadField(j, "tips", r.tips); }
}  // namespace

std::string LoadingTipsData::GetRandomTip() const {
    // With no tips there is no valid index to draw, so this check has to come before the draw.
    if (tips.empty()) return {};
    return tips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
}

std::shared_ptr<const LoadingTipsData> LoadingTipsData::Load(const std::string& name) {
    TipsRecord record;
    // The record starts empty, so a load that fills in nothing ends in the warning below and still
    // returns a usable object.
    engine::Resources::LoadRecord(name, record, [](const nlohmann::json& j, TipsRecord& r) { ReadJson(j, r); });
    auto data = std::make_shared<LoadingTipsData>();
    data->tips = std::move(record.tips);
    if (data->tips.empty()) engine::Debug::LogWarning("[ui] Loading tips: asset '" + name + "' holds no tips");
    return data;
}

/*
 * Turns a GameSaveData into bytes and back through the platform serializer. ToBytes and FromBytes
 * wrap the object under `kTypeName` and leave its fields to WriteFields and ReadFields, which must
 * name the same fields with the same types.
 */
#include "sidegame/GameSaveData.h"

#include "platform/serializer/ObjectSerializer.h"

namespace {

namespace ser = platform::serializer;
constexpr const char* kGunType = "GunsModelData";

// A field added here needs its twin in ReadFields. Each gun is a nested record of type `kGunType`
// that holds only its `update` map.
void WriteFields(ser::RecordWriter& w, const GameSaveData& d) {
    w.RecordMap("gunsModels", kGunType, d.gunsModels,
                [](ser::RecordWriter& gw, const GunsModelData& gun) { gw.Int32Map("update", gun.update); });
    w.StringList("modes", d.modes);
    w.Int32("selectedGun", d.selectedGun);
    w.Int32("totalLevelsUnlocked", d.totalLevelsUnlocked);
    w.Int32("totalLevelsUnlockedAirport", d.totalLevelsUnlockedAirport);
    w.Int32("totalLevelsUnlockedZombieMode", d.totalLevelsUnlockedZombieMode);
    w.Int32("totalLevelsUnlockedSpecialMode", d.totalLevelsUnlockedSpecialMode);
}

void ReadFields(ser::RecordReader& r, GameSaveData& d) {
    r.RecordMap("gunsModels", kGunType, d.gunsModels,
                [](ser::RecordReader& gr, GunsModelData& gun) { gr.Int32Map("update", gun.update); });
    r.StringList("modes", d.modes);
    r.Int32("selectedGun", d.selectedGun);
    r.Int32("totalLevelsUnlocked", d.totalLevelsUnlocked);
    r.Int32("totalLevelsUnlockedAirport", d.totalLevelsUnlockedAirport);
    r.Int32("totalLevelsUnlockedZombieMode", d.totalLevelsUnlockedZombieMode);
    r.Int32("totalLevelsUnlockedSpecialMode", d.totalLevelsUnlockedSpecialMode);
}

}  // namespace

std::vector<std::uint8_t> GameSaveData::ToBytes() const {
    return ser::WriteObject(kTypeName, [this](ser::RecordWriter& w) { WriteFields(w, *this); });
}

std::optional<GameSaveData> GameSaveData::FromBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    // The size is tested before any parsing: 1048576 bytes pass, 1048577 are refused. `error` may
    // be null.
    if (bytes.size() > kMaxFileBytes) {
        if (error) *error = "the file is " + std::to_string(bytes.size()) + " bytes, over the 1 MiB a save can be";
        return std::nullopt;
    }
    GameSaveData data;
    const ser::ReadResult result =
        ser::ReadObject(bytes, kTypeName, [&data](ser::RecordReader& r) { ReadFields(r, data); });
    // Fields read before a failure are dropped with the local `data`, so a caller never receives a
    // half-filled record.
    if (!result.ok) {
        if (error) *error = result.error;
        return std::nullopt;
    }
    return data;
}

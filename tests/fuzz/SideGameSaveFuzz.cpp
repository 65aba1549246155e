// The side game's save file: a damaged or foreign file is refused with a reason; one that reads writes back the
// same bytes' meaning.
#include <span>

#include "sidegame/GameSaveData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    std::string error;
    const auto save = GameSaveData::FromBytes(std::span<const std::uint8_t>(data, size), &error);
    if (!save) return 0;
    const auto again = GameSaveData::FromBytes(save->ToBytes(), &error);
    if (!again || !(*again == *save)) __builtin_trap();
    return 0;
}

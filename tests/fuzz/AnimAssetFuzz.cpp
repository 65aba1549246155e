// Animator controllers and timelines (cut-scenes); the first byte picks which.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelineAsset.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    // An empty input has no byte to choose by.
    if (size == 0) return 0;
    const auto text = fuzz::Text(data + 1, size - 1);
    // The low bit decides: '1' (49) goes to the controller parser, '0' (48) to the timeline
    // parser.
    if (data[0] & 1) (void)engine::AnimatorController::Parse(text, "fuzz");
    else (void)engine::TimelineAsset::Parse(text, "fuzz");
    return 0;
}

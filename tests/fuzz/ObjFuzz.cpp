// OBJ mesh assets.
#include "engine/render/Mesh.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    (void)engine::Mesh::ParseObj(fuzz::Text(data, size), "fuzz");
    // Zero lets libFuzzer keep the input in its corpus, parsed or refused alike.
    return 0;
}

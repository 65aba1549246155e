// png_check FILE [--colour RRGGBB --min-pixels N --max-pixels M]: exits 0 when the PNG has more than one colour
// and, when asked, at least N (and at most M) pixels within a small tolerance of the colour (the window demo's
// title text, the shop preview's backdrop round its hero).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_check FILE [--colour RRGGBB --min-pixels N --max-pixels M]\n");
        return 2;
    }
    long want = -1;
    long minPixels = 1;
    long maxPixels = -1;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--colour") == 0) want = std::strtol(argv[i + 1], nullptr, 16);
        if (std::strcmp(argv[i], "--min-pixels") == 0) minPixels = std::strtol(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--max-pixels") == 0) maxPixels = std::strtol(argv[i + 1], nullptr, 10);
    }
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
    if (!px) {
        std::fprintf(stderr, "png_check: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    std::set<long> colours;
    long matching = 0;
    const int tr = static_cast<int>((want >> 16) & 0xFF), tg = static_cast<int>((want >> 8) & 0xFF),
              tb = static_cast<int>(want & 0xFF);
    for (long i = 0; i < static_cast<long>(w) * h; ++i) {
        const unsigned char* p = px + i * 3;
        if (colours.size() < 1000) colours.insert((p[0] << 16) | (p[1] << 8) | p[2]);
        if (want >= 0 && std::abs(p[0] - tr) <= 6 && std::abs(p[1] - tg) <= 6 && std::abs(p[2] - tb) <= 6) ++matching;
    }
    stbi_image_free(px);
    std::printf("png_check: %dx%d, %s%zu colours, %ld pixels of the text colour\n", w, h,
                colours.size() >= 1000 ? "at least " : "", colours.size(), matching);
    if (colours.size() < 2) {
        std::fprintf(stderr, "png_check: the image is a single colour\n");
        return 1;
    }
    if (want >= 0 && matching < minPixels) {
        std::fprintf(stderr, "png_check: expected at least %ld pixels of #%06lx\n", minPixels, want);
        return 1;
    }
    if (want >= 0 && maxPixels >= 0 && matching > maxPixels) {
        std::fprintf(stderr, "png_check: expected at most %ld pixels of #%06lx\n", maxPixels, want);
        return 1;
    }
    return 0;
}

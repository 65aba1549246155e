// The generated look as a player sees it: the program's window under a virtual display, its screenshots
// checked for what the models, the sky and the shadows must put on screen. Skipped when no display starts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "content/gallery/GalleryPrefabs.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/testing/ProgramRunner.h"

namespace {

using engine::Vector3;

constexpr int kWidth = 1280, kHeight = 720;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    bool ok() const { return w > 0; }
    // Mean colour (0..255 a channel) of the box [x0, x1) x [y0, y1), clamped to the picture.
    Vector3 MeanColour(int x0, int y0, int x1, int y1) const {
        Vector3 sum;
        long n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
                const unsigned char* p = &rgb[static_cast<std::size_t>((y * w + x) * 3)];
                sum += Vector3(p[0], p[1], p[2]);
                ++n;
            }
        return n ? sum / static_cast<float>(n) : Vector3();
    }
    float Mean(int x0, int y0, int x1, int y1) const {
        const Vector3 c = MeanColour(x0, y0, x1, y1);
        return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
    }
    std::size_t Colours() const {
        std::set<int> seen;
        for (std::size_t i = 0; i + 2 < rgb.size() && seen.size() < 500; i += 3)
            seen.insert((rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
        return seen.size();
    }
};

class ModelLookTest : public engine::testing::ProgramRunner {
protected:
    ModelLookTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-look-") {}

    void SetUp() override {
        ProgramRunner::SetUp();
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        if (std::system("xvfb-run -a -s '-screen 0 1280x720x24 -nolisten tcp' true >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no virtual display could be started";
    }

    Picture Shot(const std::string& scene, int frames) {
        const std::string png = (dir / "shot.png").string();
        // Mesa keeps allocations for the process's life; leaks of the game are checked by the headless tests.
        const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24 "
                                "-nolisten tcp' " ROOFTOP_BINARY " --data-dir " + (dir / "data").string() +
                                " --scene \"" + scene + "\" --frames " + std::to_string(frames) +
                                " --size 1280x720 --screenshot " + png + " >" + (dir / "out.txt").string() + " 2>&1";
        const int rc = std::system(cmd.c_str());
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        // A shader variant that does not compile falls back to plain colours: a look lost without a crash.
        EXPECT_EQ(Read(dir / "out.txt").find("does not compile"), std::string::npos) << Read(dir / "out.txt");
        Picture p;
        int n = 0;
        if (unsigned char* px = stbi_load(png.c_str(), &p.w, &p.h, &n, 3)) {
            p.rgb.assign(px, px + static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 3);
            stbi_image_free(px);
        }
        return p;
    }
};

// Screen pixel (from the top left) of a world point seen by the gallery's camera (60 degrees tall, no roll).
void GalleryPixel(const Vector3& world, int& x, int& y) {
    namespace g = content::gallery;
    const Vector3 eye(g::kCameraPosition[0], g::kCameraPosition[1], g::kCameraPosition[2]);
    const float pitch = g::kCameraPitch * 3.14159265f / 180.0f;
    const Vector3 forward(0.0f, -std::sin(pitch), std::cos(pitch)), up(0.0f, std::cos(pitch), std::sin(pitch));
    const Vector3 d = world - eye;
    const float z = Vector3::Dot(d, forward), t = std::tan(30.0f * 3.14159265f / 180.0f);
    const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
    x = static_cast<int>(kWidth * 0.5f * (1.0f + d.x / z / t / aspect));
    y = static_cast<int>(kHeight * 0.5f * (1.0f - Vector3::Dot(d, up) / z / t));
}

TEST_F(ModelLookTest, GalleryShowsSkyOverFloorAndFiguresCastShadowsOnIt) {
    const Picture p = Shot("ModelGallery", 40);
    ASSERT_TRUE(p.ok());
    EXPECT_GT(p.Colours(), 200u);
    // Sky at the top, the floor at the bottom.
    EXPECT_GT(Vector3::Distance(p.MeanColour(0, 0, kWidth, 80), p.MeanColour(0, kHeight - 80, kWidth, kHeight)), 40.0f);

    // The sun (the scene's light) throws a figure's hips onto the floor behind it; beside the figure it is lit.
    const Vector3 sun = engine::Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3::forward;
    const float x = content::gallery::FigureX(5, 10);
    const Vector3 feet(x, 0.0f, 0.0f);
    const Vector3 shadowed = feet + Vector3(sun.x, 0.0f, sun.z) * (0.85f / -sun.y);
    int sx = 0, sy = 0, lx = 0, ly = 0;
    GalleryPixel(shadowed, sx, sy);
    GalleryPixel(feet + Vector3(1.1f, 0.0f, 0.3f), lx, ly);
    const float inShadow = p.Mean(sx - 2, sy - 2, sx + 3, sy + 3), lit = p.Mean(lx - 2, ly - 2, lx + 3, ly + 3);
    EXPECT_LT(inShadow, lit * 0.8f) << "shadow at " << sx << "," << sy << " lit at " << lx << "," << ly;
}

TEST_F(ModelLookTest, CityFromTheStreetHasSkyAboveTheStreet) {
    const Picture p = Shot("OpenWorld 1", 60);
    ASSERT_TRUE(p.ok());
    EXPECT_GT(p.Colours(), 200u);
    // The strip along the top edge between the HUD's top row and the buildings on the right is sky: banners and
    // pop-ups open lower down, and trees by the start reach no higher. The street is right of the hero's feet.
    const Vector3 sky = p.MeanColour(540, 2, 740, 28), street = p.MeanColour(680, 560, 780, 640);
    EXPECT_GT(Vector3::Distance(sky, street), 40.0f) << "sky " << sky.z << " street " << street.z;
}

}  // namespace

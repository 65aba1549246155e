#pragma once
// What the model gallery shows, in order: the figure descriptions of assets/models/, the
// cars the city parks and drives, and the body of every other vehicle shape.
#include <string>
#include <vector>

namespace content::gallery {

struct GalleryItem {
    std::string prefab;  // registered prefab placed on the stand
    std::string label;
    std::string clip;    // pose clip for figures, empty for the rest
    int row = 0;         // 0 figures, 1 cars and bikes, 2 aircraft
    float scale = 1.0f;  // the stand's scale: what is too big for its row shows smaller, and says so
};

const std::vector<GalleryItem>& GalleryItems();

// Where the gallery's camera stands and how the stands are laid out (the look test finds spots by them).
inline constexpr float kCameraPosition[3] = {0.0f, 5.0f, -12.5f};
inline constexpr float kCameraPitch = 14.0f;  // degrees down
inline constexpr float kFigureGap = 2.4f;
inline constexpr float kCarGap = 5.0f;
inline constexpr float kCarRowZ = 8.0f;
inline constexpr float kAircraftGap = 14.0f;
inline constexpr float kAircraftRowZ = 18.0f;
// x of the figure stand `index` of `count`, centred on the camera.
inline float FigureX(int index, int count) {
    return (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * kFigureGap;
}

}  // namespace content::gallery

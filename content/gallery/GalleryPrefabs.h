#pragma once
// What the model gallery shows, in order: the figure descriptions of assets/models/ and the vehicle prefabs.
#include <string>
#include <vector>

namespace content::gallery {

struct GalleryItem {
    std::string prefab;  // registered prefab placed on the stand
    std::string label;
    std::string clip;    // pose clip for figures, empty for the rest
};

const std::vector<GalleryItem>& GalleryItems();

// Where the gallery's camera stands and how the stands are laid out (the look test finds spots by them).
inline constexpr float kCameraPosition[3] = {0.0f, 3.4f, -12.5f};
inline constexpr float kCameraPitch = 9.0f;  // degrees down
inline constexpr float kFigureGap = 2.4f;
inline constexpr float kCarGap = 7.0f;
inline constexpr float kCarRowZ = 8.0f;
// x of the figure stand `index` of `count`, centred on the camera.
inline float FigureX(int index, int count) {
    return (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * kFigureGap;
}

}  // namespace content::gallery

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

}  // namespace content::gallery

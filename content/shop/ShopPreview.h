#pragma once
// The shop's preview stand (the hero and the bike the shop shows, their camera and lights) and the helpers that
// give a hero and a bike the parts the masks and skins go on.
#include <string_view>

#include "engine/math/Vector3.h"
#include "shop/MaterialSetting.h"

namespace engine {
class Transform;
}
namespace TQShop {
class TaviroShop;
}

namespace content::shop {

inline constexpr int kPreviewLayer = 31;
inline constexpr std::string_view kPreviewTexture = "shop_preview";
inline constexpr int kPreviewWidth = 360;
inline constexpr int kPreviewHeight = 420;
// Where the face props sit: on a figure's head bone, or on a body without one.
inline constexpr engine::Vector3 kFaceOnHead{0.0f, 0.14f, 0.12f};
inline constexpr engine::Vector3 kFaceOnBody{0.0f, 1.55f, 0.28f};

// Builds the stand and fills the shop's preview references; the stand is shown with the screen.
void BuildPreview(TQShop::TaviroShop& shop, MaterialSetting& materials);
// The suit-coloured parts of a figure (its head's as the mask parts) and a bike body's shell.
SkinRenderers SuitRenderers(engine::Transform& figure);
void AddBikeRenderers(engine::Transform& bike, SkinRenderers& out);
engine::Transform* HeadOf(engine::Transform& figureOwner);

}  // namespace content::shop

#pragma once
// Base of everything the window draws from a scene object: materials, bounds and visibility.
//
// Choices worth knowing:
// - material() gives this renderer its own copy of the shared material the first time it is asked, as the
//   engine does, so tinting one object does not tint every object sharing it; sharedMaterial() is the
//   shared one.
// - isVisible() is computed when asked: enabled, on an active object, and inside the view volume of at least
//   one enabled camera whose culling mask has the object's layer. (The engine answers last frame's draw; a
//   headless run has no draw, so the frustum test stands in for it.)
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace engine {

class Transform;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own material (copied from the shared one on first use).
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // World-space box around what it draws.
    virtual Bounds bounds() const = 0;
    bool isVisible() const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    // Position, rotation and lossy scale of a transform as a matrix.
    static Matrix4x4 LocalToWorld(const Transform& transform);
    // The box around `local` once transformed by `matrix`.
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

protected:
    // Only renderers enabled on active objects are listed for drawing.
    void OnActiveAndEnabledChanged(bool now) override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirst_ = false;
};

}  // namespace engine

#pragma once
// A full-screen pass that a component on a camera's object asks for: after that camera renders, the window
// calls OnRenderImage and then draws the component's material over the camera's picture with the shader the
// material names. Headless nothing is drawn and the component's values are all there is.
namespace engine {

class Material;

class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage() = 0;
    // None while the effect has nothing to draw.
    virtual const Material* imageEffectMaterial() const = 0;
};

}  // namespace engine

#pragma once
// Turns the window's device events into the engine's input: keys, mouse and touch go through the injector
// (the engine's EventSystem routes pointers to the UI first; game code asks it before acting on the world),
// and the key map drives the named axes and buttons from the keyboard and the game pad.
//
// Choices worth knowing:
// - Key axes move towards their target at 3 units per second and snap through zero on reversal, like the
//   engine's own key axes, and are only written while a key of theirs is held or the value is settling, so
//   an on-screen stick can use the same axis when no key is down.
// - A virtual button held by several keys goes up when the last of them is released; losing focus releases
//   everything, so no key stays stuck down.
// - The mouse SDL synthesises from touches is ignored: fingers arrive as touches.
// - Pixels are drawable pixels from the bottom left (SetSurface gives the HiDPI ratio).
#include <memory>

#include "app/KeyMap.h"

union SDL_Event;

namespace app {

class DesktopInput {
public:
    explicit DesktopInput(KeyMap map);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    void SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    void Handle(const SDL_Event& event);
    // Once per frame, before the engine steps: key axes settle, game pad sticks are read.
    void Update(float unscaledDelta);
    // True once after each press of the overlay key.
    bool TakeOverlayToggle();
    void ReleaseAll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app

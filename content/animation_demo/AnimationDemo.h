#pragma once
// "AnimationDemo": a bot driven by an animator controller (assets/animators/demo_bot.json) and a looping
// timeline (assets/timelines/demo_intro.json) that walks it, makes it wave, cuts between two cameras and
// lights a spotlight. The UI part of the demo is added on top by the UI layer.
namespace content {

void BuildAnimationDemo();

}  // namespace content

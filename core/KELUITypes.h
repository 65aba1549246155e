#pragma once
// The small enumerations of the panel toolkit, kept together since each is a handful of names read by the
// same three classes and the dispatcher. Values count from 0 in the order given.

// Anchor of a panel: just beyond one edge of the screen while hidden, inside it while shown.
enum class PlacementLocation {
    Top, TopLeft, TopRight, MiddleLeft, MiddleRight, Middle, Bottom, BottomLeft, BottomRight, none
};

// The emphasis played once a panel has arrived.
enum class ShowAnimationType { shake, scale, position, none };

enum class KELMessageState { animatingIn, animatingOut, showing, idle };

// The group in which the dispatcher looks for a substitute panel.
enum class KELUIMessageType { panelMessage, edgeMessageWithButton, edgeMessage, onScreenMessage, none };

enum class EffectType { fadeIn, fadeOut };

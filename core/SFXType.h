#pragma once
// Indices into the sound manager's sfxList, placed on effect triggers.
enum class SFXType { checkpoint = 0, pickup = 1 };

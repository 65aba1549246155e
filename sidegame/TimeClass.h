#pragma once
// The remaining time of the secret-mode count as the HUD shows it: two-digit minutes and seconds.
#include <string>

struct TimeClass {
    std::string minutes = "00";
    std::string seconds = "00";

    // The text for `remaining` seconds. The seconds are rounded to the nearest whole number, ties to even; the
    // time is clamped at 0 and a rounded 60 carries into the minutes, so the HUD never shows "11:60" or a
    // negative time (719.6 s reads 12:00, 59.5 s 01:00, 60.5 s 01:00).
    static TimeClass FromSeconds(double remaining);
};

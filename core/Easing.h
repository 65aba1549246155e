#pragma once
// Named easing curves for the value tween, the classic easing equations. Each curve maps
// progress k in [0, 1] to eased progress; the elastic and back curves overshoot outside [0, 1] between the ends.
// `interpolation()` is the table from type to curve, built once on first use, one entry per type.
#include <functional>
#include <unordered_map>

class Easing {
public:
    enum class Type {
        Linear = -1,
        QuadraticIn = 0, QuadraticOut, QuadraticInOut,
        CubicIn, CubicOut, CubicInOut,
        QuarticIn, QuarticOut, QuarticInOut,
        SinusoidalIn, SinusoidalOut, SinusoidalInOut,
        ExponentialIn, ExponentialOut, ExponentialInOut,
        CircularIn, CircularOut, CircularInOut,
        ElasticIn, ElasticOut, ElasticInOut,
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
    };
    using Curve = std::function<float(float)>;

    static const std::unordered_map<Type, Curve>& interpolation();

    struct Linear { static float None(float k) { return k; } };
    struct Quadratic { static float In(float k); static float Out(float k); static float InOut(float k); };
    struct Cubic { static float In(float k); static float Out(float k); static float InOut(float k); };
    struct Quartic { static float In(float k); static float Out(float k); static float InOut(float k); };
    struct Sinusoidal { static float In(float k); static float Out(float k); static float InOut(float k); };
    struct Exponential { static float In(float k); static float Out(float k); static float InOut(float k); };
    struct Circular { static float In(float k); static float Out(float k); static float InOut(float k); };
    // Amplitude 1, period 0.4; exactly 0 and 1 at the ends.
    struct Elastic { static float In(float k); static float Out(float k); static float InOut(float k); };
    struct Back {
        static constexpr float s = 1.70158f;
        static constexpr float s2 = 2.5949095f;  // s * 1.525, for InOut
        static float In(float k); static float Out(float k); static float InOut(float k);
    };
    struct Bounce { static float In(float k); static float Out(float k); static float InOut(float k); };
};

#pragma once
// A value over time made of keys joined by straight lines; before the first key and after the last the end
// values hold. No keys answers 0. Keys are kept sorted by time.
#include <algorithm>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

    void AddKey(float time, float value) {
        keys_.push_back({time, value});
        Sort();
    }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    float Evaluate(float t) const {
        if (keys_.empty()) return 0.0f;
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
        auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                                   [](float v, const Keyframe& k) { return v < k.time; });
        auto lo = hi - 1;
        const float span = hi->time - lo->time;
        if (span <= 0.0f) return hi->value;
        return lo->value + (hi->value - lo->value) * ((t - lo->time) / span);
    }

private:
    void Sort() {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }
    std::vector<Keyframe> keys_;
};

}  // namespace engine

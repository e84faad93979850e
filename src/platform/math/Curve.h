#pragma once

#include <initializer_list>
#include <vector>

namespace vantor {

/// A keyframed cubic curve that holds its end values outside its keys. An empty curve is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    /// Straight lines between the keys, whose own slopes are ignored.
    static Curve linear(std::initializer_list<Key> keys);

    /// Keeps the keys sorted. Refuses a key whose time is taken or is not finite.
    bool addKey(Key key);
    /// Sets every slope from the neighbouring keys, so that the curve flows through them.
    void smoothSlopes();
    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

} // namespace vantor

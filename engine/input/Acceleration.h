#pragma once

namespace engine {

/// One accelerometer reading, in g, with its time in seconds.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

} // namespace engine

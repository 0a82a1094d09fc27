// A curve is a value that changes while a sound plays: a pitch, a level, a filter's cutoff.
#pragma once

#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace tufflo::sound {

/// One cycle, in radians.
constexpr double kTurn = 2 * std::numbers::pi;

/// Maps the seconds since a sound began to a value.
class Curve {
public:
    struct Point {
        double seconds;
        double value;
    };

    /// Stays at one value.
    Curve(double value);
    /// Runs straight from point to point, and is level before the first and after the last.
    Curve(std::initializer_list<Point> points);
    explicit Curve(std::function<double(double)> valueAt);

    /// As the list of points above, for points that are worked out.
    static Curve through(std::vector<Point> points);

    double operator()(double seconds) const { return valueAt_(seconds); }

private:
    std::function<double(double)> valueAt_;
};

Curve operator*(const Curve& first, const Curve& second);

/// Goes from one frequency to another at an even musical pace, and stays there.
Curve glide(double from, double to, double seconds);

/// Rises from 0 to 1 in `attack`, then dies away: it is 60 dB down after `seconds`.
Curve decay(double seconds, double attack = 0.002);

/// Rises smoothly from 0 to 1 at `peakAt`, and sinks back to 0 at `seconds`.
Curve swell(double peakAt, double seconds);

/// Rises from 0 to 1 in `attack`, holds, and sinks to 0 during the last `release` of `seconds`.
Curve sustain(double attack, double release, double seconds);

/// Swings around 1 by `depth`, `rate` times a second: vibrato on a pitch, tremolo on a level.
Curve wobble(double rate, const Curve& depth);

}  // namespace tufflo::sound

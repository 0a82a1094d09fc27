#pragma once

#include <cstdint>

namespace tufflo::art {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Color faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
    /// Towards warm white, as in sunlight.
    constexpr Color lighter(double amount = 0.35) const;
    /// Towards violet rather than black, which keeps a shade lively.
    constexpr Color darker(double amount = 0.25) const;
};

constexpr Color rgb(std::uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Color mix(Color from, Color to, double share) {
    const auto blend = [share](double a, double b) { return a + (b - a) * share; };
    return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue),
            blend(from.alpha, to.alpha)};
}

constexpr Color Color::lighter(double amount) const {
    return mix(*this, {1, 1, 0.95, alpha}, amount);
}

constexpr Color Color::darker(double amount) const {
    return mix(*this, {red * 0.36, green * 0.16, blue * 0.2 + 0.2, alpha}, amount);
}

/// The three tones of one surface. A single colour stands for itself with a shade and a highlight to match.
struct Tones {
    Color base;
    Color shade;
    Color light;

    constexpr Tones(Color base, Color shade, Color light) : base(base), shade(shade), light(light) {}
    constexpr Tones(Color base, Color shade) : Tones(base, shade, base.lighter()) {}
    constexpr Tones(Color base) : Tones(base, base.darker()) {}
};

}  // namespace tufflo::art

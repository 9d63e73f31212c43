/*
 * Defines colours as bytes or floats, and the pairs of factors used to blend them. Byte colours
 * convert to Color4F by dividing by 255, and default colours are opaque white. The types are plain
 * constexpr values, so the named constants need no initialisation at run time.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

// The constants are defined after the struct because its type is incomplete inside its own body.
// inline lets several source files include them without duplicate definitions.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
    // Drops alpha without multiplying it into the channels.
    constexpr Color3B rgb() const { return {r, g, b}; }
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Maps 0..255 onto 0..1, so 51 becomes 0.2 and 255 exactly 1.
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    // The alpha is already a float from 0 to 1 and is stored as given, neither scaled nor clamped.
    constexpr Color4F(const Color3B& c, float alpha) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(alpha) {}
    // Exact float comparison, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

/// Source and destination blend factors, with the GL ES 2.0 enum values.
struct BlendFunc {
    static constexpr unsigned kZero = 0, kOne = 1, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303;
    // The defaults equal ALPHA_PREMULTIPLIED.
    unsigned src = kOne, dst = kOneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE, ALPHA_PREMULTIPLIED, ALPHA_NON_PREMULTIPLIED, ADDITIVE;
};

// With additive blending the result is source * src + destination * dst, so one and zero simply
// overwrite the destination.
inline constexpr BlendFunc BlendFunc::DISABLE{kOne, kZero};
// For colours already multiplied by their alpha: white at half alpha is stored as 0.5, and over
// black gives 0.5 * 1 + 0 * 0.5 = 0.5.
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{kOne, kOneMinusSrcAlpha};
// For colours not yet multiplied: the same white is stored as 1 and scaled by its alpha here,
// again giving 0.5.
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{kSrcAlpha, kOneMinusSrcAlpha};
// The destination keeps its full weight, so drawing can brighten it but not darken it.
inline constexpr BlendFunc BlendFunc::ADDITIVE{kSrcAlpha, kOne};

} // namespace engine

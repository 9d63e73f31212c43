#pragma once

#include "Manifest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

/// Straight-alpha RGBA pixels, rows top-down.
struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    /// Blends the colour over the pixel with the given coverage (0..1).
    void blend(int x, int y, const Color& color, float coverage);
    /// Copies the canvas in at (x, y); turned 90 degrees clockwise when `clockwise` is set.
    void paste(const Canvas& source, int x, int y, bool clockwise);
};

/// Renders labels with one TrueType face (FreeType).
class LabelFont {
public:
    /// Null with a message when the font cannot be opened.
    static std::unique_ptr<LabelFont> open(const std::string& path, std::string& error);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    /// Draws the UTF-8 text centred in the canvas, shrunk to fit its inner part.
    void drawCentered(Canvas& canvas, const std::string& text, const Color& color);
    /// Draws the UTF-8 text with its line's top-left at (x, y), `pixelSize` high, shrunk to fit `maxWidth`.
    void drawAt(Canvas& canvas, const std::string& text, const Color& color, int x, int y, int pixelSize, int maxWidth);

private:
    LabelFont() = default;
    int measure(const std::u32string& text, int pixelSize);
    int fitSize(const std::u32string& text, int pixelSize, int maxWidth);
    void drawLine(Canvas& canvas, const std::u32string& text, const Color& color, int penX, int baseline);
    struct Impl;
    Impl* impl_ = nullptr;
};

/// A flat rounded shape of the colour with a darker rim and the label in black or white, whichever reads better:
/// centred and large, or small in the top-left corner on images of at least kCornerLabelWidth x
/// kCornerLabelHeight (backgrounds, so the scene over them stays clear); `atBottom` puts it small along the
/// bottom edge (an image whose children cover its middle).
constexpr int kCornerLabelWidth = 800, kCornerLabelHeight = 600;
Canvas drawLabelledShape(int width, int height, const Color& color, const std::string& label, LabelFont& font,
                         bool atBottom = false);

} // namespace assetgen

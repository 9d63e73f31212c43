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

private:
    LabelFont() = default;
    int measure(const std::u32string& text, int pixelSize);
    struct Impl;
    Impl* impl_ = nullptr;
};

/// A flat rounded shape of the colour with a darker rim and the label in black or white, whichever reads better.
Canvas drawLabelledShape(int width, int height, const Color& color, const std::string& label, LabelFont& font);

} // namespace assetgen

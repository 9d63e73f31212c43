#pragma once

#include "Canvas.h"
#include "Manifest.h"

#include <string>
#include <vector>

namespace assetgen {

/// Where one frame landed in the texture.
struct PackedFrame {
    const Frame* frame = nullptr;
    int x = 0, y = 0;     // top-left of the frame's pixels in the texture (top-down rows)
    bool rotated = false; // stored turned 90 degrees clockwise, taking height x width pixels
    int sheet = 0;        // which of the sheets sharing the texture lists the frame
};

struct PackedSheet {
    int width = 0, height = 0; // texture size, powers of two
    std::vector<PackedFrame> frames;
};

/// Shelf packing with 2 pixels between frames. Frames taller than wide are turned clockwise so shelves stay low.
/// Answers false when the frames do not fit in 4096 x 4096.
bool packSheet(const std::vector<Frame>& frames, PackedSheet& sheet);
/// The same for several sheets packed into one texture; each frame keeps the index of its sheet.
bool packSheets(const std::vector<const std::vector<Frame>*>& sheets, PackedSheet& sheet);

/// Draws every frame into the sheet's texture.
Canvas renderSheet(const PackedSheet& sheet, LabelFont& font);

/// The XML property list of the sheet, "format 2" keys:
///   frames: dict from frame name to a dict of
///     frame           "{{x,y},{w,h}}"  x, y in texture pixels from the top-left; w, h the frame's own size, so a
///                                       rotated frame covers h x w pixels of the texture
///     offset          "{0,0}"           centre offset of the trimmed part (frames are never trimmed)
///     rotated         <true/> | <false/> true: stored turned 90 degrees clockwise
///     sourceColorRect "{{0,0},{w,h}}"
///     sourceSize      "{w,h}"
///   metadata: format 2, size "{W,H}", textureFileName (the texture's path relative to the plist's folder),
///             realTextureFileName (the same).
/// Only the frames of sheet `index` are listed, so sheets sharing a texture each get their own plist.
std::string sheetPlist(const PackedSheet& sheet, const std::string& textureFileName, int index = 0);

} // namespace assetgen

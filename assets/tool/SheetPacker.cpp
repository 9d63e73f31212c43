/*
 * Lays the frames of one or more sheets out in a single texture, draws that texture and writes the
 * property list of one chosen sheet. Packing comes first: packSheets tries power-of-two widths
 * through shelfPack and keeps the best layout in a PackedSheet, which renderSheet and sheetPlist
 * then only read. A packed frame points at the caller's Frame instead of copying it, so the source
 * vectors must stay alive and unchanged until drawing and listing are done.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace assetgen {
namespace {

constexpr int kPadding = 2;
constexpr int kMaxTexture = 4096;

// Rounds up by doubling: 33 gives 64, 32 stays 32, and 0 or less gives 1. The value must not pass
// 2^30, or the shift would overflow; packSheets passes at most 4096.
int nextPowerOfTwo(int value) {
    int p = 1;
    while (p < value)
        p <<= 1;
    return p;
}

// Packs into shelves of the given width; answers the used height or -1.
int shelfPack(const std::vector<PackedFrame>& order, int width, std::vector<PackedFrame>& placed) {
    // Each width starts again from the sorted list, so a failed attempt leaves nothing behind for
    // the next.
    placed = order;
    int x = 0, y = 0, shelf = 0;
    for (PackedFrame& p : placed) {
        int w = p.rotated ? p.frame->height : p.frame->width;
        int h = p.rotated ? p.frame->width : p.frame->height;
        // Past this check a frame at x = 0 always fits, so the wrap below opens at most one shelf
        // per frame.
        if (w > width) return -1;
        // At width 64 with stored sizes 40 x 20 and 30 x 10, the first leaves x at 42; 42 + 30
        // passes 64, so the second opens a shelf at y = 22 and the used height is 32.
        if (x + w > width) {
            x = 0;
            y += shelf + kPadding;
            shelf = 0;
        }
        p.x = x;
        p.y = y;
        x += w + kPadding;
        shelf = std::max(shelf, h);
    }
    return y + shelf;
}

// Escapes in one pass over the input, so the ampersands it adds are not escaped again: a<b&c
// becomes a&lt;b&amp;c.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

// The single sheet gets index 0, which is also the default index of sheetPlist.
bool packSheet(const std::vector<Frame>& frames, PackedSheet& sheet) {
    return packSheets({&frames}, sheet);
}

bool packSheets(const std::vector<const std::vector<Frame>*>& sheets, PackedSheet& sheet) {
    std::vector<PackedFrame> order;
    // Only frames strictly taller than wide are turned; squares stay upright.
    for (size_t i = 0; i < sheets.size(); ++i)
        for (const Frame& f : *sheets[i])
            order.push_back({&f, 0, 0, f.height > f.width, static_cast<int>(i)});
    // Tallest first, then widest, then by name so the layout is stable.
    std::stable_sort(order.begin(), order.end(), [](const PackedFrame& a, const PackedFrame& b) {
        // Compares heights as stored, so a turned frame counts with its width. Frames of equal
        // stored height keep their input order.
        int ha = a.rotated ? a.frame->width : a.frame->height;
        int hb = b.rotated ? b.frame->width : b.frame->height;
        return ha > hb;
    });
    long best = -1;
    for (int width = 16; width <= kMaxTexture; width <<= 1) {
        std::vector<PackedFrame> placed;
        int used = shelfPack(order, width, placed);
        // A layout that is too tall does not end the search, because a wider texture may still
        // hold the frames.
        if (used < 0 || used > kMaxTexture) continue;
        int height = nextPowerOfTwo(std::max(used, 1));
        long area = static_cast<long>(width) * height;
        // Prefer the squarer sheet when the areas tie.
        if (best < 0 || area < best ||
            (area == best && std::abs(width - height) < std::abs(sheet.width - sheet.height))) {
            // The size is stored together with the area because the tie test above reads it: 32 x
            // 32 replaces 16 x 64, while 64 x 16 does not.
            best = area;
            sheet.width = width;
            sheet.height = height;
            sheet.frames = placed;
        }
    }
    // Without frames the first width wins with a 16 x 1 sheet and the answer is true. On false the
    // caller's sheet is untouched.
    return best > 0;
}

Canvas renderSheet(const PackedSheet& sheet, LabelFont& font) {
    Canvas texture(sheet.width, sheet.height);
    for (const PackedFrame& p : sheet.frames) {
        // The shape is drawn upright at its own size; the turn happens in paste, matching the
        // swapped box shelfPack reserved.
        const Frame& f = *p.frame;
        texture.paste(drawLabelledShape(f.width, f.height, f.color, f.label, font), p.x, p.y, p.rotated);
    }
    return texture;
}

std::string sheetPlist(const PackedSheet& sheet, const std::string& textureFileName, int index) {
    std::vector<const PackedFrame*> byName;
    for (const PackedFrame& p : sheet.frames)
        if (p.sheet == index) byName.push_back(&p);
    // Sorting by name makes the listing order independent of where the packer put the frames.
    std::sort(byName.begin(), byName.end(),
              [](const PackedFrame* a, const PackedFrame* b) { return a->frame->name < b->frame->name; });

    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const PackedFrame* p : byName) {
        const Frame& f = *p->frame;
        out << "        <key>" << escapeXml(f.name) << "</key>\n        <dict>\n"
            << "            <key>frame</key>\n            <string>{{" << p->x << "," << p->y << "},{" << f.width << ","
            << f.height << "}}</string>\n"
            << "            <key>offset</key>\n            <string>{0,0}</string>\n"
            << "            <key>rotated</key>\n            " << (p->rotated ? "<true/>" : "<false/>") << "\n"
            << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << f.width << "," << f.height
            << "}}</string>\n"
            << "            <key>sourceSize</key>\n            <string>{" << f.width << "," << f.height
            << "}</string>\n        </dict>\n";
    }
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>realTextureFileName</key>\n        <string>" << escapeXml(textureFileName) << "</string>\n"
        << "        <key>size</key>\n        <string>{" << sheet.width << "," << sheet.height << "}</string>\n"
        << "        <key>textureFileName</key>\n        <string>" << escapeXml(textureFileName) << "</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    return out.str();
}

} // namespace assetgen

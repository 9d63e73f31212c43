#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Frame {
    std::string name;
    int width = 0, height = 0;
    Color color;
    std::string label;
};

/// One output of the pack, as one manifest line (a sheet also owns the frame lines after it).
struct Asset {
    enum class Kind { Image, Sheet, Voice, Tone, Font };
    Kind kind = Kind::Image;
    std::string path;   // relative to the asset root
    std::string origin; // "file:line" for messages
    // image
    int width = 0, height = 0;
    Color color;
    std::string label;
    bool labelAtBottom = false; // "@bottom" before the label: small along the bottom edge, clear of children
    // sheet
    std::string texturePath;
    std::vector<Frame> frames;
    // voice
    std::string words;
    // tone
    int hertz = 0, millis = 0;
};

/// Reads every *.txt of the folder, sorted by name. False with a message naming file and line on the first error.
bool readManifests(const std::string& folder, std::vector<Asset>& assets, std::string& error);

/// Parses the text of one manifest; origin names it in messages.
bool parseManifest(const std::string& text, const std::string& origin, std::vector<Asset>& assets, std::string& error);

/// True for a relative path without "." or ".." parts.
bool isSafeRelativePath(const std::string& path);

} // namespace assetgen

/*
 * Reads the manifest files of a folder into one list of assets. readManifests goes through the
 * files in name order and parseManifest through their lines, where the first word decides which
 * fields follow. A sheet line opens a sheet, and the frame lines after it add to that sheet until
 * another asset line or the end of the file. The first error ends the reading with a message,
 * usually naming file and line; assets read before it stay in the list, so callers must drop the
 * list on failure.
 */
#include "Manifest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// Splits off `count` blank-separated fields; `rest` gets the remainder of the line, trimmed.
std::vector<std::string> splitFields(const std::string& line, size_t count, std::string& rest) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (fields.size() < count) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        // A short line gives fewer fields than asked for, so callers check the size before they
        // index.
        if (i == line.size()) break;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        fields.push_back(line.substr(start, i - start));
    }
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
        ++i;
    size_t end = line.size();
    while (end > i && std::isspace(static_cast<unsigned char>(line[end - 1])))
        --end;
    // `rest` may be the same string as `line`, as in parseManifest's calls, so it is assigned only
    // after the last read of `line`.
    rest = line.substr(i, end - i);
    return fields;
}

// Accepts digits only, so a sign, a blank or "12x" fails. At most nine digits keep std::stoi
// within the range of int. `value` is also set when the number is out of range.
bool parseInt(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = std::stoi(text);
    return value >= low && value <= high;
}

// "#ff8000" gives an opaque colour, "#ff800080" the same one with alpha 128.
bool parseColor(const std::string& text, Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // All digits are checked first, because std::stoi would throw on text without a hex digit and
    // stop quietly at a bad second one.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](size_t at) { return static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
    color.r = byte(1);
    color.g = byte(3);
    color.b = byte(5);
    color.a = text.size() == 9 ? byte(7) : 255;
    return true;
}

std::string stemOf(const std::string& path) {
    return fs::path(path).stem().string();
}

std::string lowerExtension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Limit for each side of an image or frame.
constexpr int kMaxSide = 4096;

} // namespace

// Accepts paths such as "ui/menu.png" that stay below the asset root, and refuses "/ui", "ui/",
// "./ui" and "../ui". main also applies it to paths from the state file before it deletes
// anything.
bool isSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == "." || part == ".." || part.empty()) return false;
    // Looked for in the text, because fs::path treats repeated slashes as one separator and the
    // loop above does not see them.
    return path.find("//") == std::string::npos;
}

bool parseManifest(const std::string& text, const std::string& origin, std::vector<Asset>& assets, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Points into `assets`, so it is valid only until the next push_back, which may move the
    // elements.
    Asset* sheet = nullptr; // the sheet that frame lines add to
    auto fail = [&](const std::string& why) {
        error = origin + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // The files are read in binary mode, so lines with Windows ends still carry the carriage
        // return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string rest;
        std::vector<std::string> head = splitFields(line, 1, rest);
        if (head.empty() || head[0][0] == '#') continue;
        const std::string& verb = head[0];
        const std::string where = origin + ":" + std::to_string(number);

        if (verb == "frame") {
            std::vector<std::string> f = splitFields(rest, 4, rest);
            Frame frame;
            if (!sheet) return fail("frame without a sheet line before it");
            if (f.size() < 4) return fail("expected: frame NAME W H COLOR [LABEL]");
            if (!parseInt(f[1], 1, kMaxSide, frame.width) || !parseInt(f[2], 1, kMaxSide, frame.height))
                return fail("bad frame size \"" + f[1] + " " + f[2] + "\"");
            if (!parseColor(f[3], frame.color)) return fail("bad colour \"" + f[3] + "\"");
            // Names need to be unique within one sheet only; two sheets may use the same name.
            for (const Frame& other : sheet->frames)
                if (other.name == f[0]) return fail("frame \"" + f[0] + "\" twice in one sheet");
            frame.name = f[0];
            // Without a label the name's stem is used: "play.png" gives "play".
            frame.label = rest.empty() ? stemOf(f[0]) : rest;
            sheet->frames.push_back(frame);
            continue;
        }

        Asset asset;
        asset.origin = where;
        if (verb == "image") {
            std::vector<std::string> f = splitFields(rest, 4, rest);
            if (f.size() < 4) return fail("expected: image PATH W H COLOR [@bottom] [LABEL]");
            if (!parseInt(f[1], 1, kMaxSide, asset.width) || !parseInt(f[2], 1, kMaxSide, asset.height))
                return fail("bad image size \"" + f[1] + " " + f[2] + "\"");
            if (!parseColor(f[3], asset.color)) return fail("bad colour \"" + f[3] + "\"");
            std::string ext = lowerExtension(f[0]);
            if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") return fail("image must be .png or .jpg: " + f[0]);
            asset.kind = Asset::Kind::Image;
            asset.path = f[0];
            const std::string bottom = "@bottom";
            // The word must stand alone: "@bottom Play" gives the label "Play", "@bottomless" is
            // an ordinary label, and "@bottom" by itself falls back to the stem.
            if (rest.compare(0, bottom.size(), bottom) == 0 &&
                (rest.size() == bottom.size() || rest[bottom.size()] == ' ')) {
                asset.labelAtBottom = true;
                rest = rest.size() > bottom.size() ? rest.substr(bottom.size() + 1) : "";
            }
            asset.label = rest.empty() ? stemOf(f[0]) : rest;
        } else if (verb == "sheet") {
            std::vector<std::string> f = splitFields(rest, 2, rest);
            if (f.size() < 2 || !rest.empty()) return fail("expected: sheet PLIST TEXTURE");
            if (lowerExtension(f[0]) != ".plist") return fail("sheet must be a .plist: " + f[0]);
            if (lowerExtension(f[1]) != ".png") return fail("sheet texture must be a .png: " + f[1]);
            // Tested here because the common check further down covers only `asset.path`.
            if (!isSafeRelativePath(f[1])) return fail("unsafe path \"" + f[1] + "\"");
            asset.kind = Asset::Kind::Sheet;
            asset.path = f[0];
            asset.texturePath = f[1];
        } else if (verb == "voice") {
            std::vector<std::string> f = splitFields(rest, 1, rest);
            // The words are the whole remainder of the line, blanks included, and must not be
            // empty.
            if (f.empty() || rest.empty()) return fail("expected: voice PATH WORDS");
            asset.kind = Asset::Kind::Voice;
            asset.path = f[0];
            asset.words = rest;
        } else if (verb == "tone") {
            std::vector<std::string> f = splitFields(rest, 3, rest);
            if (f.size() < 3 || !rest.empty()) return fail("expected: tone PATH HZ MS");
            if (!parseInt(f[1], 20, 20000, asset.hertz)) return fail("bad frequency \"" + f[1] + "\"");
            if (!parseInt(f[2], 1, 60000, asset.millis)) return fail("bad duration \"" + f[2] + "\"");
            asset.kind = Asset::Kind::Tone;
            asset.path = f[0];
        } else if (verb == "font") {
            std::vector<std::string> f = splitFields(rest, 1, rest);
            if (f.empty() || !rest.empty()) return fail("expected: font PATH");
            if (lowerExtension(f[0]) != ".ttf") return fail("font must be a .ttf: " + f[0]);
            asset.kind = Asset::Kind::Font;
            asset.path = f[0];
        } else {
            return fail("unknown line kind \"" + verb + "\"");
        }
        if (asset.kind == Asset::Kind::Voice || asset.kind == Asset::Kind::Tone) {
            std::string ext = lowerExtension(asset.path);
            if (ext != ".ogg" && ext != ".wav" && ext != ".mp3") return fail("sound must be .ogg, .wav or .mp3");
        }
        if (!isSafeRelativePath(asset.path)) return fail("unsafe path \"" + asset.path + "\"");
        // A new asset line closes the open sheet. This is checked before push_back, while `sheet`
        // is still valid, and the message names the sheet's own line instead of the current one.
        if (sheet && sheet->frames.empty()) {
            error = sheet->origin + ": sheet without frames";
            return false;
        }
        assets.push_back(asset);
        // Taken again after each push_back. Any other kind of asset sets it to null, so a frame
        // line after an image is an error.
        sheet = asset.kind == Asset::Kind::Sheet ? &assets.back() : nullptr;
    }
    // The last sheet of a file has no asset line after it, so it is checked here.
    if (sheet && sheet->frames.empty()) {
        error = sheet->origin + ": sheet without frames";
        return false;
    }
    return true;
}

bool readManifests(const std::string& folder, std::vector<Asset>& assets, std::string& error) {
    std::vector<fs::path> files;
    std::error_code ec;
    // Only files directly in the folder whose extension is exactly ".txt" are read.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    // Directory order is not fixed. Sorting keeps the order of assets the same from run to run,
    // and with it the order of the sheets that share a texture.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty file passes, since inserting nothing
        // marks `text` as failed and not `in`.
        if (!in) {
            error = file.string() + ": cannot read";
            return false;
        }
        // Each call starts without an open sheet, so frames cannot carry on from one file into the
        // next.
        if (!parseManifest(text.str(), file.string(), assets, error)) return false;
    }
    return true;
}

} // namespace assetgen

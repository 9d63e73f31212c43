/*
 * Loads sprite sheets from plist files and keeps their frames in one map, where each entry holds
 * its own reference to a frame. A sheet's frame is stored under an id made of sheet and name, and
 * also under its bare name, which belongs to whichever sheet was loaded last. The list of sheets,
 * in load order with sorted names, lets a bare name fall back to an earlier sheet when its frame
 * is removed. Loading parses and checks the whole sheet before it touches the map, so a rejected
 * sheet leaves the cache as it was.
 */
#include "engine/textures/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistValue.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Numbers of a "{x,y}" or "{{x,y},{w,h}}" text; false unless exactly count finite numbers stand in braces.
bool parseNumbers(const std::string& text, float* out, int count) {
    // Braces only have to balance; how they group the numbers is not checked. "{{2,4},{30,50}}"
    // read with count 4 gives 2, 4, 30, 50.
    int found = 0, depth = 0;
    const char* p = text.c_str();
    while (*p) {
        char c = *p;
        if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            if (--depth < 0) return false;
            ++p;
        } else if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
        } else {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // Testing found against count before the store keeps a text with too many numbers from
            // writing past out. On failure out may already be partly filled.
            if (end == p || !std::isfinite(value) || found == count) return false;
            out[found++] = value;
            p = end;
        }
    }
    return depth == 0 && found == count;
}

// Keeps the slash, so the result can be put straight in front of a file name: "ui/hud.plist" gives
// "ui/" and "hud.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool frameNumbers(const PlistValue& frame, const char* key, float* out, int count, std::string& reason,
                  const std::string& name, bool required = true) {
    const PlistValue* value = frame.find(key);
    if (!value) {
        // A missing optional key leaves out untouched, so the caller must have set its defaults
        // beforehand. A key that is present but malformed is an error either way.
        if (!required) return true;
        reason = "frame \"" + name + "\" has no " + key;
        return false;
    }
    if (!parseNumbers(value->asString(), out, count)) {
        reason = "frame \"" + name + "\" has a bad " + key + " \"" + value->asString() + "\"";
        return false;
    }
    return true;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

std::string SpriteFrameCache::frameId(const std::string& sheet, const std::string& frame) {
    return sheet + "@" + frame;
}

// Works only on the parsed plist and its output arguments, so it cannot disturb the cache. On
// failure frames may hold the entries read so far and must not be used.
bool SpriteFrameCache::parseSheet(const PlistValue& root, std::vector<ParsedFrame>& frames, std::string& textureName,
                                  std::string& reason) {
    frames.clear();
    const PlistValue* dict = root.find("frames");
    if (!dict || !dict->isDict()) {
        reason = "no frames dictionary";
        return false;
    }
    // A sheet without metadata is read as format 0, and textureName then stays as the caller
    // passed it.
    int format = 0;
    if (const PlistValue* metadata = root.find("metadata")) {
        format = metadata->getInt("format", 0);
        textureName = metadata->getString("realTextureFileName", metadata->getString("textureFileName"));
    }
    if (format < 0 || format > 3) {
        reason = "unsupported format " + std::to_string(format);
        return false;
    }
    for (const auto& member : dict->members()) {
        const std::string& name = member.first;
        const PlistValue& entry = member.second;
        if (!entry.isDict()) {
            reason = "frame \"" + name + "\" is not a dictionary";
            return false;
        }
        ParsedFrame frame;
        frame.name = name;
        float rect[4], offset[2] = {0, 0}, size[2] = {0, 0};
        // Format 0 stores each value under its own key; the later formats pack them into brace
        // texts. The rectangle is required in all of them, while offset and original size fall
        // back to zero.
        if (format == 0) {
            static const char* keys[] = {"x", "y", "width", "height"};
            for (int i = 0; i < 4; ++i) {
                const PlistValue* value = entry.find(keys[i]);
                if (!value || value->isDict() || value->isArray()) {
                    reason = "frame \"" + name + "\" has no " + keys[i];
                    return false;
                }
                rect[i] = static_cast<float>(value->asDouble());
            }
            offset[0] = static_cast<float>(entry.getDouble("offsetX"));
            offset[1] = static_cast<float>(entry.getDouble("offsetY"));
            size[0] = static_cast<float>(entry.getDouble("originalWidth"));
            size[1] = static_cast<float>(entry.getDouble("originalHeight"));
        } else if (format == 3) {
            if (!frameNumbers(entry, "textureRect", rect, 4, reason, name) ||
                !frameNumbers(entry, "spriteOffset", offset, 2, reason, name, false) ||
                !frameNumbers(entry, "spriteSourceSize", size, 2, reason, name, false))
                return false;
            frame.rotated = entry.getBool("textureRotated");
            if (const PlistValue* aliases = entry.find("aliases"))
                for (const auto& alias : aliases->items())
                    frame.aliases.push_back(alias.asString());
        } else {
            if (!frameNumbers(entry, "frame", rect, 4, reason, name) ||
                !frameNumbers(entry, "offset", offset, 2, reason, name, false) ||
                !frameNumbers(entry, "sourceSize", size, 2, reason, name, false))
                return false;
            // Only format 2 has its "rotated" key read here; in format 1 the key is ignored.
            frame.rotated = format == 2 && entry.getBool("rotated");
        }
        // Format 0 values do not pass through parseNumbers, so offsets and sizes are tested for
        // being finite here. Offsets may be negative, and a zero original size is let through
        // because SpriteFrame then uses the rectangle's size.
        if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || !std::isfinite(offset[0]) ||
            !std::isfinite(offset[1]) || !std::isfinite(size[0]) || !std::isfinite(size[1]) || size[0] < 0 ||
            size[1] < 0) {
            reason = "frame \"" + name + "\" has an impossible rectangle";
            return false;
        }
        frame.x = rect[0];
        frame.y = rect[1];
        frame.width = rect[2];
        frame.height = rect[3];
        frame.offsetX = offset[0];
        frame.offsetY = offset[1];
        frame.originalWidth = size[0];
        frame.originalHeight = size[1];
        frames.push_back(std::move(frame));
    }
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return loadSheet(plist, nullptr, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return loadSheet(plist, nullptr, &textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        log("SPRITEFRAME: [%s] no texture given", plist.c_str());
        return false;
    }
    return loadSheet(plist, texture, nullptr);
}

// At most one of texture and textureFile is set. With neither, the texture is looked for by the
// name in the sheet's metadata, or failing that by the sheet's own name.
bool SpriteFrameCache::loadSheet(const std::string& plist, Texture2D* texture, const std::string* textureFile) {
    // A sheet whose frames are all still cached is not read again, even if the caller now gives a
    // different texture.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    PlistValue root;
    if (!PlistValue::readFile(plist, root)) {
        log("SPRITEFRAME: [%s] sheet not loaded", plist.c_str());
        return false;
    }
    std::vector<ParsedFrame> parsed;
    std::string textureName, reason;
    if (!parseSheet(root, parsed, textureName, reason)) {
        log("SPRITEFRAME: [%s] sheet not loaded: %s", plist.c_str(), reason.c_str());
        return false;
    }
    if (!texture) {
        std::vector<std::string> candidates;
        if (textureFile) {
            candidates.push_back(*textureFile);
        } else {
            if (textureName.empty()) {
                // "ui/hud.plist" becomes "ui/hud.png" and then "hud.png". The folder is cut off
                // because it is put back when the candidates are built; otherwise the path would
                // read "ui/ui/hud.png".
                size_t dot = plist.find_last_of('.');
                textureName = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
                textureName = textureName.substr(folderOf(textureName).size());
            }
            candidates.push_back(folderOf(plist) + textureName);
            // The second candidate looks beside the file that the lookup really found, which can
            // be in another folder than the name suggests.
            std::string fullPlist = FileUtils::getInstance()->fullPathForFilename(plist);
            candidates.push_back(folderOf(fullPlist) + textureName);
        }
        for (const auto& candidate : candidates) {
            // The first candidate that exists decides the matter: if its texture fails to load,
            // the next one is not tried.
            if (FileUtils::getInstance()->isFileExist(candidate)) {
                texture = TextureCache::getInstance()->addImage(candidate);
                break;
            }
        }
        if (!texture) {
            log("SPRITEFRAME: [%s] sheet not loaded: texture \"%s\" missing", plist.c_str(),
                candidates.empty() ? "" : candidates.front().c_str());
            return false;
        }
    }
    // All frames are checked before the first is stored, so one bad frame cannot leave half a
    // sheet in the cache. A rotated 30x50 frame at x 100 reaches to x 150, because its sides are
    // swapped in the texture.
    for (const auto& frame : parsed) {
        Rect area(frame.x, frame.y, frame.rotated ? frame.height : frame.width,
                  frame.rotated ? frame.width : frame.height);
        if (area.getMaxX() > texture->getPixelsWide() || area.getMaxY() > texture->getPixelsHigh()) {
            log("SPRITEFRAME: [%s] sheet not loaded: frame \"%s\" lies outside the %dx%d texture", plist.c_str(),
                frame.name.c_str(), texture->getPixelsWide(), texture->getPixelsHigh());
            return false;
        }
    }
    std::vector<std::string> names;
    for (const auto& frame : parsed) {
        SpriteFrame* spriteFrame = SpriteFrame::newWithTexture(
            texture, Rect(frame.x, frame.y, frame.width, frame.height), frame.rotated,
            Point(frame.offsetX, frame.offsetY), Size(frame.originalWidth, frame.originalHeight));
        std::vector<std::string> frameNames{frame.name};
        frameNames.insert(frameNames.end(), frame.aliases.begin(), frame.aliases.end());
        // One frame object serves its name and all its aliases, with two entries for each. A frame
        // with one alias therefore ends up with four entries and four references.
        for (const auto& name : frameNames) {
            setEntry(frameId(plist, name), spriteFrame);
            // Takes the bare name over from any earlier sheet, whose frame can still be reached by
            // its id.
            setEntry(name, spriteFrame);
            names.push_back(name);
        }
        // Gives up the reference from creation, leaving the map entries as the cache's only hold
        // on the frame.
        spriteFrame->release();
    }
    // rebindBareName searches these names with a binary search, so they must be sorted. Duplicates
    // arise when an alias repeats another name.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // A sheet that lost frames is loaded again: its record moves to the end, as the sheet loaded last.
    sheets_.erase(std::remove_if(sheets_.begin(), sheets_.end(), [&](const auto& s) { return s.first == plist; }),
                  sheets_.end());
    sheets_.emplace_back(plist, std::move(names));
    return true;
}

// Looks at the ids only, so a bare name taken over by another sheet does not matter. Removing a
// single frame makes its sheet count as not loaded, and the next request reads it again. A sheet
// with no frames counts as loaded once it is recorded.
bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    auto sheet = std::find_if(sheets_.begin(), sheets_.end(), [&](const auto& s) { return s.first == plist; });
    if (sheet == sheets_.end()) return false;
    return std::all_of(sheet->second.begin(), sheet->second.end(),
                       [&](const std::string& name) { return frames_.count(frameId(plist, name)) != 0; });
}

void SpriteFrameCache::setEntry(const std::string& name, SpriteFrame* frame) {
    // A new name starts with a null pointer in its slot, so adding and replacing take the same
    // path.
    SpriteFrame*& slot = frames_[name];
    assignRetained(slot, frame);
}

void SpriteFrameCache::eraseEntry(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* frame = it->second;
    // The entry goes before the reference does, so the map never holds a pointer to a frame that
    // has been destroyed.
    frames_.erase(it);
    frame->release();
}

// A frame added this way belongs to no sheet record, so it is not restored if a sheet later takes
// over its name.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    setEntry(name, frame);
}

// The pointer is borrowed: a caller that keeps it beyond the life of the cache entry must retain
// it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

// Points the bare name at the frame of that name in the sheet loaded last, or drops it.
void SpriteFrameCache::rebindBareName(const std::string& frameName) {
    // Goes from the newest sheet to the oldest. A sheet may list a name whose frame has since been
    // removed, in which case the search goes on to the next one. With no match the map is left as
    // it is.
    for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
        if (!std::binary_search(sheet->second.begin(), sheet->second.end(), frameName)) continue;
        if (SpriteFrame* frame = getSpriteFrameByName(frameId(sheet->first, frameName))) {
            setEntry(frameName, frame);
            return;
        }
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = std::find_if(sheets_.begin(), sheets_.end(), [&](const auto& s) { return s.first == plist; });
    if (sheet == sheets_.end()) return;
    // The names are moved out and the record erased first, so that rebindBareName cannot pick the
    // sheet being removed.
    std::vector<std::string> names = std::move(sheet->second);
    sheets_.erase(sheet);
    for (const auto& name : names) {
        std::string id = frameId(plist, name);
        SpriteFrame* frame = getSpriteFrameByName(id);
        // The bare name is touched only if it still points to this sheet's frame. With "star" in
        // a.plist and then in b.plist, removing b hands "star" back to a's frame, while removing a
        // leaves b's in place. The id is erased last, so its reference keeps the frame alive
        // through the comparison and the rebinding.
        if (frame && getSpriteFrameByName(name) == frame) {
            eraseEntry(name);
            rebindBareName(name);
        }
        eraseEntry(id);
    }
}

// Removes the frame under every name it has, aliases and ids included, whichever of them was
// given. The sheet records stay, so its sheet will be loaded again on request.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    SpriteFrame* frame = getSpriteFrameByName(name);
    if (!frame) return;
    // The keys are collected first because erasing inside the loop over the map would invalidate
    // its iterator.
    std::vector<std::string> keys;
    for (const auto& entry : frames_)
        if (entry.second == frame) keys.push_back(entry.first);
    // Holds the frame until the final release, as the erasures below may drop the last reference
    // of the cache.
    frame->retain();
    for (const auto& key : keys)
        eraseEntry(key);
    // A bare name that lost its frame may fall back to another sheet's frame of that name.
    for (const auto& key : keys) {
        if (!frames_.count(key) && key.find('@') == std::string::npos) rebindBareName(key);
        // The map is asked again because the line above may just have restored the key. For an
        // erased id such as "b.plist@star", the part after the sheet name is the bare name to look
        // up.
        if (!frames_.count(key)) {
            size_t at = key.rfind('@');
            if (at != std::string::npos) rebindBareName(key.substr(at + 1));
        }
    }
    frame->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A frame held only by the cache has one reference per name it is known by.
    std::map<SpriteFrame*, unsigned> held;
    for (const auto& entry : frames_)
        ++held[entry.second];
    // Collected before anything is erased, since each erasure lowers a reference count and would
    // upset the comparison with the counts in held. A frame with four entries and four references
    // goes entirely; with a fifth reference held elsewhere it keeps them all.
    std::vector<std::string> unused;
    for (const auto& entry : frames_)
        if (entry.second->getReferenceCount() == held[entry.second]) unused.push_back(entry.first);
    for (const auto& key : unused)
        eraseEntry(key);
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map is emptied before any frame is released, so code run by a frame's destruction sees
    // an empty cache. The clear is needed because a moved-from map has no guaranteed content.
    auto frames = std::move(frames_);
    frames_.clear();
    sheets_.clear();
    for (auto& entry : frames)
        entry.second->release();
}

// The names come back sorted, aliases included, and may contain frames that were removed one by
// one since the sheet was loaded. An unknown sheet gives an empty list.
std::vector<std::string> SpriteFrameCache::getFrameNames(const std::string& plist) const {
    for (const auto& sheet : sheets_)
        if (sheet.first == plist) return sheet.second;
    return {};
}

} // namespace engine

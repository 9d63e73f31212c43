#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class PlistValue;
class SpriteFrame;
class Texture2D;

/// Sprite frames by id. A sheet's frame is known as "<sheet path>@<frame name>" and under its bare name; the
/// bare name belongs to the sheet loaded last that has it. The cache retains each frame it keeps.
/// Engine thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    ~SpriteFrameCache();

    /// "<sheet>@<frame>".
    static std::string frameId(const std::string& sheet, const std::string& frame);

    /// Loads a plist sheet and its texture (the metadata's name, else the plist's name with ".png"), found next
    /// to the plist. A sheet already loaded answers true at once. A missing, malformed or truncated plist, or a
    /// missing texture, logs one line and loads nothing.
    bool addSpriteFramesWithFile(const std::string& plist);
    /// The same with the texture named by the caller (found through the file lookup as it is).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    /// The same with a texture the caller already has (retained by the frames).
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    /// True while every frame of the sheet is still cached; a sheet that lost frames loads again in full.
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    /// Stores the frame under the name; retains it, releasing a frame the name held before.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// Borrowed: valid while the cache or another owner keeps it; null when no frame has that id.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    /// Drops every frame of the sheet, under both of its names.
    void removeSpriteFramesFromFile(const std::string& plist);
    /// Drops the frame the name stands for, under every name it is known by.
    void removeSpriteFrameByName(const std::string& name);
    /// Drops frames that no one but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    /// Frame names of a loaded sheet in name order; empty for a sheet not loaded.
    std::vector<std::string> getFrameNames(const std::string& plist) const;
    size_t getSpriteFrameCount() const { return frames_.size(); }

    /// Reads the frames of a parsed sheet; false (with reason) when any part is malformed.
    struct ParsedFrame {
        std::string name;
        float x = 0, y = 0, width = 0, height = 0;
        bool rotated = false;
        float offsetX = 0, offsetY = 0, originalWidth = 0, originalHeight = 0;
        std::vector<std::string> aliases;
    };
    static bool parseSheet(const PlistValue& root, std::vector<ParsedFrame>& frames, std::string& textureName,
                           std::string& reason);

private:
    bool loadSheet(const std::string& plist, Texture2D* texture, const std::string* textureFile);
    void setEntry(const std::string& name, SpriteFrame* frame);
    void eraseEntry(const std::string& name);
    void rebindBareName(const std::string& frameName);

    std::map<std::string, SpriteFrame*> frames_;
    /// Loaded sheets in load order, with their frame names.
    std::vector<std::pair<std::string, std::vector<std::string>>> sheets_;
};

} // namespace engine

#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
class Texture2D;
} // namespace engine

namespace lorimat {

/// Separates a sheet path from a frame name in a frame id: "DeIncreaseScene/balloon.plist@balloon_1.png".
constexpr const char* PLIST_SEPARATOR = "@";

/// Registry of loaded images and plist sheets. Each entry has a load count (screens' preloads) and a use count
/// (framework sprites showing it); it leaves the engine's caches once both are spent. Engine thread only.
class LMTexture {
public:
    static LMTexture* getInstance();
    virtual ~LMTexture();

    void init();
    /// Unloads everything.
    void destroy();

    /// Loads an image or a ".plist" sheet and counts one load; a name listed again before the next scene
    /// switch is not counted twice. releaseAtExit: the count drops at the next releaseAtSceneExit.
    /// False (logged by the engine) when it cannot be loaded.
    static bool load(const std::string& name, bool releaseAtExit);
    /// One load less, or all of them when forced; the entry goes when no load and no sprite is left.
    static void unload(const std::string& name, bool force);
    /// Every count of 1 of an entry loaded for release becomes 0; starts a new screen for the double-load rule.
    static void releaseAtSceneExit();
    /// Unloads every entry whose load count is 0 or less and that no sprite uses.
    static void unloadUnused();

    /// Sprites: one use of the image or sheet of the frame id, loading it on demand. False when it cannot load.
    static bool retainFrameSource(const std::string& id);
    static void releaseFrameSource(const std::string& id);

    /// The frame of an id ("<sheet>@<frame>" or an image path). Borrowed: the engine's frame cache holds it.
    /// Null when missing; a missing sheet frame force-unloads its sheet first.
    static engine::SpriteFrame* getAnimFrame(const std::string& id);
    /// The frame of an id without side effects: a sheet frame, a frame cached under that name, or the whole
    /// cached texture of an image path. Borrowed; null when none.
    static engine::SpriteFrame* findFrame(const std::string& id);
    /// The sheet path of a frame id, or the id itself for an image path.
    static std::string getNameFromID(const std::string& id);
    /// The frame name after the separator, or "" for an image path.
    static std::string getFrameNameFromID(const std::string& id);

    /// Decodes images (PNG or JPEG) from a zip archive and registers each under its name with one load.
    /// Answers how many were registered.
    static int loadFromZip(const std::string& zipPath, const std::vector<std::string>& imageNames);
    /// Whether the file holds a complete image that can be decoded.
    static bool isImageVaild(const std::string& path);

    static bool isLoaded(const std::string& name);
    static int getLoadCount(const std::string& name);
    static int getUseCount(const std::string& name);

private:
    struct Entry {
        int loads = 0;
        int uses = 0;
        bool releaseAtExit = false;
        bool fromZip = false;
        unsigned long screen = 0;
    };
    LMTexture() = default;
    bool loadIntoEngine(const std::string& name) const;
    void removeFromEngine(const std::string& name);
    void dropIfUnused(const std::string& name);

    std::map<std::string, Entry> entries_;
    unsigned long screen_ = 1;
};

} // namespace lorimat

#pragma once

#include "framework/resource/LMAnimateData.h"

#include <map>
#include <string>

namespace engine {
class Animate;
}

namespace lorimat {

/// Registry of named frame animations read from animation files. Engine thread only.
class LMAnimate {
public:
    static LMAnimate* getInstance();
    virtual ~LMAnimate();

    /// Adds every animation of the file; an existing name is replaced. Nothing when the file cannot be read.
    void load(const std::string& file);
    /// Removes the animations the file names.
    void unload(const std::string& file);
    /// Stores a copy; an existing entry of that name is removed first (its reloaded sheets given up).
    void addAnimate(const std::string& name, const LMAnimateData& data);
    void removeAnimate(const std::string& name);
    bool hasAnimate(const std::string& name) const;
    /// The stored entry, or null. Borrowed: valid until the entry is replaced or removed.
    const LMAnimateData* getAnimateData(const std::string& name) const;

    /// A new autoreleased action of the named animation (one pass); null when the name is unknown or no frame
    /// can be found. Sheets loaded on demand are recorded in the stored entry.
    engine::Animate* getAnimate(const std::string& name);
    /// The same for the data, recording on-demand sheets in data.reloadPlist. The action holds its frames and
    /// their textures itself, so the sheets can be given up right after (dynamicUnLoad).
    engine::Animate* getAnimate(LMAnimateData& data);
    /// Gives up the sheets that getAnimate loaded on demand for the entry.
    void dynamicUnLoad(const std::string& name);
    void dynamicUnLoad(LMAnimateData& data);

private:
    LMAnimate() = default;

    std::map<std::string, LMAnimateData> animates_;
};

} // namespace lorimat

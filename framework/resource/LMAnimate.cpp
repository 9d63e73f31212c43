/*
 * Keeps named frame animations read from XML files and builds engine actions from them on request.
 * load parses a file and stores its entries; getAnimate looks up the frames and, where one is
 * missing, loads its sheet and notes that in the entry's reloadPlist. dynamicUnLoad gives those
 * sheets back, and removing or replacing an entry does so too. That set is what keeps retains and
 * releases in balance.
 */
#include "framework/resource/LMAnimate.h"

#include "engine/base/Log.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Animation.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMTexture.h"

#include <tinyxml2.h>

#include <functional>
#include <memory>
#include <vector>

namespace lorimat {

namespace {

// Calls visit(name, anim element) for the first "anim" child of the root and every later sibling element.
// False when the file cannot be read or parsed.
bool forEachAnim(const std::string& file,
                 const std::function<void(const std::string&, const tinyxml2::XMLElement*)>& visit) {
    // getFileData hands over an array made with new[], hence the unique_ptr of array type.
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(LMLocalize::getFileData(LMLocalize::getLocalFile(file), &size));
    if (!data) return false;
    // Whitespace condensed as by the files' original reader: a frame id may stand on a line of its own.
    tinyxml2::XMLDocument document(true, tinyxml2::COLLAPSE_WHITESPACE);
    if (document.Parse(reinterpret_cast<const char*>(data.get()), size) != tinyxml2::XML_SUCCESS) {
        engine::log("ANIMATE: [%s] is not valid XML: %s", file.c_str(), document.ErrorStr());
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return false;
    for (const auto* anim = root->FirstChildElement("anim"); anim; anim = anim->NextSiblingElement()) {
        const char* name = anim->Attribute("name");
        if (!name) {
            engine::log("ANIMATE: [%s] an animation has no name", file.c_str());
            continue;
        }
        // The element belongs to the local document, so visit has to copy whatever it wants to
        // keep.
        visit(name, anim);
    }
    return true;
}

} // namespace

LMAnimate* LMAnimate::getInstance() {
    static LMAnimate instance;
    return &instance;
}

LMAnimate::~LMAnimate() = default;

void LMAnimate::load(const std::string& file) {
    forEachAnim(file, [this](const std::string& name, const tinyxml2::XMLElement* anim) {
        // An animation without frames returns before addAnimate, so an existing entry of the same
        // name survives.
        const auto* frames = anim->FirstChildElement("frames");
        if (!frames) return;
        LMAnimateData data;
        for (const auto* frame = frames->FirstChildElement("frame"); frame; frame = frame->NextSiblingElement()) {
            // GetText is null for an element without text; such frames are left out.
            const char* id = frame->GetText();
            if (id && *id) data.frames.emplace_back(id);
        }
        if (data.frames.empty()) return;
        // Without "num" every listed frame is used; without "delay" the default applies.
        int num = 0;
        // num is stored as read, even if negative or larger than the list; usableFrames limits it
        // later.
        data.num = frames->QueryIntAttribute("num", &num) == tinyxml2::XML_SUCCESS
                       ? num
                       : static_cast<int>(data.frames.size());
        double delay = 0;
        // A negative delay is ignored like a missing one, leaving 0.1 seconds; zero is accepted.
        if (frames->QueryDoubleAttribute("delay", &delay) == tinyxml2::XML_SUCCESS && delay >= 0)
            data.delay = static_cast<float>(delay);
        addAnimate(name, data);
    });
}

void LMAnimate::unload(const std::string& file) {
    // Parses the file again to learn the names, so nothing is removed if it can no longer be read.
    // Removal goes by name alone, whichever file the entry came from.
    forEachAnim(file, [this](const std::string& name, const tinyxml2::XMLElement*) { removeAnimate(name); });
}

void LMAnimate::addAnimate(const std::string& name, const LMAnimateData& data) {
    LMAnimateData copy = data; // data may be the entry that is about to go
    // Must come before the assignment, which would overwrite the old reloadPlist and lose track of
    // the sheets still held.
    removeAnimate(name);
    animates_[name] = std::move(copy);
}

void LMAnimate::removeAnimate(const std::string& name) {
    auto it = animates_.find(name);
    if (it == animates_.end()) return;
    // Has to precede the erase, because the record of sheets to release disappears with the entry.
    dynamicUnLoad(it->second);
    animates_.erase(it);
}

bool LMAnimate::hasAnimate(const std::string& name) const {
    return animates_.count(name) != 0;
}

const LMAnimateData* LMAnimate::getAnimateData(const std::string& name) const {
    auto it = animates_.find(name);
    return it == animates_.end() ? nullptr : &it->second;
}

engine::Animate* LMAnimate::getAnimate(const std::string& name) {
    auto it = animates_.find(name);
    if (it == animates_.end()) return nullptr;
    // Passes the stored entry by reference, so sheets loaded now are recorded where dynamicUnLoad
    // finds them.
    return getAnimate(it->second);
}

engine::Animate* LMAnimate::getAnimate(LMAnimateData& data) {
    std::vector<engine::SpriteFrame*> frames;
    const int count = data.usableFrames();
    for (int i = 0; i < count; ++i) {
        const std::string& id = data.frames[static_cast<size_t>(i)];
        engine::SpriteFrame* frame = LMTexture::getAnimFrame(id);
        if (!frame) {
            // Load the sheet with a use of our own, so no other holder's count is touched; given up in
            // dynamicUnLoad.
            std::string sheet = LMTexture::getNameFromID(id);
            // The set allows one retain per sheet however many frames come from it, and a sheet is
            // recorded only once the retain succeeded.
            if (!data.reloadPlist.count(sheet) && LMTexture::retainFrameSource(id)) data.reloadPlist.insert(sheet);
            frame = LMTexture::getAnimFrame(id);
        }
        if (frame)
            frames.push_back(frame);
        else
            engine::log("ANIMATE: frame \"%s\" not found, skipped", id.c_str());
    }
    // Missing frames merely shorten the animation; only when none is found is there no action.
    if (frames.empty()) return nullptr;
    return engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, data.delay));
}

void LMAnimate::dynamicUnLoad(const std::string& name) {
    auto it = animates_.find(name);
    if (it != animates_.end()) dynamicUnLoad(it->second);
}

void LMAnimate::dynamicUnLoad(LMAnimateData& data) {
    for (const std::string& sheet : data.reloadPlist)
        LMTexture::releaseFrameSource(sheet);
    // Makes a repeated call harmless: each recorded sheet is released once.
    data.reloadPlist.clear();
}

} // namespace lorimat

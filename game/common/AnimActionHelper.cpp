/*
 * Loads a sprite sheet into the frame cache, then collects numbered frames from it into one
 * animation. A missing frame shortens the animation and does not stop it.
 */
#include "game/common/AnimActionHelper.h"

#include "engine/base/Log.h"
#include "engine/nodes/Animation.h"
#include "engine/textures/SpriteFrameCache.h"

namespace {
// Longer names are no frame of any sheet.
constexpr size_t kMaxFrameName = 999;
} // namespace

std::string AnimActionHelper::frameName(const std::string& pattern, int number) {
    // The pattern is data, never a printf format: only its first "%d" is replaced.
    std::string name = pattern;
    size_t at = name.find("%d");
    // The number is inserted without padding, and later markers stay: "a%d_%d" with 3 gives
    // "a3_%d".
    if (at != std::string::npos) name.replace(at, 2, std::to_string(number));
    return name;
}

engine::Animation* AnimActionHelper::createAnim(const std::string& plist, const std::string& pattern, int count,
                                                float delay) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(plist);
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(delay);
    // The count is an exclusive end: a count of 4 asks for frames 1, 2 and 3.
    for (int i = 1; i < count; ++i) {
        const std::string name = frameName(pattern, i);
        // An overlong name skips the lookup and takes the same path as a frame that was not found.
        engine::SpriteFrame* frame = name.size() > kMaxFrameName
                                         ? nullptr
                                         : cache->getSpriteFrameByName(engine::SpriteFrameCache::frameId(plist, name));
        if (!frame) {
            engine::log("ANIMATION: [%s] frame \"%s\" not found", plist.c_str(), name.c_str());
            continue;
        }
        animation->addSpriteFrame(frame);
    }
    return animation;
}

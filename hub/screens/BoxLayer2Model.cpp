#include "hub/screens/BoxLayer2Model.h"

#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "hub/launch/BoxUtil.h"
#include "hub/screens/BoxLayer2Controller.h"
#include "hub/screens/BoxStartAnimateModel.h"

#include "engine/base/Log.h"

LM_CLASS_DEFINE(BoxLayer2Model, lorimat::LMModel)

const std::vector<std::string>& BoxLayer2Model::sounds() {
    static const std::vector<std::string> names{"box_music/raw/start_1", "box_music/raw/start_2"};
    return names;
}

std::vector<std::string> BoxLayer2Model::loadArchive(const std::string& path) {
    if (path.empty() || !lorimat::LMFileUtil::isExist(path)) return {};
    std::vector<std::string> names;
    for (int n = 1; n <= kMaxFrames; ++n)
        names.push_back("frame_" + std::to_string(n) + ".png");
    lorimat::LMTexture::loadFromZip(path, names);
    std::vector<std::string> loaded;
    // The frames run from frame_1 on, up to the first one the archive lacks.
    for (const std::string& name : names) {
        if (!lorimat::LMTexture::isLoaded(name)) break;
        loaded.push_back(name);
    }
    for (size_t i = loaded.size(); i < names.size(); ++i)
        if (lorimat::LMTexture::isLoaded(names[i])) lorimat::LMTexture::unload(names[i], true);
    if (loaded.empty()) engine::log("BoxLayer2Model: [%s] holds no start frames", path.c_str());
    return loaded;
}

void BoxLayer2Model::build(BoxLayer2Controller* controller) {
    lorimat::LMView* view = controller ? controller->getView() : nullptr;
    if (!view) return;
    (new BoxStartAnimateModel)->checkStartAnimate();

    const engine::Point center = lorimat::LMValue::getPoint("center");
    std::vector<std::string> frames = loadArchive(lorimat::LMSharePre::getString(BoxStartAnimateModel::archiveKey()));
    controller->setArchiveFrames(frames);
    if (!frames.empty()) {
        auto* sprite = new lorimat::LMSprite(frames.front(), center, kAnimationTag);
        view->addChild(sprite);
        sprite->playAnimate(kArchiveSeconds, frames, 1, true);
    } else if (lorimat::LMSprite* sprite = lorimat::LMSprite::create("box/start/start.plist@start_1.png", center)) {
        sprite->setTag(kAnimationTag);
        view->addChild(sprite);
        sprite->playAnimate("box_start", 1, true);
    }
    const char* times[] = {"box.layer2.sound1", "box.layer2.sound2"};
    for (size_t i = 0; i < sounds().size(); ++i)
        lorimat::LMSound::getInstance()->playEffect(sounds()[i], lorimat::LMValue::getFloat(times[i]));
}

#include "framework/Util/LMEngineUtil.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/render/RenderTexture.h"
#include "engine/textures/Image.h"
#include "framework/Util/LMFileUtil.h"

namespace lorimat {

bool LMEngineUtil::makeScreenShot(const engine::Rect& rect, const engine::Array* nodes, const std::string& path) {
    engine::RenderTexture* canvas = engine::RenderTexture::create(rect.size.width, rect.size.height);
    if (!canvas) return false;
    canvas->begin();
    if (nodes) {
        for (engine::Ref* object : *nodes) {
            auto* node = dynamic_cast<engine::Node*>(object);
            if (!node) continue;
            const engine::Point saved = node->getPosition();
            node->setPosition(saved - rect.origin);
            canvas->drawNode(node);
            node->setPosition(saved);
        }
    }
    canvas->end();
    canvas->cleanup();
    engine::Image* image = canvas->newImage();
    if (!image) {
        engine::log("SCREENSHOT: [%s] the picture cannot be read", path.c_str());
        return false;
    }
    LMFileUtil::mkdirOfFile(path);
    bool saved = image->saveToFile(path);
    image->release();
    return saved;
}

bool LMEngineUtil::makeScreenShot(engine::Node* node, const std::string& path) {
    if (!node) {
        engine::log("SCREENSHOT: [%s] no node", path.c_str());
        return false;
    }
    engine::Array* nodes = engine::Array::create();
    nodes->addObject(node);
    return makeScreenShot(node->boundingBox(), nodes, path);
}

bool LMEngineUtil::makeScreenShot(const engine::Array* nodes, const std::string& path) {
    auto* first = nodes && !nodes->empty() ? dynamic_cast<engine::Node*>(nodes->objectAtIndex(0)) : nullptr;
    if (!first) {
        engine::log("SCREENSHOT: [%s] no node", path.c_str());
        return false;
    }
    return makeScreenShot(first->boundingBox(), nodes, path);
}

} // namespace lorimat

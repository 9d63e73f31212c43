/*
 * Gives a self-autoreleasing node short ways to the current view, to proxies by name and to a
 * background thread, by passing each request on to the director, the data center or a new
 * LMThread.
 */
#include "framework/core/LMBaseModel.h"

#include "framework/Util/LMThread.h"
#include "framework/core/LMDataCenter.h"
#include "framework/core/LMDirector.h"

namespace lorimat {

LM_CLASS_DEFINE(LMBaseModel, LMObject)

LMBaseModel::LMBaseModel() {
    autorelease();
}

LMView* LMBaseModel::getView() const {
    return LMDirector::getInstance()->getView();
}

LMProxy* LMBaseModel::getProxy(const std::string& name) {
    return LMDataCenter::getInstance()->retrieveProxy(name);
}

int LMBaseModel::createThread(const engine::ObjectSelector& run, const engine::ObjectSelector& callback) {
    // start() hands the new object's reference to the thread.
    return (new LMThread(run, callback))->start();
}

} // namespace lorimat

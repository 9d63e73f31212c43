#include "hub/screens/BoxStartAnimateModel.h"

#include "engine/base/Log.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMNetUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMValue.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxClock.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxDownload.h"
#include "hub/net/BoxJobs.h"
#include "hub/net/BoxServerText.h"

LM_CLASS_DEFINE(BoxStartAnimateModel, lorimat::LMModel)

namespace {
const char* const kLastCheckKey = "start_animate_lastUpdateTime";
}

std::string BoxStartAnimateModel::archiveKey() {
    return "start_animate_" + BoxUtil::getLang4Box();
}

void BoxStartAnimateModel::checkStartAnimate() {
    int last = lorimat::LMSharePre::getInt(kLastCheckKey);
    int now = BoxClock::now();
    if (last != 0 && static_cast<long>(last) + BoxConst::CHECK_START_ANIMATE_INTEVAL >= now) return;
    lorimat::LMSharePre::setInt(kLastCheckKey, now);

    const std::string lang = BoxUtil::getLang4Box();
    Job job;
    job.request = BoxConst::getHOST() +
                  "checkstartanimate.php?app_key=" + BoxServerText::urlEncode(lorimat::LMLocalize::PackageName) +
                  "&ad_lang=" + BoxServerText::urlEncode(lang) +
                  "&size=" + std::to_string(lorimat::LMValue::getInt("BaseWidth")) + "_" +
                  std::to_string(lorimat::LMValue::getInt("BaseHeight"));
    job.hostPre = BoxConst::getHOST_PRE();
    job.folder = BoxConst::getSDCARD_IMG_PATH();
    job.key = archiveKey();
    BoxJobs::begin();
    auto body = [job](engine::Ref*) {
        handleStartAnimate(job);
        BoxJobs::end();
    };
    if (createThread(engine::ObjectSelector(body, "BoxStartAnimate")) != 0) BoxJobs::end();
}

void BoxStartAnimateModel::handleStartAnimate(const Job& job) {
    std::string name = lorimat::LMNetUtil::sendGetRequest(job.request);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' '))
        name.pop_back();
    if (name.empty()) return;
    const std::string file = BoxServerText::pathInside(job.folder, name);
    if (file.empty()) {
        engine::log("BoxStartAnimateModel: ignored archive name \"%s\"", name.c_str());
        return;
    }
    if (!lorimat::LMFileUtil::isExist(file)) {
        lorimat::LMFileUtil::mkdirOfFile(file);
        if (!BoxDownload::fetch(job.hostPre + name, file)) return;
    }
    lorimat::LMSharePre::setString(job.key, file);
}

/*
 * Decides whether the advertisement picture stored for the current language can be shown, and
 * fetches it again off the calling thread. Both methods take the path from
 * BoxLayer3_CarAd::imageFile, so the file that check tests is the one reDownload writes. BoxJobs
 * brackets the worker's run from before its start to its last step.
 */
#include "hub/widgets/BoxAdImage.h"

#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/Util/LMThread.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxDownload.h"
#include "hub/net/BoxJobs.h"
#include "hub/widgets/BoxLayer3_CarAd.h"

#include "engine/base/Log.h"

BoxAdImage::State BoxAdImage::check(const std::string& keyPrefix, std::string& file) {
    file = BoxLayer3_CarAd::imageFile(keyPrefix);
    if (file.empty()) return State::None;
    if (!lorimat::LMFileUtil::isExist(file)) return State::Missing;
    if (lorimat::LMTexture::isImageVaild(file)) return State::Valid;
    lorimat::LMFileUtil::rm(file);
    return State::Missing;
}

bool BoxAdImage::reDownload(const std::string& keyPrefix, const std::string& doneKey) {
    const std::string name = lorimat::LMSharePre::getString(keyPrefix + BoxUtil::getLang4Box());
    const std::string file = BoxLayer3_CarAd::imageFile(keyPrefix);
    if (name.empty() || file.empty()) return false;
    const std::string size = std::to_string(lorimat::LMValue::getInt("BaseWidth")) + "_" +
                             std::to_string(lorimat::LMValue::getInt("BaseHeight"));
    // With a base size of 800 by 480, "car_ad/x.png" is requested as "car_ad/800_480/x.png", while
    // the local file keeps the plain stored name.
    const std::string url = BoxConst::getHOST_PRE() + lorimat::LMStringUtil::replace(name, "car_ad", "car_ad/" + size);
    auto body = [url, file, name, doneKey](engine::Ref*) {
        if (BoxDownload::fetch(url, file) && !doneKey.empty()) lorimat::LMSharePre::setString(doneKey, name);
        BoxJobs::end();
    };
    // Counted before the start, since a quick worker could otherwise reach end() first. If the
    // start fails the body never runs, so end() is called here instead.
    BoxJobs::begin();
    auto* thread = new lorimat::LMThread(engine::ObjectSelector(body, "BoxAdImage"), engine::ObjectSelector());
    if (thread->start() != 0) {
        BoxJobs::end();
        return false;
    }
    return true;
}

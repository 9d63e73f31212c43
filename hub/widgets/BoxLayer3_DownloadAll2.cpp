/*
 * Answers a tap with sound and restored look, then starts the market search with the same keyword
 * as the pop-up's download-all button.
 */
#include "hub/widgets/BoxLayer3_DownloadAll2.h"

#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMValue.h"
#include "hub/net/BoxConst.h"

BoxLayer3_DownloadAll2::BoxLayer3_DownloadAll2()
    : BoxTouchSprite("box/download_all2.png", lorimat::LMValue::getPoint("box.layer3.downloadall2")) {}

void BoxLayer3_DownloadAll2::touchEnded(const engine::Point&) {
    click();
    restore();
    lorimat::LMSystemUtil::launchMarketDownloadAll(BoxConst::SEARCH_KEYWORD);
}

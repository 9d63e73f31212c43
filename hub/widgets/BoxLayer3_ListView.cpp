/*
 * Feeds one category's cached app list to a horizontal list view and reacts to taps on its cells.
 * Count, cell content and clicks read the same cached list by type and index, with recordAt
 * absorbing a list that is absent or has shrunk. Logos come from the SD card, else from the app's
 * resources, else from a default picture, and a broken file on the card is replaced in the
 * background.
 */
#include "hub/widgets/BoxLayer3_ListView.h"

#include "engine/director/Director.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMThread.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMCellView.h"
#include "framework/widget/LMLabel.h"
#include "hub/db/BoxDBModel.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxJobs.h"
#include "hub/net/BoxServerText.h"
#include "hub/widgets/BoxLayer3_AppInfo.h"

namespace {

// Returns a copy, or an empty record for a missing list or an index outside 0..size - 1, so
// callers need no bounds check of their own.
BoxAppRecord recordAt(int type, int index) {
    BoxAppList* list = BoxDBModel::getAppListCached(type);
    if (!list || index < 0 || index >= list->size()) return {};
    return list->get(index);
}

std::string field(const BoxAppRecord& record, const char* key) {
    auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

// The names are captured by value because the worker may outlive the caller's strings. begin()
// precedes the start so that the worker's end() can't come first, and a failed start is balanced
// at once.
void fetchLogos(const std::string& logo, const std::string& darkLogo) {
    BoxJobs::begin();
    auto body = [logo, darkLogo](engine::Ref*) {
        BoxDBModel::downloadIcon(logo, darkLogo);
        BoxJobs::end();
    };
    auto* thread = new lorimat::LMThread(engine::ObjectSelector(body, "BoxLogo"), engine::ObjectSelector());
    if (thread->start() != 0) BoxJobs::end();
}

} // namespace

BoxLayer3_ListView::BoxLayer3_ListView(int type)
    : lorimat::LMBaseAdapter(HORIZONTAL, lorimat::LMValue::getSize("box.layer3.listsize"),
                             lorimat::LMValue::getSize("box.layer3.listcell")),
      type_(type) {}

int BoxLayer3_ListView::getCount() {
    BoxAppList* list = BoxDBModel::getAppListCached(type_);
    return list ? list->size() : 0;
}

// Also used by the app pop-up, so both show the same picture for an app.
std::string BoxLayer3_ListView::logoImage(const std::string& logo, const std::string& darkLogo) {
    // A content scale above 1 selects the 1280 folder; at exactly 1 the normal one is used.
    const bool large = engine::Director::getInstance()->getContentScaleFactor() > 1.0f;
    const std::string folder = large ? BoxConst::getSDCARD_IMG_1280_PATH() : BoxConst::getSDCARD_IMG_PATH();
    const std::string file = BoxServerText::pathInside(folder, logo);
    // A file that exists but is no valid image is deleted and requested again, and this call falls
    // through to the bundled picture. A file that is merely absent starts no download here.
    if (!file.empty() && lorimat::LMFileUtil::isExist(file)) {
        if (lorimat::LMTexture::isImageVaild(file)) return file;
        lorimat::LMFileUtil::rm(file);
        fetchLogos(logo, darkLogo);
    }
    // The name comes from the app record, so it is checked before being joined to the resource
    // path.
    if (BoxServerText::isSafeRelativeName(logo) && lorimat::LMFileUtil::isExistInRes("box/logo/" + logo))
        return "box/logo/" + logo;
    return "box/logo/default.png";
}

// An empty record still fills the cell, with the fallback logo and a blank name.
void BoxLayer3_ListView::getView(lorimat::LMCellView* cell, int index) {
    const BoxAppRecord record = recordAt(type_, index);
    const engine::Size size = getCellSize();
    if (lorimat::LMSprite* logo =
            lorimat::LMSprite::create(logoImage(field(record, "appLogo"), field(record, "appDarkLogo")),
                                      engine::Point(size.width / 2, size.height * 0.6f)))
        cell->addChild(logo);
    // The hot mark depends on a stored flag per app key, not on the record itself.
    if (lorimat::LMSharePre::getBool("hot_app_" + field(record, "appKey")))
        if (lorimat::LMSprite* hot =
                lorimat::LMSprite::create("box/hot.png", engine::Point(size.width * 0.8f, size.height * 0.85f)))
            cell->addChild(hot);
    auto* name = lorimat::LMLabel::create(field(record, "appShortName"), 16, engine::Size(size.width, 24));
    name->setColor(engine::Color3B(60, 60, 60));
    name->setPosition(engine::Point(size.width / 2, size.height * 0.12f));
    cell->addChild(name);
}

void BoxLayer3_ListView::cellClick(int index) {
    const BoxAppRecord record = recordAt(type_, index);
    if (record.empty()) return;
    // The app's own entry starts the game directly instead of offering its download.
    if (field(record, "appKey") == lorimat::LMLocalize::PackageName) {
        BoxUtil::startGame();
        return;
    }
    lorimat::LMView* view = lorimat::LMDirector::getInstance()->getView();
    // One pop-up at a time: while a child with its tag is in the view, further cell taps are
    // ignored.
    if (!view || view->getChildByTag(BoxLayer3_AppInfo::kTag)) return;
    view->addChild(new BoxLayer3_AppInfo(record), BoxLayer3_AppInfo::kZOrder, BoxLayer3_AppInfo::kTag);
}

/*
 * Turns the data fixture into one for whole scenes: it quiets the daily checks at construction,
 * starts either hub, finds nodes by tag, taps them and reads Java-side calls out of the captured
 * log. That log grows until clearCalls(), so a test clears it just before the action it wants to
 * judge.
 */
#include "hub/support/HubSceneFixture.h"

#include "engine/nodes/Node.h"
#include "framework/Util/LMSharePre.h"
#include "framework/view/LMView.h"
#include "hub/db/BoxDBModel.h"
#include "hub/net/BoxClock.h"
#include "hub/screens/BoxLayer32Controller.h"
#include "hub/screens/BoxLayer3Controller.h"

namespace hubtest {

HubSceneFixture::HubSceneFixture() {
    // Runs after the base constructors, so the stamps come from the fake clock they installed and
    // later than their reset of boxUpdated to false.
    quietChecks();
}

void HubSceneFixture::quietChecks() {
    const int now = BoxClock::now();
    for (const char* key : {"ad_lastUpdateTime", "lastUpdateTime", "start_animate_lastUpdateTime"})
        lorimat::LMSharePre::setInt(key, now);
    BoxDBModel::boxUpdated = true;
}

void HubSceneFixture::startHub(bool big) {
    if (big)
        startWith(new BoxLayer32Controller);
    else
        startWith(new BoxLayer3Controller);
}

engine::Node* HubSceneFixture::tagged(int tag) const {
    lorimat::LMView* current = view();
    return current ? current->getChildByTag(tag) : nullptr;
}

std::vector<std::string> HubSceneFixture::javaCalls() const {
    std::vector<std::string> calls;
    const std::string prefix = "JAVA: ";
    for (const std::string& line : log.lines()) {
        // A line shorter than the prefix compares unequal too, so the substr() below is never out
        // of range.
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        std::string call = line.substr(prefix.size());
        // rfind(text, 0) == 0 tests whether the call starts with the text.
        // "MarketJni.openFeedback" passes by its prefix; "SystemJni.share" has to match whole, so
        // other SystemJni calls are dropped.
        if (call.rfind("MarketJni.", 0) == 0 || call.rfind("AdJni.", 0) == 0 || call == "SystemJni.share")
            calls.push_back(call);
    }
    return calls;
}

void HubSceneFixture::addApps(int type, int count, int firstId) {
    BoxAppList* list = new BoxAppList;
    for (int i = 0; i < count; ++i) {
        BoxAppRecord record;
        // Gives every column an empty text first, so that the record is complete even where no
        // value is set below.
        for (const char* column : BoxDBModel::APP_COLUMNS)
            record[column] = "";
        // With firstId 100 and count 2 the ids are 100 and 101, the keys "com.example.100" and
        // "com.example.101".
        const std::string id = std::to_string(firstId + i);
        record["appID"] = id;
        record["appKey"] = "com.example." + id;
        record["appShortName"] = "App " + id;
        record["appLanguage"] = "en";
        record["appType2"] = std::to_string(type);
        record["displayIndex2"] = id;
        list->add(record);
    }
    BoxDBModel::updateLocalDB(list, BoxClock::now());
    // Gives up the reference that came with new, once the database has been updated from the list.
    list->release();
}

void HubSceneFixture::tapAt(engine::Node* node) {
    // A failed ASSERT leaves only this helper; the calling test carries on without the tap.
    ASSERT_NE(node, nullptr);
    driver->tapAt(centreOf(node));
    driver->advance();
}

engine::Point HubSceneFixture::centreOf(engine::Node* node) {
    // A box at (100, 50) of size 40 by 20 has its centre at (120, 60).
    const engine::Rect box = node->worldBoundingBox();
    return engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

} // namespace hubtest

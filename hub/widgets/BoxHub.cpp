/*
 * Holds the two hub descriptions as static constants and answers lookups on them. The sheets are
 * swapped between the two, one hub's own sheet being the other's otherSheet.
 */
#include "hub/widgets/BoxHub.h"

#include "hub/net/BoxConst.h"
#include "hub/screens/BoxLayer32Controller.h"
#include "hub/screens/BoxLayer3Controller.h"

// Analytics labels travel as UTF-8; the bridge converts them for JNI.
static const BoxHub kSmall{BoxConst::KNOW,
                           "box/guidepost.plist",
                           "box/guidepost2.plist",
                           {"认知篇", "游戏篇", "童谣篇", "1~3岁推荐篇", "1~3去3~6"},
                           true};
static const BoxHub kBig{BoxConst::KNOW2,
                         "box/guidepost2.plist",
                         "box/guidepost.plist",
                         {"百科馆", "智力园", "艺术宫", "3~6岁推荐篇", "3~6去1~3"},
                         false};

// Labels are indexed by distance from know, so their order must follow the codes: know + 3 gives
// labels[3], the OTHER label.
std::string BoxHub::labelOf(int code) const {
    if (code < know || code > next()) return "";
    return labels[code - know];
}

const BoxHub& BoxHub::small() {
    return kSmall;
}

const BoxHub& BoxHub::big() {
    return kBig;
}

const BoxHub& BoxHub::forType(int appType) {
    return BoxConst::isSmallHub(appType) ? kSmall : kBig;
}

lorimat::LMController* BoxHub::newController() const {
    // The hub is told by its address, not its content, so a copy of the small hub would get the
    // big hub's controller. Pass the hubs by reference.
    if (this == &kSmall) return new BoxLayer3Controller;
    return new BoxLayer32Controller;
}

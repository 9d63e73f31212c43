#pragma once

#include <string>

namespace lorimat {
class LMController;
}

/// What tells the two hubs apart: their category codes, post sheets, analytics labels, the one clean-up only
/// the first hub does, and the hub the next-station ride leads to. Everything else of the hubs is shared.
struct BoxHub {
    int know; // KNOW or KNOW2; GAME, MUSIC, OTHER and NEXT follow it
    const char* ownSheet;
    const char* otherSheet;
    /// "StopSign_Click" labels of KNOW, GAME, MUSIC, OTHER and NEXT.
    const char* labels[5];
    bool clearsDownloadEnd;

    int game() const { return know + 1; }
    int music() const { return know + 2; }
    int other() const { return know + 3; }
    int next() const { return know + 4; }
    /// Label of a code of this hub; "" for any other code.
    std::string labelOf(int code) const;

    /// The hub of ages one to three and that of three to six.
    static const BoxHub& small();
    static const BoxHub& big();
    /// The hub of an app type: small below KNOW2.
    static const BoxHub& forType(int appType);
    /// A new controller of this hub (one reference, for LMScene::create).
    lorimat::LMController* newController() const;
    const BoxHub& otherHub() const { return this == &small() ? big() : small(); }
};

/// Node tags of a hub view.
namespace BoxTag {
constexpr int TILE1 = 1, TILE2 = 2, TILE3 = 3, TILE4 = 4;
constexpr int TITLE = 5;
constexpr int POST_KNOW = 6, BADGE_KNOW = 7, POST_GAME = 8, BADGE_GAME = 9, POST_MUSIC = 10, BADGE_MUSIC = 11;
constexpr int POST_OTHER = 12, BADGE_OTHER = 13, POST_NEXT = 14, TIP = 15;
constexpr int OTHER_TITLE = 16, OTHER_LAST = 21;
constexpr int GO_SELF = 22, CAR = 23, PANDA = 24, BIRD = 25, ABOUT = 26, DOWNLOAD_ALL = 27, SHARE = 28;
constexpr int PLUM_CART = 29, LIST_KNOW = 30, LIST_GAME = 31, LIST_MUSIC = 32;
/// The advertisement label inside the car.
constexpr int AD_WORD = 2;
/// Action tag of the delayed shop sign, so a ride can stop it.
constexpr int PLUM_CART_DELAY = 2900;
} // namespace BoxTag

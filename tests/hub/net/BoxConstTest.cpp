/*
 * Checks how server addresses, card folders, hub membership and season names are derived from a
 * few pieces of shared static state: the language, the card path, the host pattern and the stored
 * preferences. The results are worked out on each call, so a test changes that state and simply
 * asks again.
 */
#include "hub/net/BoxConst.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMLocalize.h"
#include "hub/launch/BoxUtil.h"
#include "hub/support/HubDataFixture.h"

using hubtest::HubDataFixture;
using lorimat::LMLocalize;

namespace {

class BoxConstTest : public HubDataFixture {};

TEST_F(BoxConstTest, EveryAddressAndFolderFollowsTheServerLanguage) {
    BoxConst::setHostPattern("http://{lang}.srv.test/");
    struct Case {
        const char* lang;
        const char* server;
    } cases[] = {{"zht", "zh-Hant"}, {"zh", "zh-Hans"}, {"ja", "ja"}, {"en", "en"}, {"zh-CN", "zh-CN"}};
    // An empty card path is valid and gives relative folders such as "com.vantel.lorimat/apk/".
    for (const char* card : {"/sd/", ""}) {
        LMLocalize::SDCardPath = card;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.lang) + " on the card \"" + card + "\"");
            LMLocalize::Lang = c.lang;
            std::string s = c.server;
            std::string host = "http://" + s + ".srv.test/";
            EXPECT_EQ(BoxUtil::getLang4Box(), s);
            EXPECT_EQ(BoxConst::getHOST_PRE(), host);
            EXPECT_EQ(BoxConst::getHOST(), host + "api/");
            // The prefix keeps its own slash: two stand before "img".
            EXPECT_EQ(BoxConst::getHOST_IMG(), host + "/img/" + s + "/");
            EXPECT_EQ(BoxConst::getHOST_IMG_1280(), host + "/img/1280_768/" + s + "/");
            EXPECT_EQ(BoxConst::getHOST_AD(), host + "/img/ad/");
            EXPECT_EQ(BoxConst::getSDCARD_ROOT_PATH(), std::string(card) + "com.vantel.lorimat/");
            EXPECT_EQ(BoxConst::getSDCARD_IMG_PATH(), std::string(card) + "com.vantel.lorimat/" + s + "/");
            EXPECT_EQ(BoxConst::getSDCARD_IMG_1280_PATH(),
                      std::string(card) + "com.vantel.lorimat/1280_768/" + s + "/");
            EXPECT_EQ(BoxConst::getSDCARD_APK_PATH(), std::string(card) + "com.vantel.lorimat/apk/");
        }
    }
}

TEST_F(BoxConstTest, ThePrefixIsConfigurationWithOrWithoutALanguage) {
    LMLocalize::Lang = "zh";
    // Without {lang} the pattern is used as it is, and the slash it lacks at the end is added
    // before "api/". An empty pattern brings back the default one.
    BoxConst::setHostPattern("http://127.0.0.1:8123");
    EXPECT_EQ(BoxConst::getHOST(), "http://127.0.0.1:8123/api/");
    BoxConst::setHostPattern("");
    EXPECT_EQ(BoxConst::getHostPattern(), BoxConst::DEFAULT_HOST_PATTERN);
    EXPECT_NE(BoxConst::getHOST_PRE().find("zh-Hans"), std::string::npos);
    EXPECT_EQ(BoxConst::getHOST_PRE().back(), '/');
    EXPECT_EQ(BoxConst::SEARCH_KEYWORD, "vantel");
}

TEST_F(BoxConstTest, TypesBelowSevenBelongToTheSmallHub) {
    struct Case {
        int type;
        bool small;
    } cases[] = {
        {0, true}, {BoxConst::KNOW, true}, {BoxConst::NEXT, true}, {BoxConst::KNOW2, false}, {BoxConst::NEXT2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(BoxConst::isSmallHub(c.type), c.small) << c.type;
}

TEST_F(BoxConstTest, SeasonNamesOfTheStoredCode) {
    struct Case {
        const char* stored;
        const char* season;
    } cases[] = {{nullptr, "spring"}, {"0", "spring"}, {"1", "summer"}, {"2", "autumn"},
                 {"3", "winter"},     {"4", ""},       {"01", ""}};
    // The null case has to come first, while nothing is stored; later cases leave their value
    // behind. The code is compared as text, so "01" is not taken for 1 and gives no season.
    for (const Case& c : cases) {
        if (c.stored) lorimat::LMSharePre::setString("bg_en", c.stored);
        EXPECT_EQ(BoxUtil::getSeasonName(), c.season) << (c.stored ? c.stored : "(none)");
    }
    // The key is the server language's.
    LMLocalize::Lang = "zh";
    lorimat::LMSharePre::setString("bg_zh-Hans", "3");
    EXPECT_EQ(BoxUtil::getSeasonName(), "winter");
}

} // namespace

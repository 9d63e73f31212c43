/*
 * Checks how LMLanguageUtil sorts the code in LMLocalize::Lang into Japanese, Chinese or English.
 * Exactly one of the three answers is true for each code listed.
 */
#include "framework/Util/LMLanguageUtil.h"

#include "framework/resource/LMLocalize.h"

#include <gtest/gtest.h>

using lorimat::LMLanguageUtil;
using lorimat::LMLocalize;

namespace {

TEST(LMLanguageUtilTest, EveryOtherLanguageCountsAsEnglish) {
    struct Case {
        const char* lang;
        bool japanese, chinese, english;
    } cases[] = {
        {"en", false, false, true},  {"ja", true, false, false}, {"zh", false, true, false},
        {"zht", false, true, false}, {"fr", false, false, true}, {"", false, false, true},
    };
    // The language is a shared static, so it is put back after the loop. "zht" counts as Chinese,
    // while "fr" and an empty code fall to English; getLanguage still returns the code unchanged.
    const std::string saved = LMLocalize::Lang;
    for (const auto& c : cases) {
        LMLocalize::Lang = c.lang;
        EXPECT_EQ(LMLanguageUtil::isJanpnese(), c.japanese) << c.lang;
        EXPECT_EQ(LMLanguageUtil::isChinese(), c.chinese) << c.lang;
        EXPECT_EQ(LMLanguageUtil::isEnglish(), c.english) << c.lang;
        EXPECT_EQ(LMLanguageUtil::getLanguage(), c.lang);
    }
    LMLocalize::Lang = saved;
}

} // namespace

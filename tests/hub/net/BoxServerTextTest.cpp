/*
 * Checks the filters that texts from the server pass before they become codes, file paths or parts
 * of an address. The name checks look at the characters alone, while pathInside() also resolves
 * links on the disk and answers a refusal with an empty text.
 */
#include "hub/net/BoxServerText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(BoxServerTextTest, PlainCodes) {
    for (const char* good : {"en", "zh-Hans", "com.vantel.farm", "a_b-9"})
        EXPECT_TRUE(BoxServerText::isPlainCode(good));
    for (const char* bad : {"", "../en", "en/x", "a b", "x\n", "é", "a=b"})
        EXPECT_FALSE(BoxServerText::isPlainCode(bad)) << bad;
}

TEST(BoxServerTextTest, SafeRelativeNames) {
    for (const char* good : {"car.png", "img/ad/car1_en.png", "a-b_c.d/e"})
        EXPECT_TRUE(BoxServerText::isSafeRelativeName(good)) << good;
    for (const char* bad : {"", "/etc/passwd", "../x.png", "img/../../x", "a..b", "a\\b", "a b.png", "x?.png", "a%2e"})
        EXPECT_FALSE(BoxServerText::isSafeRelativeName(bad)) << bad;
}

TEST(BoxServerTextTest, PathsStayInsideTheFolderAlsoThroughLinks) {
    // mkdtemp() writes the final name into its argument, so this is a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/lm-servertext-XXXXXX";
    std::string root = mkdtemp(pattern);
    std::filesystem::create_directories(root + "/sd/img");
    std::filesystem::create_directories(root + "/elsewhere");
    std::filesystem::create_directory_symlink(root + "/elsewhere", root + "/sd/img/out");

    EXPECT_EQ(BoxServerText::pathInside(root + "/sd/", "img/a.png"), root + "/sd/img/a.png");
    EXPECT_EQ(BoxServerText::pathInside(root + "/sd", "new/folder/a.png"), root + "/sd/new/folder/a.png");
    // The name has no ".." and would pass as text, but img/out is a link to /elsewhere, so the
    // resolved path leaves /sd.
    EXPECT_EQ(BoxServerText::pathInside(root + "/sd/", "img/out/a.png"), "");
    EXPECT_EQ(BoxServerText::pathInside(root + "/sd/", "../elsewhere/a.png"), "");
    EXPECT_EQ(BoxServerText::pathInside(root + "/sd/", "/etc/passwd"), "");
    EXPECT_EQ(BoxServerText::pathInside("", "a.png"), "");
    std::filesystem::remove_all(root);
}

TEST(BoxServerTextTest, UrlEncoding) {
    EXPECT_EQ(BoxServerText::urlEncode("zh-Hans"), "zh-Hans");
    EXPECT_EQ(BoxServerText::urlEncode("a b&c=d?e#f/g"), "a%20b%26c%3Dd%3Fe%23f%2Fg");
    EXPECT_EQ(BoxServerText::urlEncode("\xe4\xb8\xad"), "%E4%B8%AD");
}

} // namespace

/*
 * Tests how the framework picks a language, builds its lookup folders, names sound files and reads
 * files from disk and from zip archives. The first tests feed tables to functions that depend on
 * their arguments, and the start-up test then sends the same decisions through a full boot. The
 * last group writes files and archives into a temporary tree and reads them back. Language, sound
 * suffix, search paths and loaded values are process-wide, so tests that change the suffix put it
 * back and the fixtures reset the values.
 */
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMValue.h"

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "framework/core/LMDirector.h"
#include "framework/support/AssetTree.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using lorimat::LMLocalize;
using lorimat::LMValue;
using Strings = std::vector<std::string>;

// Chinese depends on the country: exactly "CN" gives zh, while TW, an empty country and lower-case
// "cn" give zht. The codes fr, de and ko hand over to the default language, and a default of zh
// goes through the same country rule, so de/DE with zh gives zht. The code xx gives en even though
// the default is ja.
TEST(LMLocalize, LanguageFromPlatformAndCountry) {
    struct Case {
        const char* platform;
        const char* country;
        const char* defaultLang;
        const char* lang;
    } cases[] = {
        {"en", "US", "en", "en"},  {"ja", "JP", "en", "ja"},  {"zh", "CN", "en", "zh"}, {"zh", "TW", "en", "zht"},
        {"zh", "", "en", "zht"},   {"zh", "cn", "en", "zht"}, {"fr", "FR", "en", "en"}, {"fr", "FR", "ja", "ja"},
        {"de", "DE", "zh", "zht"}, {"xx", "XX", "ja", "en"},  {"ko", "KR", "de", "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + "/" + c.country + "/" + c.defaultLang);
        EXPECT_EQ(LMLocalize::langFor(c.platform, c.country, c.defaultLang), c.lang);
    }
}

TEST(LMLocalize, SearchPathsAndLanguageFolders) {
    EXPECT_EQ(LMLocalize::searchPathsFor(1.0f), (Strings{"resource-android/", "config-android/"}));
    // At scale 2 the hd folder goes in front of the normal one rather than replacing it, so a file
    // without an hd version is still found.
    EXPECT_EQ(LMLocalize::searchPathsFor(2.0f),
              (Strings{"resource-android-hd/", "resource-android/", "config-android/"}));
    // The chosen language comes first and the default last, with zh between them for zht. A
    // default equal to the language is not listed twice, and zht with default zht gives its own
    // folder alone, without Lang/zh/.
    struct Case {
        const char* lang;
        const char* defaultLang;
        Strings folders;
    } cases[] = {
        {"en", "en", {"Lang/en/"}},
        {"ja", "en", {"Lang/ja/", "Lang/en/"}},
        {"zht", "en", {"Lang/zht/", "Lang/zh/", "Lang/en/"}},
        {"zh", "ja", {"Lang/zh/", "Lang/ja/"}},
        {"zht", "zht", {"Lang/zht/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + "/" + c.defaultLang);
        EXPECT_EQ(LMLocalize::languageFoldersFor(c.lang, c.defaultLang), c.folders);
    }
}

// The suffix is joined with a dot when the name has no extension, so box_click becomes
// box_click.ogg while btn_click.mp3 is left as it is.
TEST(LMLocalize, SoundNamesGetTheSuffixUnlessTheyHaveOne) {
    const std::string saved = LMLocalize::SoundSuffix;
    LMLocalize::SoundSuffix = "ogg";
    EXPECT_EQ(LMLocalize::getLocalSound("box_music/raw/box_click"), "box_music/raw/box_click.ogg");
    EXPECT_EQ(LMLocalize::getLocalSound("sounds/btn_click.mp3"), "sounds/btn_click.mp3");
    // This exact spelling is the value that means "add no suffix", so it must match the one the
    // code under test compares with.
    LMLocalize::SoundSuffix = "unknow";
    EXPECT_EQ(LMLocalize::getLocalSound("box_music/raw/box_click"), "box_music/raw/box_click");
    LMLocalize::SoundSuffix = saved;
}

// Adds nothing to the framework fixture; it gives the start-up test its own name.
class LMLocalizeStartup : public lmtest::FrameworkFixture {};

// The framework's start-up: the engine's platform language, the Java side's country, "DefaultLang" and the
// content scale decide Lang, the search paths and the language folders.
TEST_F(LMLocalizeStartup, LanguageAndLookupFromTheStartUp) {
    const Strings sd = {"resource-android/", "config-android/"};
    const Strings hd = {"resource-android-hd/", "resource-android/", "config-android/"};
    struct Case {
        const char* platform;
        const char* country;
        const char* defaultLang; // null: no "DefaultLang"
        bool hd;
        const char* lang;
        // The expected search paths follow the hd flag, and the folders follow the chosen language
        // and the default. For pt/BR with default ja the language is en, yet Lang/ja/ still
        // follows Lang/en/.
        Strings paths;
        Strings folders;
    } cases[] = {
        {"ja", "JP", "en", false, "ja", sd, {"Lang/ja/", "Lang/en/"}},
        {"zh", "TW", "en", true, "zht", hd, {"Lang/zht/", "Lang/zh/", "Lang/en/"}},
        {"zh", "CN", "en", false, "zh", sd, {"Lang/zh/", "Lang/en/"}},
        {"fr", "FR", "en", false, "en", sd, {"Lang/en/"}},
        {"de", "DE", "ja", true, "ja", hd, {"Lang/ja/"}},
        {"pt", "BR", "ja", false, "en", sd, {"Lang/en/", "Lang/ja/"}},
        {"fr", "FR", nullptr, false, "en", sd, {"Lang/en/"}},
        {"en", "US", "zh", false, "en", sd, {"Lang/en/", "Lang/zh/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + "/" + c.country + "/" + (c.defaultLang ? c.defaultLang : "(none)") +
                     (c.hd ? "/hd" : ""));
        // The old driver is destroyed before the new one is constructed; a plain assignment would
        // build the second while the first still exists.
        driver.reset();
        driver = std::make_unique<engine::HeadlessDriver>(c.hd ? engine::Size(2048, 1536) : engine::Size(1024, 768));
        // Scale, director and language are put back by hand because one test body boots the
        // framework once per row, and a row must not inherit the result of the row before.
        engine::Director::getInstance()->setContentScaleFactor(1.0f);
        lorimat::LMDirector::getInstance()->destroy();
        LMLocalize::Lang = LMLocalize::LANG_EN;
        engine::Application::setPlatformLanguageCode(c.platform);
        javaSide.setCountry(c.country);
        std::string config = configWith(c.hd, 1280, 800);
        const std::string defaultLang = "<string name=\"DefaultLang\">en</string>";
        // The search text has to appear in the generated config exactly as spelled here, since
        // replace throws when find comes back empty-handed. A null default removes the whole
        // element, which tests the fallback to en.
        config.replace(config.find(defaultLang), defaultLang.size(),
                       c.defaultLang ? "<string name=\"DefaultLang\">" + std::string(c.defaultLang) + "</string>" : "");
        // Booting reads the platform language, the country and the config, so all three are set
        // before this call.
        boot(config);
        EXPECT_EQ(LMLocalize::Lang, c.lang);
        EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), c.paths);
        EXPECT_EQ(engine::FileUtils::getInstance()->getSearchResolutionsOrder(), c.folders);
    }
}

// Values are dropped before and after each test, so that a config loaded by one does not answer
// for the next.
class LMLocalizeFiles : public ::testing::Test {
protected:
    void SetUp() override { LMValue::getInstance()->destroy(); }
    void TearDown() override { LMValue::getInstance()->destroy(); }
    lmtest::AssetTree tree;
};

// The search path is the outer loop and the language folder the inner one. For a.txt the zh file
// in resource-android/ beats the better matching zht file in config-android/. For b.txt the bare
// file in resource-android/ beats the en file in config-android/, so the plain folder is tried
// before moving to the next search path.
TEST_F(LMLocalizeFiles, LookupTriesLanguageFoldersInsideEachSearchPath) {
    tree.write("resource-android/Lang/zh/a.txt", "rzh");
    tree.write("resource-android/a.txt", "r");
    tree.write("config-android/Lang/zht/a.txt", "czht");
    tree.write("resource-android/b.txt", "rb");
    tree.write("config-android/Lang/en/b.txt", "cen");
    tree.install(LMLocalize::searchPathsFor(1.0f));
    engine::FileUtils::getInstance()->setSearchResolutionsOrder(LMLocalize::languageFoldersFor("zht", "en"));
    // The caller owns the returned array, and the array form of unique_ptr frees it with delete[].
    // Null is turned into "(none)" so that a missing file differs from an empty one.
    auto read = [](const char* name) {
        unsigned long size = 0;
        std::unique_ptr<unsigned char[]> data(LMLocalize::getFileData(name, &size));
        return data ? std::string(reinterpret_cast<char*>(data.get()), size) : std::string("(none)");
    };
    EXPECT_EQ(read("a.txt"), "rzh");
    EXPECT_EQ(read("b.txt"), "rb");
    EXPECT_EQ(read("c.txt"), "(none)");
}

// The extra byte lets callers treat the data as C text. It is not part of the size: "abc" reports
// 3 and the zero sits at index 3.
TEST_F(LMLocalizeFiles, FileDataEndsInAZeroByte) {
    tree.write("config-android/t.txt", "abc");
    tree.install({"config-android/"});
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(LMLocalize::getFileData("t.txt", &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(data[3], 0);
}

// Runs first without a config file, to see the built-in defaults, and then with one that sets all
// three values.
TEST_F(LMLocalizeFiles, FontSoundFormatAndDefaultLangComeFromValues) {
    tree.install({"config-android/"});
    LMValue::init();
    EXPECT_EQ(LMLocalize::getDefaultLang(), "en");
    EXPECT_EQ(LMLocalize::getLocalizeFont(), "Marker Felt");
    const std::string saved = LMLocalize::SoundSuffix;
    // Without an AudioFormat value the current suffix must stay untouched.
    LMLocalize::initLocalizeSoundFormat();
    EXPECT_EQ(LMLocalize::SoundSuffix, saved);

    tree.write("config-android/config.xml", "<c><Value><string name='DefaultLang'>ja</string>"
                                            "<string name='Font'>fonts/x.ttf</string>"
                                            "<string name='AudioFormat'>mp3</string></Value></c>");
    // The file was written after the values were initialised, so it takes effect with this
    // explicit load.
    LMValue::getInstance()->loadConfig();
    EXPECT_EQ(LMLocalize::getDefaultLang(), "ja");
    EXPECT_EQ(LMLocalize::getLocalizeFont(), "fonts/x.ttf");
    LMLocalize::initLocalizeSoundFormat();
    EXPECT_EQ(LMLocalize::SoundSuffix, "mp3");
    LMLocalize::SoundSuffix = saved;
}

// Forwards to the tree and returns the path of the archive, which lies inside the temporary tree.
std::string writeZip(const lmtest::AssetTree& tree, const std::string& name,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    return tree.writeZip(name, entries);
}

// Binary mode matters here and in writeAll: a translated line ending would shift the bytes that
// the damage cases address by offset.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets the 32-bit field at the offset of every header with the signature.
void patchHeaders(std::string& bytes, uint32_t signature, size_t offset, uint32_t value) {
    // Headers can start at any byte, so the scan moves one byte at a time, and the bound keeps the
    // patched field inside the buffer. The copies through memcpy avoid unaligned access; they use
    // the byte order of the host, which has to be little-endian like the zip fields.
    for (size_t at = 0; at + offset + 4 <= bytes.size(); ++at) {
        uint32_t found;
        std::memcpy(&found, bytes.data() + at, 4);
        if (found == signature) std::memcpy(&bytes[at + offset], &value, 4);
    }
}

// One entry sits in a folder and is asked for by its full name; the other is 5000 equal bytes, so
// its compressed and real sizes would differ widely.
TEST_F(LMLocalizeFiles, ZipEntries) {
    const std::string text(5000, 'x');
    const std::string path = writeZip(tree, "a.zip", {{"img/one.png", "first"}, {"two.txt", text}});
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(LMLocalize::getFileDataFromZip(path, "two.txt", &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), text);

    data.reset(LMLocalize::getFileDataFromZip(path, "img/one.png", &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(size, 5u);

    // A missing entry, a missing archive and a file that is no archive each give null and one log
    // line, hence the three lines at the end.
    engine::LogCapture log;
    EXPECT_EQ(LMLocalize::getFileDataFromZip(path, "missing.png", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(LMLocalize::getFileDataFromZip(tree.path("none.zip"), "two.txt", &size), nullptr);
    writeAll(tree.path("junk.zip"), "this is not a zip archive at all");
    EXPECT_EQ(LMLocalize::getFileDataFromZip(tree.path("junk.zip"), "two.txt", &size), nullptr);
    EXPECT_EQ(log.lines().size(), 3u);
}

// Damages a good archive in five ways. Each must end in null with a size of 0, never in partial
// data.
TEST_F(LMLocalizeFiles, CorruptZipEntriesAnswerNull) {
    const std::string content = "some image bytes that compress a little a little a little";
    const std::string path = writeZip(tree, "a.zip", {{"e.bin", content}});
    const std::string good = readAll(path);
    // The signatures that open the two headers of an entry. Both hold the checksum and the size,
    // so every case patches both with the same value and the headers still agree with each other.
    const uint32_t central = 0x02014b50, local = 0x04034b50;
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"wrong CRC",
         [&](std::string& b) {
             patchHeaders(b, central, 16, 0x12345678);
             patchHeaders(b, local, 14, 0x12345678);
         }},
        {"size past the cap",
         [&](std::string& b) {
             // States a size just under 4 GiB for an entry of 57 bytes.
             patchHeaders(b, central, 24, 0xFFFFFFF0u);
             patchHeaders(b, local, 22, 0xFFFFFFF0u);
         }},
        {"stated size too small",
         [&](std::string& b) {
             // Says 4 bytes where the data unpacks to 57, so the output would not fit the stated
             // size.
             patchHeaders(b, central, 24, 4);
             patchHeaders(b, local, 22, 4);
         }},
        {"stated size too large",
         [&](std::string& b) {
             // Says 4000 bytes, so the data ends after 57 and falls short.
             patchHeaders(b, central, 24, 4000);
             patchHeaders(b, local, 22, 4000);
         }},
        {"damaged data", [&](std::string& b) { b[40] = static_cast<char>(b[40] ^ 0x5a); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so damage does not add up.
        std::string bytes = good;
        c.damage(bytes);
        writeAll(path, bytes);
        // Starts non-zero so that the 0 checked below must have been written by the call.
        unsigned long size = 7;
        EXPECT_EQ(LMLocalize::getFileDataFromZip(path, "e.bin", &size), nullptr);
        EXPECT_EQ(size, 0u);
    }
}

TEST_F(LMLocalizeFiles, ZipPathInCText) {
    const std::string path = writeZip(tree, "a.zip", {{"a", "A"}});
    // A path in a char buffer, as C APIs hand them out, reads the archive at that path.
    std::vector<char> buffer(path.begin(), path.end());
    buffer.push_back('\0');
    // The type matters: minizip's unzFile is by default a void pointer, and C++ prefers turning
    // char* into void* over building a std::string. Without an overload for character pointers,
    // this path would be taken for an open archive.
    char* mutablePath = buffer.data();
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(LMLocalize::getFileDataFromZip(mutablePath, "a", &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), "A");

    size = 0;
    data.reset(LMLocalize::getFileDataFromZip(path.c_str(), "a", &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(size, 1u);
    EXPECT_EQ(LMLocalize::getFileDataFromZip(tree.path("none.zip").c_str(), "a", &size), nullptr);
    EXPECT_EQ(size, 0u);
}

// Reads b before a, the reverse of their order in the archive, so each call has to find its entry
// by name and not by the current position.
TEST_F(LMLocalizeFiles, ZipEntryFromAnOpenArchive) {
    const std::string path = writeZip(tree, "a.zip", {{"a", "A"}, {"b", "BB"}});
    unzFile zip = unzOpen(path.c_str());
    ASSERT_TRUE(zip);
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> b(LMLocalize::getFileDataFromZip(zip, "b", &size));
    std::unique_ptr<unsigned char[]> a(LMLocalize::getFileDataFromZip(zip, "a", &size));
    // The test opened the archive, so it also closes it; the buffers are separate and are read
    // after that.
    unzClose(zip);
    ASSERT_TRUE(a && b);
    // Builds the strings without a size, so this also relies on the zero byte that ends zip data.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b.get())), "BB");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a.get())), "A");
}

} // namespace

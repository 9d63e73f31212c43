/*
 * Checks how FileUtils turns a file name into a full path, reads files, picks the writable folder
 * and copes with lookups on several threads. The fixture gives it a fresh temporary root, three
 * search paths and three language folders; tests create files there and compare the answers with
 * paths joined by hand. Candidates are ordered by search path first and language folder second,
 * and the first one that is a file wins. Two tests change state of the whole process, an
 * environment variable and the working folder, and put it back.
 */
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {

using engine::FileUtils;
using engine_test::TempDir;

struct FileUtilsTest : ::testing::Test {
    void SetUp() override {
        files.setResourceRoot(dir.path());
        files.setSearchPaths({"resource-android-hd/", "resource-android/", "config-android/"});
        files.setSearchResolutionsOrder({"Lang/zht/", "Lang/zh/", "Lang/en/"});
    }
    // path() ends in a slash, so the tests append names to it directly.
    TempDir dir;
    FileUtils files;
};

TEST_F(FileUtilsTest, CandidatesTryLanguageFoldersWithinEachSearchPathFirst) {
    std::vector<std::string> expected;
    for (const char* path : {"resource-android-hd/", "resource-android/", "config-android/"}) {
        // The empty folder comes last, so a search path offers its plain file after its three
        // language folders: 3 paths times 4 folders give 12 candidates, from
        // resource-android-hd/Lang/zht/a.png to config-android/a.png.
        for (const char* folder : {"Lang/zht/", "Lang/zh/", "Lang/en/", ""})
            expected.push_back(dir.path() + path + folder + "a.png");
    }
    EXPECT_EQ(files.candidatePaths("a.png"), expected);
}

struct LookupCase {
    const char* label;
    std::vector<const char*> present;
    const char* expected; // relative to the root; "" = not found
};

TEST_F(FileUtilsTest, FirstExistingCandidateWins) {
    // Writing f.xml/x creates f.xml as a folder, so that row fails if a lookup checks for mere
    // existence.
    const LookupCase cases[] = {
        {"only plain config", {"config-android/f.xml"}, "config-android/f.xml"},
        {"language folder beats plain in same path",
         {"resource-android/f.xml", "resource-android/Lang/en/f.xml"},
         "resource-android/Lang/en/f.xml"},
        {"earlier search path beats better language",
         {"resource-android-hd/f.xml", "resource-android/Lang/zht/f.xml"},
         "resource-android-hd/f.xml"},
        {"zht beats zh beats en",
         {"resource-android/Lang/en/f.xml", "resource-android/Lang/zh/f.xml", "resource-android/Lang/zht/f.xml"},
         "resource-android/Lang/zht/f.xml"},
        {"zh when no zht",
         {"resource-android/Lang/en/f.xml", "resource-android/Lang/zh/f.xml"},
         "resource-android/Lang/zh/f.xml"},
        {"other language folders are never searched", {"resource-android/Lang/ja/f.xml"}, ""},
        {"a folder of that name is no file", {"resource-android/f.xml/x"}, ""},
        {"nothing", {}, ""},
    };
    for (const auto& c : cases) {
        // A new root for each row keeps the files of earlier rows out of the lookup. Search paths
        // and language order from SetUp stay in force when the root changes.
        TempDir root;
        files.setResourceRoot(root.path());
        for (const char* file : c.present)
            root.write(file, "x");
        std::string expected = *c.expected ? root.path() + c.expected : "";
        EXPECT_EQ(files.fullPathForFilename("f.xml"), expected) << c.label;
        EXPECT_EQ(files.isFileExist("f.xml"), *c.expected != 0) << c.label;
    }
}

// With an empty list the root itself acts as the search path, and language folders are still tried
// below it.
TEST_F(FileUtilsTest, NoSearchPathsMeansTheRootAndItsLanguageFolders) {
    files.setSearchPaths({});
    files.setSearchResolutionsOrder({"Lang/en/"});
    dir.write("Lang/en/a.txt", "en");
    dir.write("b.txt", "b");
    EXPECT_EQ(files.fullPathForFilename("a.txt"), dir.path() + "Lang/en/a.txt");
    EXPECT_EQ(files.fullPathForFilename("b.txt"), dir.path() + "b.txt");
}

TEST_F(FileUtilsTest, AbsoluteNamesAndSearchPathsPassThrough) {
    TempDir other;
    std::string absolute = other.write("x/abs.txt", "abs");
    EXPECT_EQ(files.fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files.fullPathForFilename(other.path() + "x/none.txt"), "");
    // This search path is absolute and lacks the closing slash: it must not be put below the root,
    // nor joined to the name as xabs.txt.
    files.setSearchPaths({other.path() + "x"});
    EXPECT_EQ(files.fullPathForFilename("abs.txt"), absolute);
}

TEST_F(FileUtilsTest, GetFileDataAnswersBytesAndTheSizeRead) {
    // The length is given because the text holds a zero byte and would otherwise end after the a.
    // The line ends \n and \r\n would show any newline conversion, also in mode r.
    std::string binary("a\0b\nc\r\n", 7);
    dir.write("config-android/bin.dat", binary);
    dir.write("config-android/empty.dat", "");
    for (const char* mode : {"rb", "r"}) {
        // 99 is the size of no file here, so the checks prove that the call sets the size itself,
        // for empty and missing files too.
        unsigned long size = 99;
        // The caller owns the returned array and has to free it with delete[], as this unique_ptr
        // does.
        std::unique_ptr<unsigned char[]> data(files.getFileData("bin.dat", mode, &size));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(size, binary.size());
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), binary);
    }
    unsigned long size = 99;
    std::unique_ptr<unsigned char[]> empty(files.getFileData("empty.dat", "rb", &size));
    // An empty file answers a buffer of size 0, which tells it apart from a missing file, answered
    // with null.
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(size, 0u);

    engine::LogCapture capture;
    size = 99;
    EXPECT_EQ(files.getFileData("missing.dat", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(capture.contains("FILE: [missing.dat] not found"));
    EXPECT_TRUE(files.getDataFromFile("missing.dat").empty());
    EXPECT_EQ(files.getStringFromFile("bin.dat"), binary);
}

TEST(FileUtilsWritable, DefaultsToPerUserDataFolderAndCanBeOverridden) {
    TempDir home;
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv(), because a change of the environment may invalidate the pointer from
    // getenv().
    std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (home.path() + "data").c_str(), 1);
    FileUtils files;
    std::string path = files.getWritablePath();
    EXPECT_EQ(path, home.path() + "data/lorimat/");
    EXPECT_TRUE(files.isDirectoryExist(path));
    // Given without a closing slash and two levels deep; the path is answered with the slash, and
    // the folders are there afterwards.
    files.setWritablePath(home.path() + "custom/deep");
    EXPECT_EQ(files.getWritablePath(), home.path() + "custom/deep/");
    EXPECT_TRUE(files.isDirectoryExist(home.path() + "custom/deep"));
    // A variable that was absent is removed again, since an empty one is not the same as none.
    if (saved)
        ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// Lookups on workers while the engine thread changes the search paths.
TEST_F(FileUtilsTest, LookupIsSafeWhileSettingsChange) {
    // config-android/ is in every list of search paths used here, so the file can be found under
    // whichever settings a lookup meets.
    dir.write("config-android/f.txt", "x");
    std::atomic<bool> stop{false};
    // Atomic because four workers add to it while the loop below reads it to decide when to end.
    // That loop gives up after 2,000,000 rounds, so lookups that find nothing fail the last check
    // instead of hanging.
    std::atomic<int> found{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            while (!stop)
                found += files.isFileExist("f.txt") ? 1 : 0;
        });
    // Keep changing the settings until the readers have looked up often enough, however the threads are scheduled.
    for (int i = 0; i < 200 || (found < 100 && i < 2000000); ++i) {
        // Replacing the whole list first keeps the extra/ entries from piling up over the rounds.
        files.setSearchPaths({"resource-android/", "config-android/"});
        files.addSearchPath("extra/", i % 2 == 0);
        files.setSearchResolutionsOrder({"Lang/en/"});
    }
    // The workers use the fixture's files and the local counters by reference, so they must be
    // joined before the test ends.
    stop = true;
    for (auto& worker : workers)
        worker.join();
    EXPECT_GT(found.load(), 0);
}

} // namespace

namespace {

// The full path answered for a relative root must read back as the same file.
TEST(FileUtilsRelativeRoot, FullPathReadsBackFromTheWorkingFolder) {
    engine_test::TempDir dir;
    dir.write("resource-android/a.txt", "abc");
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    FileUtils files;
    files.setResourceRoot("./");
    files.setSearchPaths({"resource-android/"});
    std::string full = files.fullPathForFilename("a.txt");
    // Read back while the temporary folder is still the working folder. A relative answer such as
    // ./resource-android/a.txt would be searched for below resource-android/ once more and not be
    // found.
    std::vector<unsigned char> bytes = files.getDataFromFile(full);
    // Restored ahead of the checks and before dir is destroyed, because the working folder is
    // shared by all tests of the process.
    ASSERT_EQ(::chdir(cwd), 0);
    EXPECT_TRUE(FileUtils::isAbsolutePath(full)) << full;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
}

} // namespace

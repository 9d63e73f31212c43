/*
 * Exercises the static helpers of LMFileUtil for paths, folders, copying, listing, sorting and
 * whole-file access, largely against real files. Disk tests build their own TempTree and check
 * results through its read and isDirectory, so a helper is seldom its own witness. Some tests swap
 * process-wide state, namely the working directory, the engine's writable path, the current Java
 * side or the LMLocalize roots. They put it back before they end, because later tests in the same
 * process share it.
 */
#include "framework/Util/LMFileUtil.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "framework/jni/LMDesktopJavaSide.h"
#include "framework/resource/LMLocalize.h"
#include "framework/support/TempTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using lmtest::TempTree;
using lorimat::LMFileUtil;

namespace {

// Takes its list by value, so the caller's list keeps its order. Folder listings come in whatever
// order the file system yields, and sorting makes them comparable with a fixed list.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Backslashes count as slashes before pairs are collapsed: two leading backslashes, as in the host
// case, end up as a single slash.
TEST(LMFileUtilTest, PathFilter) {
    struct Case {
        const char* path;
        const char* result;
    } cases[] = {
        {"a\\b\\c.png", "a/b/c.png"}, {"a//b", "a/b"},    {"a///b", "a//b"}, // one pass: three slashes become two
        {"\\\\host\\x", "/host/x"},   {"plain", "plain"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LMFileUtil::pathFilter(c.path), c.result) << c.path;
}

// The suffix is the text after the last point, so "a.tar.gz" gives "gz". A name without a point is
// its own suffix, and one that ends in a point has an empty suffix.
TEST(LMFileUtilTest, Suffixes) {
    struct Case {
        const char* name;
        const char* suffix;
    } cases[] = {
        {"a.png", "png"}, {"a.tar.gz", "gz"}, {"noPoint", "noPoint"}, {"ends.", ""}, {".hidden", "hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LMFileUtil::getFileSuffix(c.name), c.suffix) << c.name;
        EXPECT_TRUE(LMFileUtil::isFileWithSuffix(std::string(c.suffix), c.name));
    }
    // Matching is case-sensitive.
    EXPECT_FALSE(LMFileUtil::isFileWithSuffix(std::string("PNG"), "a.png"));
    std::vector<std::string> images = {"jpg", "png"};
    EXPECT_TRUE(LMFileUtil::isFileWithSuffix(images, "x.png"));
    EXPECT_FALSE(LMFileUtil::isFileWithSuffix(images, "x.zip"));
    // An empty suffix list matches no file; it does not mean "accept everything".
    EXPECT_FALSE(LMFileUtil::isFileWithSuffix(std::vector<std::string>(), "x.png"));
}

TEST(LMFileUtilTest, MkdirCreatesOnlyMissingFoldersOfAnAbsolutePath) {
    TempTree tree;
    tree.write("exists/keep.txt", "keep");
    // The path mixes an existing folder, a space, a doubled slash and a trailing slash. The
    // doubled slash must not add a level, which is why the check below uses a single one.
    LMFileUtil::mkdir(tree.path("exists/with space/inner//deep/"));
    EXPECT_TRUE(TempTree::isDirectory(tree.path("exists/with space/inner/deep")));
    EXPECT_EQ(TempTree::read(tree.path("exists/keep.txt")), "keep");

    // Only the folders before the last slash are made; the last segment is taken as a file name
    // and stays absent.
    LMFileUtil::mkdirOfFile(tree.path("a/b/file.txt"));
    EXPECT_TRUE(TempTree::isDirectory(tree.path("a/b")));
    EXPECT_FALSE(LMFileUtil::isExist(tree.path("a/b/file.txt")));
}

TEST(LMFileUtilTest, MkdirOfABareNameDoesNothing) {
    TempTree tree;
    // With a null buffer and size 0, getcwd allocates the result itself, hence the free further
    // down.
    char* previous = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(tree.root().c_str()), 0);
    LMFileUtil::mkdirOfFile("bare.txt");
    LMFileUtil::mkdir("rel/inner");
    // The working directory belongs to the whole process, so it is restored before the checks run
    // and before the temporary tree goes away.
    ASSERT_EQ(::chdir(previous), 0);
    std::free(previous);
    // "rel" as the sole entry shows that "bare.txt", which has no folder part, was not turned into
    // a folder, while the relative path "rel/inner" was created in full.
    EXPECT_EQ(sorted(LMFileUtil::getFileList(tree.root())), std::vector<std::string>{"rel"});
    EXPECT_TRUE(TempTree::isDirectory(tree.path("rel/inner")));
}

TEST(LMFileUtilTest, MkdirGoesOnPastAFileInTheWay) {
    TempTree tree;
    tree.write("blocker", "x");
    // A plain file stands where a folder is needed. The call must neither replace that file nor
    // abort; the checks find its content unchanged and no folder beneath it.
    LMFileUtil::mkdir(tree.path("blocker/sub"));
    EXPECT_EQ(TempTree::read(tree.path("blocker")), "x");
    EXPECT_FALSE(TempTree::isDirectory(tree.path("blocker/sub")));
}

TEST(LMFileUtilTest, CopyWritesTheWholeFileAndReplacesTheOld) {
    TempTree tree;
    tree.write("dst/old.bin", "old content");
    // The explicit length of 9 (3 + 1 + 5) keeps the zero byte and what follows it. Built from the
    // literal alone, the string would end after "new" and the test would miss a copy that stops at
    // a zero.
    std::string data("new\0bytes", 9);
    ASSERT_TRUE(
        LMFileUtil::copy(reinterpret_cast<const unsigned char*>(data.data()), data.size(), tree.path("dst/old.bin")));
    EXPECT_EQ(TempTree::read(tree.path("dst/old.bin")), data);
    // A length of zero is still a valid copy: it creates the missing folders and an empty file.
    ASSERT_TRUE(LMFileUtil::copy(reinterpret_cast<const unsigned char*>(""), 0, tree.path("new/deep/empty.bin")));
    EXPECT_EQ(TempTree::read(tree.path("new/deep/empty.bin")), "");
    // The old file is the folder's only entry, so a successful copy leaves no helper file beside
    // it.
    EXPECT_EQ(sorted(LMFileUtil::getFileList(tree.path("dst"))), std::vector<std::string>{"old.bin"});
}

TEST(LMFileUtilTest, CopyFromAResource) {
    TempTree tree;
    tree.write("src/app.sqlite", std::string("SQLite\0\1\2", 9));
    EXPECT_TRUE(LMFileUtil::copy(tree.path("src/app.sqlite"), tree.path("data/app.sqlite")));
    EXPECT_EQ(TempTree::read(tree.path("data/app.sqlite")), std::string("SQLite\0\1\2", 9));
    engine::LogCapture log;
    // A missing source must be noticed before a destination appears; an empty "data/missing" would
    // look like a successful copy to later existence checks.
    EXPECT_FALSE(LMFileUtil::copy(tree.path("src/missing"), tree.path("data/missing")));
    EXPECT_FALSE(LMFileUtil::isExist(tree.path("data/missing")));
}

// A write that fails half-way (file size limit) answers false and leaves the old file as it was.
TEST(LMFileUtilTest, FailedCopyLeavesTheOldFileIntact) {
    TempTree tree;
    tree.write("db/app.sqlite", "old database");
    std::string big(4096, 'n');
    // The size limit applies to a whole process, so it is set in a forked child. The parent keeps
    // its own limit and inspects the folder afterwards.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write call returns an error instead and copy gets the chance to report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 100 bytes, so a copy of 4096 bytes cannot be completed.
        struct rlimit limit = {100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        engine::LogCapture quiet;
        // The answer travels back as the exit code: 0 when copy returned false as expected, 1 when
        // it claimed success. Leaving through _exit keeps the child from running the parent's exit
        // handlers or flushing its inherited output buffers a second time.
        bool ok = LMFileUtil::copy(reinterpret_cast<const unsigned char*>(big.data()), big.size(),
                                   tree.path("db/app.sqlite"));
        ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Fails if a signal killed the child, in which case the exit code below would mean nothing.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "copy reported success";
    EXPECT_EQ(TempTree::read(tree.path("db/app.sqlite")), "old database");
    // No partial file may remain next to the old one.
    EXPECT_EQ(LMFileUtil::getFileList(tree.path("db")), std::vector<std::string>{"app.sqlite"});
}

TEST(LMFileUtilTest, CopyOntoAFolderFails) {
    TempTree tree;
    tree.write("busy/inside.txt", "x");
    engine::LogCapture log;
    // The target name belongs to a folder that is not empty, so it cannot be replaced by a file.
    // Besides answering false, copy must leave the folder's content alone and nothing new beside
    // it.
    EXPECT_FALSE(LMFileUtil::copy(reinterpret_cast<const unsigned char*>("abc"), 3, tree.path("busy")));
    EXPECT_EQ(TempTree::read(tree.path("busy/inside.txt")), "x");
    EXPECT_EQ(sorted(LMFileUtil::getFileList(tree.root())), std::vector<std::string>{"busy"});
}

TEST(LMFileUtilTest, RmAnswersWhatTheRemovalDid) {
    TempTree tree;
    tree.write("file.txt", "x");
    tree.write("full/inner.txt", "y");
    EXPECT_TRUE(LMFileUtil::rm(tree.path("file.txt")));
    EXPECT_FALSE(LMFileUtil::isExist(tree.path("file.txt")));
    // Removing the same file twice answers false the second time, so false can also mean "was not
    // there".
    EXPECT_FALSE(LMFileUtil::rm(tree.path("file.txt")));
    // Removal is not recursive: a folder with content is refused and keeps its files.
    EXPECT_FALSE(LMFileUtil::rm(tree.path("full")));
    EXPECT_EQ(TempTree::read(tree.path("full/inner.txt")), "y");
}

// Folders and empty files both count as existing. For absolute paths the resource lookup gives the
// same answers as the plain check.
TEST(LMFileUtilTest, ExistenceOnDisk) {
    TempTree tree;
    tree.write("f.txt", "");
    EXPECT_TRUE(LMFileUtil::isExist(tree.path("f.txt")));
    EXPECT_TRUE(LMFileUtil::isExist(tree.root()));
    EXPECT_FALSE(LMFileUtil::isExist(tree.path("none")));
    EXPECT_TRUE(LMFileUtil::isExistInRes(tree.path("f.txt")));
    EXPECT_FALSE(LMFileUtil::isExistInRes(tree.path("none")));
}

TEST(LMFileUtilTest, FolderLists) {
    TempTree tree;
    tree.write("dir/a.png", "");
    tree.write("dir/b.jpg", "");
    tree.write("dir/c.png", "");
    // Writing "x" makes a folder called "sub.png". Listings do not descend into it, and the suffix
    // filter looks at the name alone, so the folder appears among the png entries.
    tree.write("dir/sub.png/x", "");
    EXPECT_EQ(sorted(LMFileUtil::getFileList(tree.path("dir"))),
              (std::vector<std::string>{"a.png", "b.jpg", "c.png", "sub.png"}));
    EXPECT_EQ(sorted(LMFileUtil::getFileListWithSuffix("png", tree.path("dir"))),
              (std::vector<std::string>{"a.png", "c.png", "sub.png"}));
    // A path that is a file and a path that does not exist both give an empty list, the same as an
    // empty folder would.
    EXPECT_TRUE(LMFileUtil::getFileList(tree.path("dir/a.png")).empty());
    EXPECT_TRUE(LMFileUtil::getFileList(tree.path("missing")).empty());
    // Same order as the plain list.
    auto all = LMFileUtil::getFileList(tree.path("dir"));
    // Remove-erase drops "b.jpg" and keeps the rest in order. The comparison below is deliberately
    // unsorted, since order is what it checks.
    all.erase(std::remove(all.begin(), all.end(), "b.jpg"), all.end());
    EXPECT_EQ(LMFileUtil::getFileListWithSuffix("png", tree.path("dir")), all);
}

// Times are matched to paths by index. With times 30, 10, 20 for "a", "b", "c", ascending order is
// b (10), c (20), a (30). An order value other than ASC or DESC, such as 2 or -1, gives an empty
// list.
TEST(LMFileUtilTest, SortFileWithInjectedTimes) {
    struct Case {
        std::vector<long> times;
        int order;
        // For equal times the rows pin an order that is not the input order, so swapping in a
        // stable sort would fail here even though it sorts correctly.
        std::vector<std::string> result;
    } cases[] = {
        {{30, 10, 20}, LMFileUtil::ASC, {"b", "c", "a"}},
        {{30, 10, 20}, LMFileUtil::DESC, {"a", "c", "b"}},
        {{5, 5, 5}, LMFileUtil::ASC, {"c", "a", "b"}}, // ties come out as the partition leaves them
        {{5, 5, 5}, LMFileUtil::DESC, {"b", "a", "c"}},
        {{2, 1, 2, 1}, LMFileUtil::ASC, {"b", "d", "a", "c"}},
        {{3, 3, 1, 3}, LMFileUtil::ASC, {"c", "d", "a", "b"}},
        {{4, 3, 2, 1}, LMFileUtil::ASC, {"d", "c", "b", "a"}},
        {{7}, LMFileUtil::DESC, {"a"}},
        {{}, LMFileUtil::ASC, {}},
        {{1, 2}, 2, {}},
        {{1, 2}, -1, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> paths;
        for (size_t i = 0; i < c.times.size(); ++i)
            paths.push_back(std::string(1, char('a' + i)));
        // Kept to show that sorting returns a new list and leaves the caller's paths as they were.
        const auto input = paths;
        EXPECT_EQ(LMFileUtil::sortFile(paths, c.times, c.order), c.result);
        EXPECT_EQ(paths, input);
    }
    // Two paths with one time cannot be paired, and the answer is an empty list, not a partial
    // one.
    EXPECT_TRUE(LMFileUtil::sortFile({"a", "b"}, std::vector<long>{1}, LMFileUtil::ASC).empty());
}

TEST(LMFileUtilTest, SortFileOnDiskAndFileTimes) {
    TempTree tree;
    tree.write("x", "");
    tree.write("y", "");
    std::vector<std::string> paths = {tree.path("x"), tree.path("y")};
    // The two files are written back to back and may carry the same time, so no fixed order is
    // expected. The checks ask for the same set of paths, times that do not fall, and a descending
    // list that mirrors the ascending one even for ties.
    auto ascending = LMFileUtil::sortFile(paths, LMFileUtil::ASC);
    auto descending = LMFileUtil::sortFile(paths, LMFileUtil::DESC);
    ASSERT_EQ(ascending.size(), 2u);
    EXPECT_EQ(sorted(ascending), sorted(paths));
    EXPECT_EQ(std::vector<std::string>(ascending.rbegin(), ascending.rend()), descending);
    EXPECT_LE(LMFileUtil::getFileCreateTime(ascending[0]), LMFileUtil::getFileCreateTime(ascending[1]));
    EXPECT_GT(LMFileUtil::getFileCreateTime(tree.path("x")), 0);

    engine::LogCapture log;
    // A failed lookup gives time 0 and a size of 0. Zero therefore marks a missing file, which is
    // why the existing file above must give more than 0.
    EXPECT_EQ(LMFileUtil::getFileCreateTime(tree.path("missing")), 0);
    EXPECT_EQ(LMFileUtil::getFileStat(tree.path("missing")).st_size, 0);
    EXPECT_TRUE(log.contains("lstat is wrong."));
}

TEST(LMFileUtilTest, CreateWriteAndReadWholeFiles) {
    TempTree tree;
    // The folder "rest" does not exist yet; createFile has to make it first.
    ASSERT_TRUE(LMFileUtil::createFile(tree.path("rest/playtime.ini")));
    EXPECT_EQ(TempTree::read(tree.path("rest/playtime.ini")), "");

    LMFileUtil::writeContentToFile("12", tree.path("rest/playtime.ini"), "w");
    // The last argument acts like an fopen mode: "w" replaces the content and "a" appends, giving
    // "1234".
    LMFileUtil::writeContentToFile("34", tree.path("rest/playtime.ini"), "a");
    EXPECT_EQ(TempTree::read(tree.path("rest/playtime.ini")), "1234");
    // Writing stops at the first zero byte, so of these 5 bytes only "ab" arrives. This helper
    // suits text; binary data goes through copy.
    LMFileUtil::writeContentToFile(std::string("ab\0cd", 5), tree.path("rest/playtime.ini"), "w");
    EXPECT_EQ(TempTree::read(tree.path("rest/playtime.ini")), "ab");
    // Creating a file that already exists empties it.
    ASSERT_TRUE(LMFileUtil::createFile(tree.path("rest/playtime.ini")));
    EXPECT_EQ(TempTree::read(tree.path("rest/playtime.ini")), "");

    // Unlike createFile, this call makes no folders, so the write has no effect.
    LMFileUtil::writeContentToFile("x", tree.path("nofolder/file"), "w");
    EXPECT_FALSE(LMFileUtil::isExist(tree.path("nofolder")));

    tree.write("bin", std::string("a\0b\0c", 5));
    // Reading, in contrast to writing, returns all 5 bytes, zeros included.
    EXPECT_EQ(LMFileUtil::readContentFromFile(tree.path("bin"), "rb"), std::string("a\0b\0c", 5));
    // A missing file reads as an empty string, so callers cannot tell it from an empty file.
    EXPECT_EQ(LMFileUtil::readContentFromFile(tree.path("missing"), "rb"), "");
    // "bin" is a file and cannot serve as a parent folder.
    EXPECT_FALSE(LMFileUtil::createFile(tree.path("bin/inside")));
}

// Six threads race to create "shared", so a folder that another thread has just made must not
// count as a failure. Every thread then makes its own n0 to n19, hence 20 entries for each.
TEST(LMFileUtilTest, FoldersFromSeveralThreads) {
    TempTree tree;
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        // The counter is captured by value because the loop changes it while threads run. The tree
        // may be captured by reference, as the joins below come before its end.
        threads.emplace_back([&tree, t] {
            for (int i = 0; i < 20; ++i) {
                std::string file = tree.path("shared/t" + std::to_string(t) + "/n" + std::to_string(i) + "/f.png");
                LMFileUtil::mkdirOfFile(file);
                LMFileUtil::createFile(file);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(LMFileUtil::getFileList(tree.path("shared/t" + std::to_string(t))).size(), 20u);
}

} // namespace

namespace {

// Stands in for the Java side, so that a test can choose the card path; an empty path means there
// is no card.
class SdCardSide : public lorimat::LMDesktopJavaSide {
public:
    std::string sdCard;
    std::string getSDCardPath() override { return sdCard; }
};

// Redirects the two sources a writable root can come from: the engine's writable path and the Java
// side's card path.
class LMFileUtilRootsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousWritable_ = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(tree_.path("data/"));
        lorimat::LMJavaSide::setCurrent(&side_);
    }
    void TearDown() override {
        // The registered pointer refers to a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        lorimat::LMJavaSide::setCurrent(nullptr);
        engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
    }
    TempTree tree_;
    SdCardSide side_;
    std::string previousWritable_;
};

// The card path is used only if it is requested and not empty; otherwise the engine's writable
// path is the answer. A missing final slash is added, so "/mnt/sdcard/app" becomes
// "/mnt/sdcard/app/". Whether a card is present does not depend on the request flag.
TEST_F(LMFileUtilRootsTest, WriteablePaths) {
    struct Case {
        std::string sdCard;
        bool useSdCard;
        std::string result;
        bool hasCard;
    } cases[] = {
        {"/mnt/sdcard/app/", true, "/mnt/sdcard/app/", true},
        {"/mnt/sdcard/app", true, "/mnt/sdcard/app/", true},
        {"", true, tree_.path("data/"), false},
        {"/mnt/sdcard/app/", false, tree_.path("data/"), true},
        {"", false, tree_.path("data/"), false},
    };
    for (const auto& c : cases) {
        side_.sdCard = c.sdCard;
        EXPECT_EQ(LMFileUtil::getWriteablePath(c.useSdCard), c.result) << '"' << c.sdCard << '"';
        EXPECT_EQ(LMFileUtil::checkSDCARD(), c.hasCard) << '"' << c.sdCard << '"';
    }
}

// Root and relative path are joined without a separator, so the roots must end in a slash
// themselves.
TEST(LMFileUtilTest, FullPathsJoinTheRootsDirectly) {
    std::string sd = lorimat::LMLocalize::SDCardPath, data = lorimat::LMLocalize::AppDataPath;
    lorimat::LMLocalize::SDCardPath = "/mnt/sdcard/app/";
    lorimat::LMLocalize::AppDataPath = "/data/app/";
    EXPECT_EQ(LMFileUtil::getSDCardPath(), "/mnt/sdcard/app/");
    EXPECT_EQ(LMFileUtil::getAppDataPath(), "/data/app/");
    EXPECT_EQ(LMFileUtil::getFullPathInSDCard("box/en/ad.png"), "/mnt/sdcard/app/box/en/ad.png");
    EXPECT_EQ(LMFileUtil::getFullPathInData("apps201210.sqlite"), "/data/app/apps201210.sqlite");
    // The roots are static and shared. The checks above use EXPECT, which carries on after a
    // failure, so this restore is still reached.
    lorimat::LMLocalize::SDCardPath = sd;
    lorimat::LMLocalize::AppDataPath = data;
}

} // namespace

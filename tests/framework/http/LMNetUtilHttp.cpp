/*
 * Runs the blocking HTTP helpers against a local test server and checks what they return, log and
 * leave on disk. The server's pages each act out one behaviour, such as a redirect loop, a cut-off
 * body or a stall. Each test works in its own fresh folder, so a directory listing can prove that
 * a failed download left no partial file. Log captures tell a reported failure from a silent one.
 */
#include "TestHttpServer.h"

#include "engine/base/Log.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMNetUtil.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using lorimat::LMFileUtil;
using lorimat::LMNetUtil;
using namespace std::string_literals;

namespace {

// Bytes outside ASCII show that a body comes through unchanged.
const std::string kOkBody = "hello \xE4\xB8\xAD body";

// Answers an empty string for a file that cannot be opened, so comparing with known content also
// proves that the file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class NetUtil : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server().running()) << "the test HTTP server did not start";
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir_ = ::testing::TempDir() + "lm_net_" + std::to_string(getpid()) + "/";
        // Removes what an interrupted run with the same process id may have left.
        std::system(("rm -rf '" + dir_ + "'").c_str());
        LMFileUtil::mkdir(dir_);
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    static TestHttpServer& server() { return TestHttpServer::shared(); }
    static std::string url(const std::string& path) { return server().url(path); }
    std::string dir_;
};

TEST_F(NetUtil, GetAnswersTheBodyOfA200Only) {
    struct Case {
        std::string url;
        std::string body;
    } cases[] = {
        {url("/ok"), kOkBody},
        {url("/notfound"), ""},        // a 404 has a body, but it is not the page
        {url("/redirect"), kOkBody},   // 302 to /ok
        {url("/loop"), ""},            // redirects are limited
        {url("/to-file-scheme"), ""},  // redirects only to http and https
        {url("/truncated"), ""},       // half a body is no body
        {"http://127.0.0.1:1/ok", ""}, // refused
        {"file:///etc/hostname", ""},  // only http and https
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(LMNetUtil::sendGetRequest(c.url), c.body) << c.url;
        // A failure writes exactly one log line and a success none. An empty body therefore always
        // stands for a failure in this table.
        EXPECT_EQ(log.lines().size(), c.body.empty() ? 1u : 0u) << c.url;
    }
    // The requests above initialised the library on their own; no test calls an init function.
    EXPECT_TRUE(LMNetUtil::NetInit.load());
}

TEST_F(NetUtil, HeadersAreSentInOrder) {
    EXPECT_EQ(LMNetUtil::sendGetRequest(url("/headers"), {"X-One: first", "X-Two: second"}), "first|second");
    // The server joins the two header values with a bar, so without headers only the bar remains.
    EXPECT_EQ(LMNetUtil::sendGetRequest(url("/headers")), "|");
}

TEST_F(NetUtil, PostSendsTheBodyAndFollowsNoRedirect) {
    EXPECT_EQ(LMNetUtil::sendPostRequest(url("/echo"), "a=1&b=\xE4\xB8\xAD"), "posted:a=1&b=\xE4\xB8\xAD");
    // The s suffix keeps the zero byte inside the string, which is five bytes long. Only the two
    // before the zero are sent.
    EXPECT_EQ(LMNetUtil::sendPostRequest(url("/echo"), "ab\0cd"s), "posted:ab");
    EXPECT_EQ(LMNetUtil::sendPostRequest(url("/echo"), "x", {"Content-Type: text/plain"}), "posted:x");
    // The same page answers a GET with the body of /ok, but a POST stops at the redirect and
    // counts as failed.
    EXPECT_EQ(LMNetUtil::sendPostRequest(url("/redirect"), "x"), "");
}

TEST_F(NetUtil, DownloadCreatesFoldersAndLeavesOnlyTheFile) {
    std::string path = dir_ + "sdcard/box/icons/a.png";
    ASSERT_TRUE(LMNetUtil::downloadFile(url("/file/a"), path));
    // The page is the ten characters "new file a" a hundred times, 1000 bytes in all.
    std::string expected;
    for (int i = 0; i < 100; ++i)
        expected += "new file a";
    EXPECT_EQ(readFile(path), expected);
    // The listing also shows that no temporary file was left beside the result.
    EXPECT_EQ(LMFileUtil::getFileList(dir_ + "sdcard/box/icons/"), std::vector<std::string>{"a.png"});

    // Followed redirect, over an existing file.
    ASSERT_TRUE(LMNetUtil::downloadFile(url("/redirect"), path));
    EXPECT_EQ(readFile(path), kOkBody);
}

TEST_F(NetUtil, FailedDownloadKeepsTheGoodFile) {
    std::string path = dir_ + "logo.png";
    const std::string good = "good old file";
    for (const std::string& page : {"/notfound"s, "/truncated"s, "/loop"s}) {
        // Written anew for each page, so one page's damage cannot hide behind another's.
        std::ofstream(path, std::ios::binary) << good;
        EXPECT_FALSE(LMNetUtil::downloadFile(url(page), path)) << page;
        EXPECT_EQ(readFile(path), good) << page;
        EXPECT_EQ(LMFileUtil::getFileList(dir_), std::vector<std::string>{"logo.png"}) << page;
    }
    // Without an earlier file, a failed download must not create one.
    std::remove(path.c_str());
    EXPECT_FALSE(LMNetUtil::downloadFile(url("/notfound"), path));
    EXPECT_FALSE(LMFileUtil::isExist(path));
}

TEST_F(NetUtil, DownloadToAnUnwritablePlaceFails) {
    std::string file = dir_ + "plain";
    std::ofstream(file) << "x";
    engine::LogCapture log;
    // A folder that cannot be made, because a file has its name.
    EXPECT_FALSE(LMNetUtil::downloadFile(url("/file/b"), file + "/sub/b.png"));
    EXPECT_TRUE(log.mentions("cannot write beside"));
}

TEST_F(NetUtil, BodiesOverTheCapFailAndKeepNothing) {
    // Sizes are taken from the limits themselves: a body of exactly the limit is accepted, one
    // byte more is refused.
    const size_t body = LMNetUtil::kMaxBodyBytes, file = LMNetUtil::kMaxDownloadBytes;
    auto n = [](size_t bytes) { return std::to_string(bytes); };
    struct Case {
        std::string page;
        bool fits;
    };
    // Announced by Content-Length, or found only while receiving.
    const Case gets[] = {{"/big/" + n(body), true},
                         {"/big/" + n(body + 1), false},
                         {"/unannounced/" + n(body), true},
                         {"/unannounced/" + n(body + 1), false},
                         {"/big/" + n(size_t(200) << 20), false}};
    // The last page announces 200 << 20 bytes, 209715200, far over the limit. A refused body comes
    // back empty, not cut to the limit.
    for (const Case& c : gets) {
        engine::LogCapture log;
        std::string got = LMNetUtil::sendGetRequest(url(c.page));
        EXPECT_EQ(got.size(), c.fits ? body : 0u) << c.page;
        EXPECT_EQ(log.mentions("body over " + n(body) + " bytes"), !c.fits) << c.page;
    }

    std::string path = dir_ + "start.zip";
    const Case downloads[] = {
        {"/big/" + n(file), true}, {"/big/" + n(file + 1), false}, {"/unannounced/" + n(file + 1), false}};
    for (const Case& c : downloads) {
        std::ofstream(path, std::ios::binary) << "good";
        engine::LogCapture log;
        EXPECT_EQ(LMNetUtil::downloadFile(url(c.page), path), c.fits) << c.page;
        // After a refusal the four bytes of "good" must still be there.
        EXPECT_EQ(readFile(path).size(), c.fits ? file : 4u) << c.page;
        EXPECT_EQ(log.mentions("body over " + n(file) + " bytes"), !c.fits) << c.page;
        EXPECT_EQ(LMFileUtil::getFileList(dir_), std::vector<std::string>{"start.zip"}) << "no partial file";
    }
}

TEST_F(NetUtil, DownloadOntoWhatCannotBeReplacedSendsNoRequest) {
    // Reads the server's tally of requests to /counted. Asking for the tally does not raise it, or
    // the comparisons below would fail.
    auto count = [] { return std::stoi(LMNetUtil::sendGetRequest(url("/count"))); };
    std::string folder = dir_ + "folder";
    LMFileUtil::mkdir(folder + "/inside");
    std::string readOnly = dir_ + "readonly.png";
    std::ofstream(readOnly) << "kept";
    chmod(readOnly.c_str(), 0444);
    std::string target = dir_ + "target.png", link = dir_ + "link.png";
    std::ofstream(target) << "target";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);

    // A folder, a read-only file and a symbolic link are each refused before the network is used,
    // which the unchanged tally proves.
    for (const std::string& path : {folder, readOnly, link}) {
        int before = count();
        engine::LogCapture log;
        EXPECT_FALSE(LMNetUtil::downloadFile(url("/counted"), path)) << path;
        EXPECT_EQ(count(), before) << path << ": no request";
        EXPECT_TRUE(log.mentions("cannot replace " + path)) << path;
    }
    EXPECT_TRUE(LMFileUtil::isExist(folder + "/inside"));
    EXPECT_EQ(readFile(readOnly), "kept");
    EXPECT_EQ(readFile(target), "target");
    struct stat status {};
    // lstat looks at the link itself; stat would follow it and report the target, hiding a link
    // that had been replaced by a file.
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));

    // A plain file is replaced, and the server is asked once.
    int before = count();
    EXPECT_TRUE(LMNetUtil::downloadFile(url("/counted"), target));
    EXPECT_EQ(count(), before + 1);
    EXPECT_EQ(readFile(target), "counted body");
}

TEST_F(NetUtil, StalledTransferTimesOutAndKeepsTheGoodFile) {
    std::string path = dir_ + "anim.zip";
    std::ofstream(path, std::ios::binary) << "good";
    // The steady clock is not moved by changes to the system time.
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(LMNetUtil::downloadFile(url("/stall"), path));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The margins, 0.5 s below the timeout and 1.5 s above it, allow for timer precision and a
    // busy machine.
    EXPECT_GE(seconds, LMNetUtil::kTimeoutSeconds - 0.5);
    EXPECT_LT(seconds, LMNetUtil::kTimeoutSeconds + 1.5);
    EXPECT_EQ(readFile(path), "good");
}

TEST_F(NetUtil, ThreadsRequestAtOnce) {
    // Takes the library back to its uninitialised state, so that the threads below meet the first
    // initialisation together.
    LMNetUtil::cleanup();
    EXPECT_FALSE(LMNetUtil::NetInit.load());
    // Sized before the threads start, so each writes only its own element and the vector never
    // reallocates.
    std::vector<std::string> bodies(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < bodies.size(); ++i) {
        // The index is captured by value because the loop changes it while the threads run. Odd
        // ones fetch a page; even ones download to a file of their own, such as t4.
        threads.emplace_back([&, i] {
            bodies[i] = i % 2 ? LMNetUtil::sendGetRequest(url("/ok"))
                              : (LMNetUtil::downloadFile(url("/file/t"), dir_ + "t" + std::to_string(i)) ? "downloaded"
                                                                                                         : "failed");
        });
    }
    // The bodies may be read only after the joins, which make the threads' writes visible here.
    for (auto& thread : threads)
        thread.join();
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(bodies[i], i % 2 ? kOkBody : "downloaded") << i;
}

} // namespace

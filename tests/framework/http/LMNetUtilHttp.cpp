#include "TestHttpServer.h"

#include "engine/base/Log.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMNetUtil.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

using lorimat::LMFileUtil;
using lorimat::LMNetUtil;
using namespace std::string_literals;

namespace {

const std::string kOkBody = "hello \xE4\xB8\xAD body";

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
        dir_ = ::testing::TempDir() + "lm_net_" + std::to_string(getpid()) + "/";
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
        EXPECT_EQ(log.lines().size(), c.body.empty() ? 1u : 0u) << c.url;
    }
    EXPECT_TRUE(LMNetUtil::NetInit.load());
}

TEST_F(NetUtil, HeadersAreSentInOrder) {
    EXPECT_EQ(LMNetUtil::sendGetRequest(url("/headers"), {"X-One: first", "X-Two: second"}), "first|second");
    EXPECT_EQ(LMNetUtil::sendGetRequest(url("/headers")), "|");
}

TEST_F(NetUtil, PostSendsTheBodyAndFollowsNoRedirect) {
    EXPECT_EQ(LMNetUtil::sendPostRequest(url("/echo"), "a=1&b=\xE4\xB8\xAD"), "posted:a=1&b=\xE4\xB8\xAD");
    EXPECT_EQ(LMNetUtil::sendPostRequest(url("/echo"), "ab\0cd"s), "posted:ab");
    EXPECT_EQ(LMNetUtil::sendPostRequest(url("/echo"), "x", {"Content-Type: text/plain"}), "posted:x");
    EXPECT_EQ(LMNetUtil::sendPostRequest(url("/redirect"), "x"), "");
}

TEST_F(NetUtil, DownloadCreatesFoldersAndLeavesOnlyTheFile) {
    std::string path = dir_ + "sdcard/box/icons/a.png";
    ASSERT_TRUE(LMNetUtil::downloadFile(url("/file/a"), path));
    std::string expected;
    for (int i = 0; i < 100; ++i)
        expected += "new file a";
    EXPECT_EQ(readFile(path), expected);
    EXPECT_EQ(LMFileUtil::getFileList(dir_ + "sdcard/box/icons/"), std::vector<std::string>{"a.png"});

    // Followed redirect, over an existing file.
    ASSERT_TRUE(LMNetUtil::downloadFile(url("/redirect"), path));
    EXPECT_EQ(readFile(path), kOkBody);
}

TEST_F(NetUtil, FailedDownloadKeepsTheGoodFile) {
    std::string path = dir_ + "logo.png";
    const std::string good = "good old file";
    for (const std::string& page : {"/notfound"s, "/truncated"s, "/loop"s}) {
        std::ofstream(path, std::ios::binary) << good;
        EXPECT_FALSE(LMNetUtil::downloadFile(url(page), path)) << page;
        EXPECT_EQ(readFile(path), good) << page;
        EXPECT_EQ(LMFileUtil::getFileList(dir_), std::vector<std::string>{"logo.png"}) << page;
    }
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

TEST_F(NetUtil, StalledTransferTimesOutAndKeepsTheGoodFile) {
    std::string path = dir_ + "anim.zip";
    std::ofstream(path, std::ios::binary) << "good";
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(LMNetUtil::downloadFile(url("/stall"), path));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, LMNetUtil::kTimeoutSeconds - 0.5);
    EXPECT_LT(seconds, LMNetUtil::kTimeoutSeconds + 1.5);
    EXPECT_EQ(readFile(path), "good");
}

TEST_F(NetUtil, ThreadsRequestAtOnce) {
    LMNetUtil::cleanup();
    EXPECT_FALSE(LMNetUtil::NetInit.load());
    std::vector<std::string> bodies(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < bodies.size(); ++i) {
        threads.emplace_back([&, i] {
            bodies[i] = i % 2 ? LMNetUtil::sendGetRequest(url("/ok"))
                              : (LMNetUtil::downloadFile(url("/file/t"), dir_ + "t" + std::to_string(i)) ? "downloaded"
                                                                                                         : "failed");
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(bodies[i], i % 2 ? kOkBody : "downloaded") << i;
}

} // namespace

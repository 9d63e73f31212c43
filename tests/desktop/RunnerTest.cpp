// Runs the built host as a program: the scripted runner's files, exit statuses and the --stats line.
#include "engine/render/EglOffscreenContext.h"
#include "engine/support/TestImages.h"
#include "engine/textures/Image.h"
#include "tests/support/ServerProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct HostRun {
    int status = -1;
    std::string out, err;
};

// The host with the arguments (no shell quoting needed: the paths are plain), started by the launcher when one is
// given (an environment, a virtual display).
HostRun runHost(const std::string& args, const std::string& launcher = "") {
    std::string dir = ::testing::TempDir();
    // Tests run in parallel processes: every run has files of its own.
    static int runs = 0;
    std::string tag = std::to_string(getpid()) + "_" + std::to_string(runs++);
    std::string out = dir + "host_out_" + tag + ".txt", err = dir + "host_err_" + tag + ".txt";
    std::string command = launcher + (launcher.empty() ? "" : " ") + LM_HOST_PATH + " --assets " LM_ASSETS_DIR " " +
                          args + " >" + out + " 2>" + err;
    HostRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    run.out = slurp(out);
    run.err = slurp(err);
    std::remove(out.c_str());
    std::remove(err.c_str());
    return run;
}

// A name in the temporary folder of this process's own: several builds' tests may run at once.
std::string ownTemp(const std::string& name) {
    return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = ownTemp(name);
    std::ofstream(path) << text;
    return path;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::regex kStatsLine(R"(frames \d+ update_ms_p50 \d+\.\d{3} update_ms_p99 \d+\.\d{3} draw_ms_p50 \d+\.\d{3} )"
                            R"(draw_ms_p99 \d+\.\d{3} draw_calls_p50 \d+ draw_calls_max \d+ textures \d+ )"
                            R"(texture_bytes \d+ rss_kb \d+\n)");

TEST(Runner, ScriptTapsALessonCardAndTakesTwoDifferentShots) {
    if (!engine::EglOffscreenContext::isAvailable()) GTEST_SKIP() << "no EGL device: headless runner not tested";
    std::string before = ownTemp("runner_before.png");
    std::string after = ownTemp("runner_after.png");
    std::remove(before.c_str());
    std::remove(after.c_str());
    // The menu is up after the launch's loading screen (1.1 s); card 1 sits at (450, 340) design points:
    // (450, 428) in the 1024 x 768 window, origin top-left.
    std::string script = writeFile("runner_tap.script", "# tap a lesson card on the menu, then take shots\n"
                                                        "80 shot " +
                                                            before +
                                                            "\n"
                                                            "90 tap 450 428\n"
                                                            "150 shot " +
                                                            after + "\n");
    HostRun run =
        runHost("--headless --launch-flag --data " + ownTemp("runner_data") + " --script " + script + " --stats");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string a = readBytes(before), b = readBytes(after);
    ASSERT_GT(a.size(), 8u);
    ASSERT_GT(b.size(), 8u);
    EXPECT_EQ(a.substr(1, 3), "PNG");
    EXPECT_NE(a, b) << "the tap changed nothing on screen";
    EXPECT_TRUE(std::regex_match(run.out, kStatsLine)) << run.out;
    EXPECT_NE(run.out.find("frames 151 "), std::string::npos) << run.out;
}

TEST(Runner, StatsLineWithoutDrawingAndFrameCount) {
    HostRun run = runHost("--no-render --frames 25 --stats");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::regex_match(run.out, kStatsLine)) << run.out;
    EXPECT_NE(run.out.find("frames 25 "), std::string::npos);
    EXPECT_NE(run.out.find("draw_calls_max 0 "), std::string::npos);
}

TEST(Runner, BackgroundHoldsTheAppUntilForeground) {
    std::string data = ::testing::TempDir() + "runner_background_" + std::to_string(getpid());
    // The frame at which the menu comes after the loading screen, with the script's events.
    auto menuFrame = [&](const std::string& events) {
        std::system(("rm -rf '" + data + "'").c_str());
        std::string script = writeFile("runner_background.script", events);
        HostRun run = runHost("--no-render --launch-flag --frames 150 --data " + data + " --script " + script);
        EXPECT_EQ(run.status, 0) << run.err;
        std::smatch found;
        if (!std::regex_search(run.err, found, std::regex(R"(HOST: frame (\d+): controller WelcomeController)")))
            return std::make_pair(-1L, run.err);
        return std::make_pair(std::stol(found[1]), run.err);
    };
    auto [plain, plainLog] = menuFrame("");
    ASSERT_GT(plain, 20) << plainLog;
    auto [held, heldLog] = menuFrame("10 background\n50 foreground\n");
    EXPECT_EQ(held, plain + 40) << heldLog;
    size_t background = heldLog.find("HOST: frame 10: background");
    size_t foreground = heldLog.find("HOST: frame 50: foreground");
    ASSERT_NE(background, std::string::npos) << heldLog;
    EXPECT_LT(background, foreground);
    std::system(("rm -rf '" + data + "'").c_str());
}

// The window and the sound libraries are loaded by a window alone: a run without one stays clear of their cost.
TEST(Runner, WindowAndSoundLibrariesLoadOnlyForAWindow) {
    HostRun run = runHost("--no-render --frames 2", "env LD_DEBUG=files");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("libtinyxml2"), std::string::npos) << "the loader's trace is missing";
    EXPECT_EQ(run.err.find("libSDL2"), std::string::npos) << "SDL2 loaded without a window";

    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run: window not tested";
    std::string data = ownTemp("runner_window_data");
    // The window's system libraries (X11, D-Bus) keep allocations until exit: no leak check there.
    HostRun window = runHost("--launch-flag --frames 3 --data " + data,
                             "xvfb-run -a env LD_DEBUG=files ASAN_OPTIONS=detect_leaks=0");
    std::system(("rm -rf '" + data + "'").c_str());
    ASSERT_EQ(window.status, 0) << window.err;
    EXPECT_NE(window.err.find("libSDL2-2.0.so.0"), std::string::npos);
    EXPECT_NE(window.err.find("HOST: first frame drawn"), std::string::npos) << window.err;
    EXPECT_EQ(window.err.find("LIBRARY:"), std::string::npos) << window.err;
}

// libcurl is loaded at the first request, not at the start: the launch's requests and downloads still reach the
// maker's test server through it.
TEST(Runner, HttpLibraryLoadsAtTheFirstRequestAndCarriesTheLaunchRequests) {
    lmtest::ServerProcess server(
        {LM_PYTHON3, LM_MAKER_SERVER, "--assets", LM_ASSETS_DIR, "--port", "0", "--watch-stdin"});
    ASSERT_GT(server.port(), 0) << "the maker's test server did not start";
    std::string data = ownTemp("runner_net_data");
    std::system(("rm -rf '" + data + "'").c_str());
    // The requests run on workers: the script waits for them.
    std::string script = writeFile("runner_net.script", "5 idle\n");
    HostRun run =
        runHost("--no-render --launch-flag --frames 10 --server http://127.0.0.1:" + std::to_string(server.port()) +
                    "/ --data " + data + " --script " + script,
                "env LD_DEBUG=files");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("file=libcurl.so.4 [0];  dynamically loaded by"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("file=libcurl.so.4 [0];  needed by"), std::string::npos) << "libcurl loaded at the start";
    EXPECT_EQ(run.err.find("NET: "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("LIBRARY: "), std::string::npos) << run.err;
    std::ifstream downloaded(data + "/sdcard/com.vantel.lorimat/en/img/ad/car1_en.png", std::ios::binary);
    char magic[4] = {};
    downloaded.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << "the launch's ad image was not downloaded";
    std::system(("rm -rf '" + data + "'").c_str());
}

// A start that fails after the launch still waits for the workers the launch began before the process ends: the
// launch's ad image is there, whole, when the host has exited.
TEST(Runner, AFailedStartWaitsForTheLaunchWorkers) {
    lmtest::ServerProcess server(
        {LM_PYTHON3, LM_MAKER_SERVER, "--assets", LM_ASSETS_DIR, "--port", "0", "--watch-stdin"});
    ASSERT_GT(server.port(), 0) << "the maker's test server did not start";
    std::string data = ownTemp("runner_failed_start_data");
    std::system(("rm -rf '" + data + "'").c_str());
    HostRun run = runHost("--no-render --launch-flag --start NoSuchController --server http://127.0.0.1:" +
                          std::to_string(server.port()) + "/ --data " + data);
    EXPECT_EQ(run.status, 2) << run.err;
    std::ifstream downloaded(data + "/sdcard/com.vantel.lorimat/en/img/ad/car1_en.png", std::ios::binary);
    char magic[4] = {};
    downloaded.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << "the host ended before the launch's workers";
    std::system(("rm -rf '" + data + "'").c_str());
}

// Programs linked at one start are kept in the user's cache folder, not the data folder; the next start links them
// from there (it does not write them again) and draws the same frames. The driver may refuse a kept binary when its
// own shader cache was not written yet when the start before ended: that start compiles and keeps it again, once.
TEST(Runner, ALaterStartLinksTheKeptProgramsAndDrawsTheSameFrames) {
    if (!engine::EglOffscreenContext::isAvailable()) GTEST_SKIP() << "no EGL device: headless runner not tested";
    std::string cache = ownTemp("runner_program_cache");
    std::string kept = cache + "/lorimat/programs/TextureColor.bin";
    std::system(("rm -rf '" + cache + "'").c_str());
    std::vector<std::vector<std::string>> shots;
    ino_t keptFile = 0;
    bool healed = false;
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        std::string data = ownTemp("runner_program_data" + std::to_string(start));
        // The loading screen, then the menu.
        shots.emplace_back();
        for (int frame : {0, 90})
            shots.back().push_back(
                ownTemp("runner_program_" + std::to_string(start) + "_" + std::to_string(frame) + ".png"));
        HostRun run = runHost("--headless --launch-flag --frames 91 --data " + data + " --shot 0:" + shots.back()[0] +
                                  " --shot 90:" + shots.back()[1],
                              "env XDG_CACHE_HOME=" + cache);
        ASSERT_EQ(run.status, 0) << run.err;
        struct stat info {};
        ASSERT_EQ(stat(kept.c_str(), &info), 0) << "no kept program binary";
        struct stat programs {};
        EXPECT_NE(stat((data + "/programs").c_str(), &programs), 0) << "program binaries in the data folder";
        std::system(("rm -rf '" + data + "'").c_str());
        bool refused = run.out.find("kept binary refused") != std::string::npos ||
                       run.err.find("kept binary refused") != std::string::npos;
        if (start > 0 && refused && !healed) {
            healed = true;
        } else if (start > 0) {
            EXPECT_FALSE(refused) << run.err;
            EXPECT_EQ(info.st_ino, keptFile) << "the start wrote the program again";
            break;
        }
        keptFile = info.st_ino;
    }
    ASSERT_GE(shots.size(), 2u);
    for (size_t i = 0; i < shots.front().size(); ++i) {
        std::string first = readBytes(shots.front()[i]);
        ASSERT_GT(first.size(), 8u);
        EXPECT_EQ(first, readBytes(shots.back()[i])) << shots.front()[i];
    }
    for (const auto& start : shots)
        for (const std::string& shot : start)
            std::remove(shot.c_str());
    std::system(("rm -rf '" + cache + "'").c_str());
}

// libtiff is loaded at the first TIFF, not at the start: the loading screen's picture given as a TIFF still shows.
TEST(Runner, TiffLibraryLoadsAtTheFirstTiffAndDecodesIt) {
    if (!engine::EglOffscreenContext::isAvailable()) GTEST_SKIP() << "no EGL device: headless runner not tested";
    // The sample assets, with the loading screen's 360 x 120 picture a red TIFF under its PNG name.
    std::string assets = ownTemp("runner_tiff_assets");
    ASSERT_EQ(std::system(("rm -rf '" + assets + "' && cp -rs " LM_ASSETS_DIR "/. '" + assets + "'").c_str()), 0);
    engine_test::TiffPicture red;
    red.width = 360;
    red.height = 120;
    for (int i = 0; i < red.width * red.height; ++i)
        red.samples.insert(red.samples.end(), {255, 0, 0});
    std::string picture = assets + "/resource-android/loading.png";
    std::remove(picture.c_str());
    std::ofstream(picture, std::ios::binary) << engine_test::encodeTiff(red);
    std::string shot = ownTemp("runner_tiff.png");
    std::remove(shot.c_str());

    std::string data = ownTemp("runner_tiff_data");
    HostRun run =
        runHost("--headless --launch-flag --frames 1 --data " + data + " --assets " + assets + " --shot 0:" + shot,
                "env LD_DEBUG=files");
    std::system(("rm -rf '" + assets + "' '" + data + "'").c_str());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("file=libtiff.so.6 [0];  dynamically loaded by"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("file=libtiff.so.6 [0];  needed by"), std::string::npos) << "libtiff loaded at the start";
    EXPECT_EQ(run.err.find("IMAGE: "), std::string::npos) << run.err;
    engine::Image frame;
    ASSERT_TRUE(frame.initWithImageFile(shot));
    // Left of the label, inside the picture, which the screen centres.
    const unsigned char* pixel = frame.getData() + (384 * frame.getWidth() + 345) * 4;
    EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{255, 0, 0, 255}));
}

TEST(Runner, BadInputExitsWithStatusTwo) {
    std::string script = writeFile("runner_bad.script", "1 tap 10 10\n2 tap ten 10\n");
    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"--no-render --script " + script, script + ":2: expected FRAME tap X Y: \"2 tap ten 10\""},
        {"--no-render --script " + ::testing::TempDir() + "no_such.script", "cannot read the script"},
        {"--frames zero", "--frames wants a positive count"},
        {"--headless --no-render", "exclude each other"},
        {"--no-render --start NoSuchController", "--start: \"NoSuchController\" names no controller"},
    };
    for (const Case& c : cases) {
        HostRun run = runHost(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace

#include "desktop/Host.h"

#include "desktop/FrameStats.h"
#include "desktop/Script.h"
#include "desktop/SdlMixerAudioEngine.h"
#include "desktop/WindowInput.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/EglOffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlWindowContext.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/jni/LMDesktopJavaSide.h"
#include "framework/resource/LMLocalize.h"
#include "game/app/AppDelegate.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxJobs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

// How long `FRAME idle` and the exit wait for the hub's workers (a request gives up within 6 s).
constexpr int kIdleBoundMs = 10000;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool readScript(const std::string& file, std::vector<ScriptEvent>& events, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot read the script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), file, events, error);
}

// What the Java side would report at start: language, country, data folder, launch flag.
void configureJavaSide(const HostConfig& config) {
    lorimat::LMDesktopJavaSide* side = lorimat::LMDesktopJavaSide::getInstance();
    if (!config.lang.empty()) {
        side->setLanguage(config.lang);
        engine::Application::setPlatformLanguageCode(config.lang);
    }
    if (!config.country.empty()) side->setCountry(config.country);
    if (!config.dataDir.empty()) side->setDataFolder(config.dataDir);
    lorimat::LMLocalize::LaunchFlag = config.launchFlag;
    // The hub's server: "{lang}" in the address stands for the server language; none keeps the default.
    if (!config.serverUrl.empty()) BoxConst::setHostPattern(config.serverUrl);
}

void configureFiles(const HostConfig& config) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string assets = config.assetsDir.empty() ? LM_DEFAULT_ASSETS_DIR : config.assetsDir;
    if (!assets.empty() && assets.back() != '/') assets += '/';
    files->setResourceRoot(assets);
    if (!config.dataDir.empty()) {
        std::string data = config.dataDir;
        if (data.back() != '/') data += '/';
        files->setWritablePath(data);
    }
}

// Where linked programs are kept as driver binaries between starts, so a later start skips the shader compiler: the
// user's cache folder, as the driver keeps its own there (the data folder holds the app's files alone). None when
// there is no such folder.
std::string programCacheFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && cacheHome[0] == '/') return std::string(cacheHome) + "/lorimat/programs/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/lorimat/programs/";
    return {};
}

bool saveShot(engine::Renderer& renderer, const std::string& file, long frame) {
    engine::Image* image = renderer.captureFrame();
    if (!image || !image->saveToFile(file)) {
        engine::log("HOST: frame %ld: cannot save the screenshot %s", frame, file.c_str());
        return false;
    }
    engine::log("HOST: frame %ld saved to %s", frame, file.c_str());
    return true;
}

void applyEvent(engine::HeadlessDriver& driver, const ScriptEvent& e) {
    switch (e.kind) {
    case ScriptEvent::Kind::Down:
        driver.touchDown(e.touchId, e.x, e.y);
        break;
    case ScriptEvent::Kind::Move:
        driver.touchMove(e.touchId, e.x, e.y);
        break;
    case ScriptEvent::Kind::Up:
        driver.touchUp(e.touchId, e.x, e.y);
        break;
    case ScriptEvent::Kind::KeyBack:
        driver.pressBack();
        break;
    case ScriptEvent::Kind::KeyMenu:
        driver.pressMenu();
        break;
    case ScriptEvent::Kind::Shot:
        break;
    case ScriptEvent::Kind::Background:
    case ScriptEvent::Kind::Foreground: {
        bool background = e.kind == ScriptEvent::Kind::Background;
        engine::log("HOST: frame %ld: %s", e.frame, background ? "background" : "foreground");
        WindowInput::setInBackground(driver, background);
        break;
    }
    case ScriptEvent::Kind::Idle:
        // Workers run in real time while frames do not: the script waits for their results here.
        if (!BoxJobs::waitIdle(kIdleBoundMs))
            engine::log("HOST: frame %ld: a hub worker still runs after %d ms; the script goes on", e.frame,
                        kIdleBoundMs);
        break;
    }
}

// Launches the application delegate and shows --start's controller, if any: kHostOk, or the status to exit with.
int startApp(engine::HeadlessDriver& driver, AppDelegate& app, const std::string& startController) {
    if (driver.launch(app) != 0) {
        std::fprintf(stderr, "lorimat-host: the application did not launch\n");
        return kHostFailed;
    }
    if (startController.empty()) return kHostOk;
    lorimat::LMDirector* lmDirector = lorimat::LMDirector::getInstance();
    lorimat::LMController* start = lmDirector->getController(startController);
    if (!start) {
        std::fprintf(stderr, "lorimat-host: --start: \"%s\" names no controller\n", startController.c_str());
        return kHostBadInput;
    }
    // The scene takes over the controller's construction reference.
    lmDirector->replaceScene(lorimat::LMScene::create(start));
    return kHostOk;
}

} // namespace

int runHost(const HostConfig& config, Clock::time_point started) {
    std::vector<ScriptEvent> events;
    std::string error;
    if (!config.scriptFile.empty() && !readScript(config.scriptFile, events, error)) {
        std::fprintf(stderr, "lorimat-host: %s\n", error.c_str());
        return kHostBadInput;
    }
    std::vector<Shot> shots = config.shots;
    for (const ScriptEvent& e : events)
        if (e.kind == ScriptEvent::Kind::Shot) shots.push_back({e.frame, e.file});
    std::stable_sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.frame < b.frame; });

    long frames = config.frames;
    if (frames < 0 && config.mode != HostConfig::Mode::Window) {
        long last = 59;
        if (!events.empty()) last = std::max(last, events.back().frame);
        if (!shots.empty()) last = std::max(last, shots.back().frame);
        frames = last + 1;
    }
    if (frames >= 0 &&
        ((!events.empty() && events.back().frame >= frames) || (!shots.empty() && shots.back().frame >= frames)))
        engine::log("HOST: events or shots after frame %ld are not run", frames - 1);
    if (config.mode == HostConfig::Mode::NoRender && !shots.empty())
        engine::log("HOST: --no-render draws nothing: %zu screenshot(s) skipped", shots.size());

    configureFiles(config);
    configureJavaSide(config);

    // Surface: a window, an offscreen framebuffer, or none.
    std::unique_ptr<engine::GLContext> context;
    engine::SdlWindowContext* window = nullptr;
    if (config.mode == HostConfig::Mode::Window) {
        auto created = engine::SdlWindowContext::create("Lorimat", config.width, config.height);
        if (!created) {
            std::fprintf(stderr, "lorimat-host: no window could be opened (try --headless)\n");
            return kHostNoWindow;
        }
        window = created.get();
        context = std::move(created);
    } else if (config.mode == HostConfig::Mode::Headless) {
        context = engine::EglOffscreenContext::create(config.width, config.height);
        if (!context) {
            std::fprintf(stderr, "lorimat-host: no offscreen GL ES 2.0 context (EGL)\n");
            return kHostFailed;
        }
    }
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::SceneRenderer> sceneRenderer;
    if (context) {
        renderer = engine::Renderer::create(*context, programCacheFolder());
        if (!renderer) {
            std::fprintf(stderr, "lorimat-host: the renderer cannot start\n");
            return kHostFailed;
        }
        sceneRenderer = std::make_unique<engine::SceneRenderer>(*renderer);
        sceneRenderer->setFinishEachFrame(config.stats);
    }
    if (window) {
        if (auto audio = SdlMixerAudioEngine::create()) engine::AudioEngine::setInstance(std::move(audio));
    }

    int frameWidth = context ? context->width() : config.width;
    int frameHeight = context ? context->height() : config.height;
    int status = kHostOk;
    {
        engine::HeadlessDriver driver(engine::Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
        engine::Director* director = engine::Director::getInstance();
        director->setRenderer(sceneRenderer.get());
        std::unique_ptr<WindowInput> input;
        if (window) input = std::make_unique<WindowInput>(*window, driver);

        // The system starts as on the device: the engine launches the application delegate.
        AppDelegate app;
        // A start that fails runs no frame but still ends below, after the workers the launch began.
        status = startApp(driver, app, config.startController);
        const bool launched = status == kHostOk;
        const long frameCount = launched ? frames : 0;

        FrameStats stats;
        const lorimat::LMController* shownController = nullptr;
        size_t nextEvent = 0, nextShot = 0;
        bool firstDrawn = false;
        const double frameMs = 1000.0 / 60;
        for (long frame = 0; frameCount < 0 || frame < frameCount; ++frame) {
            Clock::time_point frameStart = Clock::now();
            for (; nextEvent < events.size() && events[nextEvent].frame <= frame; ++nextEvent)
                applyEvent(driver, events[nextEvent]);
            if (input && !input->poll()) break;

            Clock::time_point runStart = Clock::now();
            driver.advance(1);
            double totalMs = millisSince(runStart);
            double drawMs = sceneRenderer ? sceneRenderer->lastDrawMs() : 0;
            stats.addFrame(std::max(0.0, totalMs - drawMs), drawMs, static_cast<int>(director->getDrawCallCount()));
            // Scripts and their checks follow the screens by this line.
            const lorimat::LMController* current = lorimat::LMDirector::getInstance()->getCurrentController();
            if (current != shownController) {
                shownController = current;
                if (current)
                    engine::log("HOST: frame %ld: controller %s", frame, current->getClass()->getName().c_str());
            }
            if (!firstDrawn && renderer) {
                firstDrawn = true;
                engine::log("HOST: first frame drawn %.1f ms after start", millisSince(started));
            }
            for (; nextShot < shots.size() && shots[nextShot].frame <= frame; ++nextShot) {
                if (!renderer || shots[nextShot].frame < frame) continue;
                if (!saveShot(*renderer, shots[nextShot].file, frame)) status = kHostFailed;
                engine::AutoreleasePool::getInstance()->drain();
            }
            if (window) {
                // While the app is in the background no frame is drawn: keep the last one on screen.
                if (director->isAnimating()) context->present();
                double left = frameMs - millisSince(frameStart);
                if (left > 1) engine::SdlLibrary::get()->SDL_Delay(static_cast<Uint32>(left));
            }
        }
        if (config.stats && launched)
            std::printf(
                "%s\n",
                stats.line(engine::Texture2D::liveCount(), engine::Texture2D::liveBytes(), FrameStats::residentKb())
                    .c_str());
        director->setRenderer(nullptr);
    }
    // Detached hub workers use the store, the files and the hub's statics: let them end (a request times out
    // within 6 s) before the process takes those away.
    if (!BoxJobs::waitIdle(kIdleBoundMs)) engine::log("HOST: a hub worker was still running at exit");
    engine::AudioEngine::getInstance()->end();
    engine::AudioEngine::setInstance(nullptr);
    sceneRenderer.reset();
    renderer.reset();
    context.reset();
    if (window) engine::SdlLibrary::get()->SDL_Quit();
    return status;
}

} // namespace desktop

#pragma once

namespace engine {

/// Base of the app delegate: the platform creates it once and calls run(), then reports background and
/// foreground. The newest Application is the current one.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The current application, null when none exists.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Launches the app: applicationDidFinishLaunching. Answers 0, or 1 when launching failed.
    int run();
};

} // namespace engine

#pragma once

#include "engine/director/Application.h"

/// The game's application delegate: prepares the engine's director, runs the framework start-up and picks
/// the first scene (the hub's start screen, or the game behind a loading screen when the Java side set the
/// launch flag).
class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    /// Ends the audio engine.
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

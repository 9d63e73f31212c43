#pragma once

#include "framework/core/LMController.h"

#include <string>
#include <vector>

/// The start animation: the downloaded one (an archive on the SD card) or the default one, with its timed
/// sounds; after 5 s the hub of the game's age group.
class BoxLayer2Controller : public lorimat::LMController {
    LM_CLASS_DECLARE(BoxLayer2Controller)

public:
    static constexpr float kHubSeconds = 5.0f;

    BoxLayer2Controller() = default;

    void onPreLoad() override;
    lorimat::LMView* View() override;
    void startup() override;
    void onResUnload() override;
    /// The switch to the hub of the app type.
    void toHub();

    /// Images the build registered from the archive; empty when the default animation plays.
    const std::vector<std::string>& getArchiveFrames() const { return archiveFrames_; }
    void setArchiveFrames(const std::vector<std::string>& frames) { archiveFrames_ = frames; }

private:
    std::vector<std::string> archiveFrames_;
};

#pragma once

#include <string>

namespace engine {
class Ref;
}

/// Bridge between the hub and the game: launch of the game's first controller and the return button.
/// Static operations only; engine thread.
class BoxUtil {
public:
    /// First scene of a launch straight into the game: the loading screen, then the controller named by the
    /// value "app_controller" under a 0.5 s cross-fade. Without that value (or with a name that is no
    /// registered controller): a plain LMController, no loading screen.
    static void runGame();
    /// From the hub into the game: a 0.5 s cross-fade to the framework's loading screen (white, the loading
    /// picture, the advertisement check), then after 0.6 s a 0.5 s cross-fade to the controller named by
    /// "app_controller" (a plain LMController without that value or with a name that is no controller).
    static void startGame();
    /// The loading screen's startup selector in startGame.
    static void loading(engine::Ref* sender);
    /// Adds the return button to the hub (top left of the design area) to the current view.
    static void addReturnButton();
    /// The return button's selector: the hub of the game's app type, read afresh from the app database.
    static void backToBox(engine::Ref* sender);

    /// The language code of the server requests and of the per-language folders: "zh-Hant" for "zht",
    /// "zh-Hans" for "zh", any other LMLocalize::Lang unchanged. Any thread.
    static std::string getLang4Box();
    /// "spring", "summer", "autumn" or "winter" for the stored season "0" (or none) to "3" of the server
    /// language; "" for anything else.
    static std::string getSeasonName();

    BoxUtil() = delete;
};

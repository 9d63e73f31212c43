#pragma once

namespace lorimat {
class LMController;
}

/// Scene switches of the game. The controller comes fresh from new; its scene takes over that reference.
class LessonScene {
public:
    /// LMDirector::replaceScene; a null controller does nothing.
    static void replaceWith(lorimat::LMController* controller);
    /// LMDirector::runWithScene; a null controller does nothing.
    static void runWith(lorimat::LMController* controller);
};

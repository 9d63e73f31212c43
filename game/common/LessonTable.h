#pragma once

namespace lorimat {
class LMController;
}

/// One lesson of the ring. The index is the tag of the lesson's card in the menu.
struct LessonInfo {
    int index;
    const char* controllerName; ///< registered class name
    const char* mediatorName;   ///< null when the view is the model (straight/curve)
    const char* valueFile;
    const char* animationFile;
    const char* latchKey;   ///< true while home, previous and next may still act
    const char* introFlag;  ///< true = skip the spoken title once
    const char* introVoice; ///< localised effect name
    int adRule;             ///< 1, 2 or 3 (LessonAd)
    const char* restartKey; ///< position of the restart button
    const char* background; ///< the shell's background image at "center"
};

/// The nine lessons in menu order; next and previous walk the ring modulo nine.
class LessonTable {
public:
    static const int Count = 9;

    /// Any integer is taken modulo nine.
    static const LessonInfo& get(int index);
    static int previous(int index) { return (index + Count - 1) % Count; }
    static int next(int index) { return (index + 1) % Count; }

    /// A new controller of the lesson, carrying its construction reference: LMScene::create takes that over
    /// (release it only when no scene is made). Null for an index outside 0 to 8.
    static lorimat::LMController* newController(int index);
    /// A new lesson menu controller, owned as above.
    static lorimat::LMController* newMenuController();
};

/// The banner codes of a lesson's ad rule; big means "BaseWidth" x "BaseHeight" >= 1024 x 768.
class LessonAd {
public:
    static bool isBigDesign();
    static int layout(int rule);
    static int size(int rule);
};

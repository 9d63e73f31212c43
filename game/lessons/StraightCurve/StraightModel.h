#pragma once

#include "framework/view/LMLayer.h"
#include "game/common/LessonShell.h"

#include <map>
#include <set>

namespace engine {
class Node;
class Ref;
class Touch;
} // namespace engine
namespace lorimat {
class LMSprite;
}

class BladeTrail;

/// View and model of the straight/curve lesson in one touch layer. A stroke that begins on the dotted straight
/// line or the dotted curve is drawn as a trail inside that line's zone; one of 8 points or more speaks its word
/// and, half a second later, shows a real-world object of its kind, after which the line may be traced again.
/// Touches are handled one by one; several fingers may draw at once, each with its own trail.
/// Scene state: the user defaults "lineOrNot", "drawLine", "drawNoLine", "myScType1/2", "myScRandom1/2", "scType".
class StraightModel : public lorimat::LMLayer, public LessonShell {
public:
    enum Tag {
        kStraightThingTag = 1,
        kCurveThingTag = 2,
        kStraightMagicTag = 11,
        kCurveMagicTag = 12,
        kGuideHandTag = 15,
    };
    static constexpr int kPointLimit = 20000;
    /// Fewer trail points than this and a stroke is discarded.
    static constexpr int kJudgedPoints = 8;

    /// Autoreleased; touch handling on; the buttons, the intro voice, the lines and the guide hand are built.
    static StraightModel* create();
    ~StraightModel() override;

    void dottedLine();
    void addButton();

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    /// Handled as ended.
    void touchCancelled(engine::Touch* touch) override;

    void allotShow(int kind);
    void delayScene1(float dt);
    void delayScene2(float dt);
    void showScene(int variant, int kind);
    void realisticSociety1(int variant);
    void realisticSociety2(int variant);
    void resetSprite(engine::Node* object);
    void curveSound(int variant, int kind);
    void cureRun(float dt);

    void scGuidue();
    void finishGuide();

    /// "sc.pointScale", or "sc.pointScale_hd" on a content scale factor above 1; touch points are divided by it.
    float returnLineFloat() const;

    /// The word buttons' selectors: the click, then the word.
    void sound1(engine::Ref* sender = nullptr);
    void sound2(engine::Ref* sender = nullptr);

    /// Only switches drawing off.
    void stopSceneEffect() override;
    /// Strokes in progress end silently.
    void onExit() override;

    /// Borrowed: the trail of the touch's stroke in progress, or null.
    BladeTrail* trailOf(int touchId) const;
    size_t strokesInProgress() const { return strokes_.size(); }
    int getPointCount() const { return pointCount_; }
    lorimat::LMSprite* straightLine() const { return straightLine_; }
    lorimat::LMSprite* curvedLine() const { return curvedLine_; }
    lorimat::LMSprite* straightZone() const { return straightZone_; }
    lorimat::LMSprite* curveZone() const { return curveZone_; }

    using LessonShell::addLessonBackground;

protected:
    StraightModel();
    lorimat::LMView* shellView() override { return this; }
    /// The curve's sound timer stops before any switch.
    void beforeSwitch() override;

private:
    /// The stroke's end: judged, or removed when too short.
    void endStroke(engine::Touch* touch);
    void dropStrokes();
    engine::Point trailPoint(const engine::Point& local) const;

    /// The trail of each stroke in progress by touch id, retained until the stroke ends.
    std::map<int, BladeTrail*> strokes_;
    /// The trail of the stroke being judged; retained while it is.
    BladeTrail* currentTrail_ = nullptr;
    int pointCount_ = 0;
    lorimat::LMSprite* straightLine_ = nullptr;
    lorimat::LMSprite* curvedLine_ = nullptr;
    lorimat::LMSprite* straightZone_ = nullptr;
    lorimat::LMSprite* curveZone_ = nullptr;
    /// Touches that a button of the layer holds.
    std::set<int> buttonTouches_;
};

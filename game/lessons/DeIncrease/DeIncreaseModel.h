#pragma once

#include "game/common/LessonModel.h"

namespace engine {
class Array;
class Node;
class Ref;
} // namespace engine
namespace lorimat {
class LMView;
}

class Balloon;
class Inflator;
class PandaPuSprite;

/// Model of the increase/decrease lesson, mediator "deincreaseLayer": a pump fills balloons that fly to the panda's
/// bunch; a tap bursts one. Scene state lives in the view's nodes (found by tag), the loop counter, the missing list
/// and the user defaults "curGrowType", "ballFly" and "deReset".
class DeIncreaseModel : public LessonModel {
public:
    enum Tag {
        kBalloonTag = 0, // + balloon number 1 to 12: the bunch balloon, child of the panda
        kGrowTag = 30,   // + number: the growing balloon at the pump
        kFlyTag = 50,    // + number: the flying balloon
        kStringTag = 70, // + number: the string, child of its bunch balloon
        kPumpTag = 16,
        kPumpBodyTag = 17,
        kPandaTag = 18,
        kIncreaseWordTag = 100,
        kDecreaseWordTag = 200,
        kScoreTag = 300,
        kGuideHandTag = 99999,
    };
    static constexpr int kBalloonCount = 12;

    /// The view is borrowed; autoreleased as mediators are, addMediator retains it.
    explicit DeIncreaseModel(lorimat::LMView* view);
    ~DeIncreaseModel() override;

    bool init() override;
    void addSource();
    void sortBalloon();
    void showInitBalloon(Balloon* balloon);
    void initPumpShow();
    void initFlyBalloon();
    void guideAction(engine::Node* hand);
    void guideAction2(engine::Node* hand);

    /// One growth step of the balloon the pump fills (the pump calls it).
    void scaleBallon(float step);
    void setNomamlGrow();
    void flyBalloon(Balloon* grown);
    void showHandBalloon(engine::Node* flying);
    void theNextBalloon();
    /// A tap on a bunch balloon, whose touch is already off.
    void balloonExplode(Balloon* balloon);
    void backNormalState(engine::Node* balloon);
    void pandaUpOrDown();
    void pandaShow(PandaPuSprite* panda);
    void addButton();
    void deButton();
    /// The word buttons' selectors; sender unused.
    void sound1(engine::Ref* sender = nullptr);
    void sound2(engine::Ref* sender = nullptr);

    /// "curGrowType" + 30: the tag of the growing balloon filled while balloons are missing.
    int returnGrowBalloonType() const;
    bool returnFly() const;
    Inflator* pump() const;
    PandaPuSprite* panda() const;

    /// Guide hand stopped, the pump's schedules off, touch off, every action removed.
    void stopSceneEffect() override;

    /// Burst colour 1 to 5 of balloon 1 to 12 ("de_color%d").
    static int burstColour(int balloon);
    int getLoopCounter() const { return loopCounter_; }
    /// Borrowed: the bunch balloons not shown, in the order they went missing.
    const engine::Array* getMissing() const { return missing_; }

private:
    /// The score mark shows the image and fades out.
    void flashScore(const char* image);

    int loopCounter_ = 0;
    engine::Array* missing_;
};

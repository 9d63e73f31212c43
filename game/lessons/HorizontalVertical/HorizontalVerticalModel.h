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

class BlockSprite;
class PandaSprite;

/// Model of the horizontal/vertical lesson, mediator "horizontalVercalLayer": the child drags horizontal and
/// vertical blocks onto the ladder's outlines; every second block placed lets the panda climb a level and take its
/// fruit, and after the third the finale plays and the lesson restarts. Scene state lives in the view's nodes (found
/// by tag), the open outlines, the scrolling set and the user defaults "hvCount", "leveType", "blockType" and
/// "clouldMove".
class HorizontalVerticalModel : public LessonModel {
public:
    enum Tag {
        kTemplateTag = 0, // + block type 1 or 2
        kPandaTag = 6,
        kPlacedTag = 10,  // a copy that took its outline
        kOutlineTag = 30, // + 1 to 6
        kToyTag = 60,     // + 1 to 6
        kWord1Tag = 51,
        kWord2Tag = 52,
        kLadderTag = 53,
        kCloud3Tag = 54,
        kCopyTag = 100, // + block type: the copy being dragged
        kGuideHandTag = 99999,
    };

    /// The view is borrowed; autoreleased as mediators are, addMediator retains it.
    explicit HorizontalVerticalModel(lorimat::LMView* view);
    ~HorizontalVerticalModel() override;

    bool init() override;
    void addResource();
    void cloudSprite(engine::Node* puff);
    void couldTouch();
    void disCouldTouch();

    /// A template was touched: the copy of its block that follows the finger.
    BlockSprite* returnSprite(int templateTag);
    void moveSprite(const engine::Point& point);
    /// The drag of the template ended: the copy takes the first fitting outline, or goes.
    void removeOrSetSprite(BlockSprite* dragged, const engine::Point& point);
    void adjustPoint(BlockSprite* copy, BlockSprite* outline);
    /// The placement counter: levels start after the second, fourth and sixth block.
    void checkFlow();
    /// Every open outline accepts blocks.
    void blockMatch();

    void pandaHi();
    void resetPositon(engine::Node* sprite);
    void hvGuidue();
    void overGuide();
    /// The word buttons' selectors; sender unused.
    void sound1(engine::Ref* sender = nullptr);
    void sound2(engine::Ref* sender = nullptr);
    void kuaiEffect(engine::Node* sprite);

    /// The climb of the level in "leveType".
    void pandaStage1();
    void pandaStage2();
    void pandaClimb(engine::Node* panda);
    void changePos();
    void catchToy(engine::Node* panda);
    void restFruitPos();
    void removeFruit(engine::Node* fruit);

    /// The finale after the third climb.
    void perfectShow();
    void removeSprite(engine::Node* panda);
    void pandaHappyShow(engine::Node* panda);
    void showToy();
    void toySan(engine::Node* toy);
    void toyLizi(engine::Node* toy);
    void toySwing(engine::Node* toy);

    /// Touch off, the guide hand stopped, every action removed.
    void stopSceneEffect() override;

    /// Borrowed: the outlines still without a block, in the order they are tried.
    const engine::Array* getOpenOutlines() const { return openOutlines_; }
    /// Borrowed: the nodes that move down while the panda climbs.
    const engine::Array* getScrolling() const { return scrolling_; }
    PandaSprite* panda() const;
    BlockSprite* block(int tag) const;

protected:
    /// Any switch of the shell ends the finale's wait for its own restart.
    void beforeSwitch() override;

private:
    /// End of the finale's wait: the restart, unless a button has switched the scene already.
    void restartAfterShow();

    engine::Array* openOutlines_;
    engine::Array* scrolling_;
    bool leaving_ = false;
};

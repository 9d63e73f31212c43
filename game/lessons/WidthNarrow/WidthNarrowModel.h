#pragma once

#include "game/common/LessonModel.h"

namespace engine {
class Node;
class Ref;
} // namespace engine
namespace lorimat {
class LMSprite;
class LMView;
} // namespace lorimat

class DoorSprite;
class FoodSprite;

/// Model of the wide/narrow lesson, mediator "widthNarrowLayer": two small doors go into their frames, a bell
/// raises two dishes of food, and the food is eaten bite by bite; then the lesson starts again. Scene state lives
/// in the view's nodes (by tag) and the user defaults "wnType", "wnCount", "doorCount1", "doorCount2",
/// "wnShowOnce", "wnOnce" and "wnClickMove".
class WidthNarrowModel : public LessonModel {
public:
    enum Tag {
        kFrameTag = 0,      // + 1, 2: the full door in its frame
        kSmallDoorTag = 10, // + 1, 2
        kBoardTag = 20,     // + 1, 2
        kBellTag = 30,
        kFoodTag = 30,    // + 1, 2
        kOutlineTag = 40, // + 1, 2
        kDishTag = 50,    // + 1, 2
        kGuideHandTag = 60,
    };
    /// Bite numbers at which food 1 and food 2 are gone.
    static constexpr int kFood1Gone = 6;
    static constexpr int kFood2Gone = 4;

    /// The view is borrowed; autoreleased as mediators are, addMediator retains it.
    explicit WidthNarrowModel(lorimat::LMView* view);

    bool init() override;

    /// A touch no sprite took: the bell's tap.
    bool touchBegan(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;

    void normalDoor(DoorSprite* door);
    void prompt(DoorSprite* door, const engine::Point& point);
    void overPrompt(DoorSprite* door);
    void backSmallDoor(DoorSprite* door);
    /// Fits the door into its own frame when the point lies on it: the door leaves the view.
    void fixDoor(DoorSprite* door, const engine::Point& point);

    bool bellShow(const engine::Point& point);
    void bellNormal();

    void moveFood(FoodSprite* food, const engine::Point& point);
    void endFood(FoodSprite* food);
    void perPrepare(FoodSprite* food);
    /// One bite; the last one removes the food from the view.
    void showManner(FoodSprite* food);

    /// The word buttons' selectors; sender unused.
    void sound1(engine::Ref* sender = nullptr);
    void sound2(engine::Ref* sender = nullptr);

    /// Every frame until both foods are eaten, then once: the restart 2 s later.
    void checkOver(float dt);

    /// Touch off, the model's selectors off; the engine's other actions go on.
    void stopSceneEffect() override;

    /// The picture set of this run, 1 to 3.
    static int createType();

protected:
    void beforeSwitch() override;
    void beforeHome() override;

private:
    lorimat::LMSprite* sprite(int tag) const;

    void addResource();
    void doorUpDown(engine::Node* door);
    void setGuide();
    void nextGuide(engine::Node* hand);
    void manageSprite(engine::Node* node);
    void wordShow(int k);
    void doorEffect(engine::Node* frame);
    void showFood(int n);
    void foodCouldClick(engine::Node* food);
    void setZorder(engine::Node* node);
    void spriteBeginTouch(engine::Node* food);
    void restartLesson();
    void stopViewAction();
};

#pragma once

#include "game/common/LessonModel.h"

namespace engine {
class Node;
class Ref;
} // namespace engine

class EatSprite;

/// Model of the hungry/full lesson, mediator "eatLayer": the girl is hungry; a tap on the match lights the
/// stove and brings out three foods; each food dragged to the girl is a bite, and after three bites she is full.
/// Five seconds later the lesson starts again. Scene state: the user defaults "eatFire" (the stove burns) and
/// "eatBites" (foods eaten).
class EatModel : public LessonModel {
public:
    enum Tag {
        kStoveTag = 5,
        kGirlTag = 10,
        kFireTag = 20,
        kMatchTag = 30,
        kFoodTag = 40, // + food number 1 to 3
        kHungryWordTag = 100,
        kFullWordTag = 200,
    };
    static constexpr int kFoods = 3;

    /// The view is borrowed; autoreleased as mediators are, addMediator retains it.
    explicit EatModel(lorimat::LMView* view);

    bool init() override;
    void addScene();

    /// The girl says she is hungry.
    void showHungry(float dt = 0);
    /// A tap on the match: it goes to the stove and lights it.
    void strikeMatch(EatSprite* match);
    void lightFire();
    /// Whether a food may be picked up.
    bool canTakeFood() const;
    /// The food lifts above the others.
    void pickUp(EatSprite* food);
    /// The food goes back to its place.
    void returnFood(EatSprite* food);
    /// A food let go at its position: a bite when it is on the girl, else back to its place.
    void dropFood(EatSprite* food);
    void afterBite();
    void becomeFull();
    void restartLater(float dt);

    engine::Node* girl() const;
    int bites() const;
    bool fireLit() const;

    /// The word buttons' selectors.
    void hungrySound(engine::Ref* sender = nullptr);
    void fullSound(engine::Ref* sender = nullptr);

    /// Touch off, the model's timers off, every action removed.
    void stopSceneEffect() override;

private:
    void showWord(const char* image, const char* key, int tag, void (EatModel::*sound)(engine::Ref*));
};

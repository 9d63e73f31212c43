#pragma once

#include "game/common/LessonModel.h"

#include <string>

namespace engine {
class Array;
class Node;
class Ref;
} // namespace engine
namespace lorimat {
class LMSprite;
class LMView;
} // namespace lorimat

class BesomSprite;
class ClothSprite;
class GirlGiftSprite;

/// Model of the new/old lesson, mediator "newOldLayer": a tap on the magic wand brings new and old clothes; the
/// new ones on the panda open a gift box of four gifts, the old ones bring dirt and rubbish that the panda sweeps
/// away with a broom. Scene state lives in the view's nodes (by tag), the gift and rubbish lists, the gift count
/// and the user defaults "wandOnce", "isOpen", "vvClick", "newOrOld" and "dirtTouch".
class NewOldModel : public LessonModel {
public:
    enum Tag {
        kNewClothTag = 1,
        kOldClothTag = 2,
        kPandaTag = 3,
        kBoxFrontTag = 11,
        kBoxLidTag = 12,
        kBoxBaseTag = 13,
        kWornNewTag = 21,
        kWornOldTag = 22,
        kGiftTag = 30,   // + 1 to 4
        kAssistTag = 40, // + 1 to 4
        kBroomTag = 50,
        kRubbishTag = 60, // + 1 to 4
        kWandTag = 70,
        kNewWordTag = 91,
        kOldWordTag = 92,
        kDirtTag = 999,
    };
    static constexpr int kGiftCount = 4;
    static constexpr int kRubbishCount = 4;

    /// The view is borrowed; autoreleased as mediators are, addMediator retains it.
    explicit NewOldModel(lorimat::LMView* view);
    ~NewOldModel() override;

    bool init() override;

    /// A touch no sprite took: the wand's tap. Never claims the touch.
    bool touchBegan(const engine::Point& point) override;

    void magicWand(const engine::Point& point);
    /// True (and the garment's touch off) when the point lies on the panda.
    bool stateForCheck(ClothSprite* garment, const engine::Point& point, int tag);
    void changePanda(ClothSprite* garment);
    void openBox();
    void girlGiftEvent(GirlGiftSprite* gift);
    void clickPanda(BesomSprite* panda);
    void besomEvent(BesomSprite* broom);
    void checkRubish(BesomSprite* panda);
    void pandaCleanRubbish(BesomSprite* panda);
    void checkCount(BesomSprite* panda);
    /// The sweep's sounds, animation and wiping stop; the panda stays where it is.
    void stopSweep(BesomSprite* panda);

    /// The word buttons' selectors; sender unused.
    void sound1(engine::Ref* sender = nullptr);
    void sound2(engine::Ref* sender = nullptr);

    /// Touch off, every selector of the model off, every action removed.
    void stopSceneEffect() override;

    int getGiftCount() const { return giftCount_; }
    /// Borrowed: the gifts in creation order, and the rubbish still lying in the scene.
    const engine::Array* getGiftList() const { return giftList_; }
    const engine::Array* getRubbishList() const { return rubbishList_; }

private:
    lorimat::LMSprite* sprite(int tag) const;
    /// The frame animation played the given times, then the step; the step at once when the animation is missing.
    void animateThen(engine::Node* panda, const char* animation, unsigned times,
                     void (NewOldModel::*then)(engine::Node*));

    void wandShow();
    void wandUpDown(engine::Node* wand);
    void wandMiracle(engine::Node* wand);
    void removeSprite(engine::Node* node);
    void clothShow();
    void realClothShow(engine::Node* garment);
    void addPanda();
    void addGiftBox();

    void sound(int tag);
    void pandaChangeState1(ClothSprite* garment, BesomSprite* panda);
    void pandaChangeState2(ClothSprite* garment, BesomSprite* panda);
    void newCloth(BesomSprite* panda);
    void defauleCloth(engine::Node* panda);
    void giftBoxShow();
    void cleanRubish();
    void addRubish();
    void besomShow();
    void besomState(engine::Node* broom);

    void gift();
    void giftShowTime(engine::Node* gift);
    void giftBack();
    void backTime(engine::Node* gift);
    void boxClick(engine::Node* lid);
    void particleEffect();
    void perPanda();
    void cleanPanda();
    void giftBoxHidden();
    void giftManage();

    void setPositonBack(engine::Node* panda);
    void saoSound(float dt);
    void backInitState(engine::Node* panda);
    void pandaChangeState1_1(BesomSprite* panda);
    void pandaChangeState2_1(BesomSprite* panda);

    int giftCount_ = 0;
    engine::Array* giftList_;
    engine::Array* rubbishList_;
};

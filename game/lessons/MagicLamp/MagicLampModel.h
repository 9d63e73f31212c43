#pragma once

#include "game/common/LessonModel.h"

namespace engine {
class Node;
class Ref;
} // namespace engine
namespace lorimat {
class LMView;
}

class AlaSprite;
class BoxSprite;
class MagicSprite;

/// Model of the magic-lamp lesson, mediator "magicLayer": a tap on the lamp lets the genie out, he presents a
/// box, a tap on the box opens it, and after a pause he goes back into the lamp. Scene state lives in the view's
/// nodes (found by tag), the lamp's and boxes' flags and the user default "myBoxType".
class MagicLampModel : public LessonModel {
public:
    enum Tag {
        kLampTag = 1,
        kSmokeTag = 2,
        kGenieTag = 3,
        kPenSmokeTag = 4,
        kSparkleTag = 6,     // child of the lamp
        kBoxTag = 20,        // + 1 or 2
        kBoxSparkleTag = 30, // + 1 to "magicLamp.liziCount" - 1: children of the opened box
        kWord1Tag = 61,
        kWord2Tag = 63,
    };

    /// The view is borrowed; autoreleased as mediators are, addMediator retains it.
    explicit MagicLampModel(lorimat::LMView* view);

    bool init() override;
    void addButton();
    void showMagicLamp();

    /// Coming out: the lamp's first tap.
    void lampExciting(MagicSprite* lamp);
    /// A tap on the lamp while the genie is out: the light, unless the lamp is busy.
    void lampBright(MagicSprite* lamp);
    void changeImage();
    void showSmoke();
    void showPeng();
    void showAladdin();
    void aladdinState();
    /// The genie hovers, and takes touches.
    void pandaUpDown(engine::Node* genie);
    void alsddinClick();
    void showBox();
    void boxEffectUp(engine::Node* box);
    void boxUandD(engine::Node* box);

    /// A tap on a box: the click always, the rest only while the genie hovers.
    void openBox(BoxSprite* box);
    void boxShowEffect(BoxSprite* box);
    void aladdinHappyOrSad(BoxSprite* box);
    void showParticle(BoxSprite* box);
    /// Tag of the box opened last ("myBoxType").
    int curBoxType() const;

    /// Going back into the lamp.
    void backInitState();
    void resetBoxPos();
    void aladdinBackLamp();
    void boxDisappear();
    void resetAladdinPos(engine::Node* genie);
    void lampBakInitPos();
    void particleManage();
    void lamepTouchState();
    void manageSprite(engine::Node* sprite);
    void removeSpirte(engine::Node* smoke);

    void word1();
    void word2();
    /// The word buttons' selectors; sender unused.
    void sound1(engine::Ref* sender = nullptr);
    void sound2(engine::Ref* sender = nullptr);

    /// Touch off, the view's actions stopped, every action removed.
    void stopSceneEffect() override;

    MagicSprite* lamp() const;
    AlaSprite* genie() const;
    BoxSprite* box(int number) const;

private:
    lorimat::LMSprite* sprite(int tag) const;
};

#pragma once

#include "game/common/LessonModel.h"

namespace engine {
class Array;
class Node;
class Ref;
} // namespace engine
namespace lorimat {
class LMSprite;
class LMView;
} // namespace lorimat

class QuiltSprite;

/// Model of the thick/thin lesson, mediator "ThickThinLayer": a cold panda, a thick and a thin quilt to cover her
/// with, falling snow and a lamp to switch. Scene state lives in the view's nodes (found by tag), the snowflake
/// list and the user default "ttCount".
class ThickThinModel : public LessonModel {
public:
    enum Tag {
        kThickQuiltTag = 1,
        kThinQuiltTag = 2,
        kPandaTag = 3,
        kThickCoverTag = 4,
        kThinCoverTag = 5,
        kAssistant1Tag = 8,
        kAssistant2Tag = 9,
        kOverlayTag = 11,
        kLampTag = 100,
    };

    /// The view is borrowed; autoreleased as mediators are, addMediator retains it.
    explicit ThickThinModel(lorimat::LMView* view);
    ~ThickThinModel() override;

    bool init() override;
    void addButton();
    void addQuiltAndVelovelo();
    void addWord1();
    void addWord2();

    /// The quilt pulses, unless it runs an action already.
    void quiltAction(engine::Node* quilt);
    void stopPrompt();
    /// The word buttons' selectors (and a quilt's touch); sender unused.
    void sound1(engine::Ref* sender = nullptr);
    void sound2(engine::Ref* sender = nullptr);
    void pandaBreathe();

    /// A touch that no sprite took, in the view's space: the lamp switch and the word of the quilt on the panda.
    bool touchBegan(const engine::Point& point) override;
    void pandaSayHello(const engine::Point& point);
    void quiltSound(const engine::Point& point);

    /// True, and the panda covered, when the point is on the panda.
    bool check(QuiltSprite* quilt, const engine::Point& point);
    /// 1: the thick quilt goes on, 2: the thin one.
    void pandaStateChoose(int quilt);
    void pandaSleep();
    void pandaCold();
    void changeCold();
    void changeSleep();
    void coverThin();
    /// The quilt goes home hidden: the panda wears it as its cover.
    void setInitState(QuiltSprite* quilt);

    /// Scheduled every 2 s: a round of snowflakes every second call.
    void showSnow(float dt);
    /// Scheduled every frame: flakes on the panda or an assistant melt.
    void checkIt(float dt);
    void couldSound(float dt);
    void huhuSound(float dt);
    /// End of a flake's fall.
    void removeSprite(engine::Node* flake);

    /// Touch off, snow stopped and cleared, every action removed.
    void stopSceneEffect() override;

    QuiltSprite* quilt(int tag) const;
    lorimat::LMSprite* node(int tag) const;
    /// Borrowed: the flakes falling now.
    const engine::Array* getSnowflakes() const { return snowflakes_; }
    /// Calls of showSnow in this process so far.
    static int getSnowCalls();

protected:
    /// Previous, next and home stop the snow's checks after the click.
    void beforeSwitch() override;

private:
    void removeFlake(engine::Node* flake);

    engine::Array* snowflakes_;
};

#pragma once

#include "game/common/LessonModel.h"

namespace engine {
class Node;
class Ref;
} // namespace engine

class Rope;
class ShortLongSprite;

/// Model of the long/short lesson, mediator "shortLongLayer": a tap on the short or the long rope sends the
/// monkey down that rope; on the short one it misses the banana, falls into the water and climbs back, on the
/// long one it reaches the banana and eats it. A resting monkey plays its idle animation when tapped, and by
/// itself from the fourth tick of a 1 s timer (user default "slCount").
class ShortLongModel : public LessonModel {
public:
    enum Tag {
        kBackgroundTag = 1,
        kLeftTag = 3,
        kBetweenTag = 4,
        kRightTag = 5,
        kFlowerTag = 6,
        kShortRopeTag = 7,
        kLongRopeTag = 8,
        kBananaTag = 10,
        kFlower1Tag = 11,
        kHangingLongTag = 15,
        kHangingShortTag = 16,
        kShortPictureTag = 17,
        kLongPictureTag = 18,
        kShortWordTag = 19,
        kLongWordTag = 20,
        kTailTag = 21,
        kShortHintTag = 200,
        kLongHintTag = 201,
        kMonkeyTag = 299,
        kHand1Tag = 111,
        kHand2Tag = 11111,
    };

    /// The view is borrowed; autoreleased as mediators are, addMediator retains it.
    explicit ShortLongModel(lorimat::LMView* view);

    bool init() override;
    void addBlg();

    void picture1();
    void picture2();
    void handMoveing();
    void hand2Moveing();

    Rope* shortsope() const;
    Rope* longsope() const;
    ShortLongSprite* monkey() const;
    void shortxixian();
    void longxixian();

    void shortSound(engine::Ref* sender = nullptr);
    void longSound(engine::Ref* sender = nullptr);
    void shortPicture();
    void longPicture();

    /// Idle timer, every 1.0 s.
    void coutTime(float dt);
    void singleMonkey();
    void stopCount();
    /// A tap on the resting monkey.
    void monkeyDongZuo();

    // Short rope story.
    void monkeyToShortRope();
    void changeShort(engine::Node* node = nullptr);
    void panduanMonkeyDown();
    void sort1();
    void weiba();
    void sort2();
    void changeTexture();

    // Long rope story.
    void monkeyToLongRope();
    void changeLong(engine::Node* node = nullptr);
    void panduanMonkeyDownLong();
    void longSopeSort();
    void flowetMiss();
    void flowetMiss1();
    void reachrope();
    void eatBanan();
    void changeTexture1();

    /// End of either story: the idle timer again, the ropes' and the monkey's touch on.
    void canTouch();

    void banan_drown_mp3();
    void dianjihouzi_mp3();
    /// Plays the bite, and once more 0.9 s later.
    void eat_banana_mp3();
    void mongkey_drown_mp3();
    void na_mp3();
    void pa_mp3();
    void rope_seca_mp3();
    void swim_mp3();
    void playSoundShort();
    void playSoundLong();
    void buttonSound1();

    /// Touch off, the model's timers off, every action removed.
    void stopSceneEffect() override;

private:
    void eatBananaLater(float dt);
    void eatBananaAgain(float dt);
    void showWordButton(const char* image, const char* key, int tag, void (ShortLongModel::*sound)(engine::Ref*));
    void setRopesTouch(bool on);
};

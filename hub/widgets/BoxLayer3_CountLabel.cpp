/*
 * Clamps the count to 0..20 for the frame name: 35 shows "20.png", while -3 picks "0.png" and
 * stays hidden.
 */
#include "hub/widgets/BoxLayer3_CountLabel.h"

#include <algorithm>
#include <string>

std::string BoxLayer3_CountLabel::frameOf(int count) {
    return "box/countLabel.plist@" + std::to_string(std::max(0, std::min(count, kMaxCount))) + ".png";
}

BoxLayer3_CountLabel::BoxLayer3_CountLabel(int count, const engine::Point& position, int tag)
    : lorimat::LMSprite(frameOf(count), position, tag) {
    if (count < 1) setVisible(false);
}

#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

namespace engine {

class Texture2D;

/// A sprite showing a string drawn from a character map: an image of equal cells, row by row, the first cell
/// holding `startChar` and each next cell the next character code. Characters outside the map stay blank.
class LabelAtlas : public Sprite {
public:
    /// Autoreleased; cell size in points. Null (logged) when the map image cannot be loaded or the cells are empty.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                              unsigned itemHeight, unsigned startChar);
    ~LabelAtlas() override;

    bool initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                        unsigned itemHeight, unsigned startChar);
    /// Builds the picture again only when the text changes.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    unsigned getRenderCount() const { return renders_; }

protected:
    LabelAtlas() = default;

private:
    void updateTexture();

    Texture2D* charMap_ = nullptr;
    std::string text_;
    unsigned itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
    unsigned renders_ = 0;
};

} // namespace engine

#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class Image;

/// An offscreen picture that nodes are drawn into: an RGBA framebuffer of its size in points times the content
/// scale factor, cleared to transparent. As a node it shows the picture centred on its position (anchor at the
/// middle). begin/end work at any time, also outside the frame's drawing (from a touch handler); they save and
/// restore the framebuffer, viewport and projection in force. Without a renderer, drawing into it does nothing
/// and it reads back transparent.
class RenderTexture : public Node {
public:
    /// Autoreleased; null (logged) for a size that gives no pixels.
    static RenderTexture* create(float widthPoints, float heightPoints);
    ~RenderTexture() override;

    /// Draws into the picture from here to end(). Points of the picture are (0, 0) bottom-left to its size.
    void begin();
    /// begin() after clearing to the colour (channels 0 to 1).
    void beginWithClear(float r, float g, float b, float a);
    void end();
    /// Clears the picture (begin, clear, end when not begun).
    void clear(float r, float g, float b, float a);
    /// Draws the node and its children into the picture at the node's own position, between begin and end.
    /// The node need not be in any tree.
    void drawNode(Node* node);

    /// The picture as an image, rows top-down. One reference owned by the caller; null on failure.
    Image* newImage();
    /// Writes the picture as PNG (or JPEG for ".jpg"); false (logged) on failure.
    bool saveToFile(const std::string& path);

    /// The texture that holds the picture (borrowed).
    Texture2D* getTexture() const { return texture_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    bool isBegun() const { return begun_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    RenderTexture() = default;
    bool initWithSize(float widthPoints, float heightPoints);
    /// Creates the framebuffer under the current renderer when needed; false without a renderer.
    bool ensureFramebuffer();

    Texture2D* texture_ = nullptr;
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    unsigned int framebuffer_ = 0;
    unsigned long framebufferRenderer_ = 0; // generation of the renderer that made the framebuffer
    bool begun_ = false;
    Renderer::Target saved_;
};

} // namespace engine

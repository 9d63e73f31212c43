#pragma once

#include "engine/base/AffineTransform.h"

namespace engine {

class LayerColor;
class ParticleSystem;
class Renderer;
class Sprite;
struct CustomDrawCall;

/// How the engine's node kinds reach the renderer; their draw() calls these.
/// The sprite's frame (rotated or not, flipped, tinted, in its blend function) as one quad.
void drawSprite(Renderer& renderer, const Sprite& sprite, const AffineTransform& nodeToWorld);
/// The layer's content rectangle in its colour and opacity.
void drawLayerColor(Renderer& renderer, const LayerColor& layer, const AffineTransform& nodeToWorld);
/// One quad per particle (its size around its position, in its colour; a plain square without a texture),
/// sharing one draw call.
void drawParticles(Renderer& renderer, const ParticleSystem& particles, const AffineTransform& nodeToWorld);
/// A node's own triangle strip (CustomDraw) through GL; counts one draw call.
void drawCustom(Renderer& renderer, const CustomDrawCall& call);

} // namespace engine

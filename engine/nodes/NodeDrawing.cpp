// The draw() of the nodes whose pictures the renderer makes from their data. Until the GL renderer draws them,
// they draw nothing; the data it needs:
//   Sprite:         getTexture(), getDrawRect() (node space), getTextureRectInPixels(), isTextureRectRotated(),
//                   isFlipX()/isFlipY(), getVertexColor(), getBlendFunc();
//   ParticleSystem: getTexture(), getParticles() (position, size and colour in node space), getBlendFunc().
// Labels are sprites. Nodes that draw their own vertices use CustomDraw.
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"

namespace engine {

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}

} // namespace engine

// The draw() of the nodes whose pictures the renderer makes from their data (engine/render/NodeQuads.h).
// Labels are sprites. Nodes that draw their own vertices use CustomDraw.
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/NodeQuads.h"

namespace engine {

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawSprite(renderer, *this, nodeToWorld);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawParticles(renderer, *this, nodeToWorld);
}

} // namespace engine

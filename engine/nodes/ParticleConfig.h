#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace engine {

class PlistValue;

/// Settings of a gravity-mode particle emitter, read from a plist dictionary with these keys:
/// "maxParticles", "duration" (-1 = forever), "particleLifespan", "particleLifespanVariance", "emissionRate"
/// (default: maxParticles / particleLifespan), "speed", "speedVariance", "angle", "angleVariance" (degrees),
/// "gravityx", "gravityy", "sourcePositionVariancex", "sourcePositionVariancey", "startColorRed" / "Green" /
/// "Blue" / "Alpha" and their "startColorVariance..." keys, the same for "finishColor...", "startParticleSize",
/// "startParticleSizeVariance", "finishParticleSize" (-1 = the start size), "finishParticleSizeVariance",
/// "blendFuncSource", "blendFuncDestination", "textureFileName".
struct ParticleConfig {
    /// Most particles alive at once; a file may ask for at most this many.
    static constexpr int kMaxParticlesLimit = 10000;

    int maxParticles = 0;
    float duration = -1;
    float life = 1, lifeVariance = 0;
    float emissionRate = 0;
    float speed = 0, speedVariance = 0;
    float angle = 90, angleVariance = 0;
    Point gravity;
    Point positionVariance;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F endColor, endColorVariance{0, 0, 0, 0};
    float startSize = 1, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;
    BlendFunc blendFunc = BlendFunc::ADDITIVE;
    std::string textureFile;

    /// Fills the settings from the dictionary; false with a reason when a needed key is missing or a value is
    /// out of range (no particles, no life, non-finite numbers).
    bool parse(const PlistValue& dict, std::string& reason);
};

} // namespace engine

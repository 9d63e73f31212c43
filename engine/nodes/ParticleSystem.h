#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ParticleConfig.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// A gravity-mode particle emitter read from a plist file (keys in ParticleConfig). Particles live in the
/// node's own space, so they move with it. A system with a duration stops emitting after it; one with
/// auto-remove set leaves its parent once stopped and empty. Deterministic: every system seeds its own generator.
class ParticleSystem : public Node {
public:
    struct Particle {
        Point position, velocity;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float timeToLive = 0;
    };

    /// Autoreleased; null (logged, naming the file) when the file is missing, empty, truncated or malformed.
    static ParticleSystem* create(const std::string& plistFile);
    /// Autoreleased; from settings already read.
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture = nullptr);
    ~ParticleSystem() override;

    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

    /// Stops emitting; living particles run out their lives.
    void stopSystem();
    /// Starts emitting again from an empty system.
    void resetSystem();
    bool isActive() const { return active_; }
    /// Stopped and without particles.
    bool isFinished() const { return !active_ && particles_.empty(); }
    size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    const ParticleConfig& getConfig() const { return config_; }
    /// When set, the system removes itself from its parent (with cleanup) once finished.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    Texture2D* getTexture() const { return texture_; }
    /// Retains the new texture, releases the old one.
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return config_.blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { config_.blendFunc = blend; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ParticleSystem();

private:
    void emit();
    float random(float variance);

    ParticleConfig config_;
    Texture2D* texture_ = nullptr;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::minstd_rand generator_;
};

} // namespace engine

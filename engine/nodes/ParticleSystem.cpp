/*
 * Loads, emits and ages the particles of one emitter. Loading reads the plist, looks for a texture
 * beside it, then by its plain name, then embedded in the plist, and carries on without one if all
 * fail. Initialising resets the state and schedules update, which emits new particles, ages all of
 * them and may finally take the node out of the tree. Stopping only ends emission; particles
 * already alive play out.
 */
#include "engine/nodes/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistValue.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Emitting is capped per frame so a huge dt cannot flood the system.
constexpr float kMaxStep = 0.25f;

// Collects six bits per character and emits a byte whenever eight are ready. "QQ==" gives 16
// twice: 16 * 64 + 16 = 1040, shifted right by 4 is 65, so one byte comes out. Line breaks,
// padding and other foreign characters are skipped, and leftover bits are dropped.
std::vector<unsigned char> decodeBase64(const std::string& text) {
    std::vector<unsigned char> out;
    unsigned value = 0;
    int bits = 0;
    for (unsigned char c : text) {
        int digit;
        if (c >= 'A' && c <= 'Z')
            digit = c - 'A';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            digit = c - '0' + 52;
        else if (c == '+')
            digit = 62;
        else if (c == '/')
            digit = 63;
        else
            continue;
        // Old bits shift out at the top, which is harmless for an unsigned value because only the
        // lowest few are still needed.
        value = (value << 6) | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((value >> bits) & 0xff));
        }
    }
    return out;
}

// Inflates gzip or zlib data, up to the image byte cap; empty on any error.
std::vector<unsigned char> inflateData(const std::vector<unsigned char>& in) {
    std::vector<unsigned char> out;
    z_stream stream{};
    // 15 asks for the largest window, and adding 32 makes zlib detect a gzip or zlib header by
    // itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return out;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after every chunk, so a small input that expands hugely stops at most one chunk
        // past the cap. The error status also overrides a stream that ended in this same chunk.
        if (out.size() > Image::kMaxBytes) {
            status = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    // Truncated input ends the loop without reaching the stream's end, so partial output is thrown
    // away too.
    if (status != Z_STREAM_END) out.clear();
    return out;
}

// Keeps the slash so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and
// "fire.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

} // namespace

// The seed is fixed, so two systems with the same settings and the same frame times emit identical
// particles.
ParticleSystem::ParticleSystem() : generator_(12345) {}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem;
    if (!system->initWithFile(plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    auto* system = new ParticleSystem;
    if (!system->initWithConfig(config, texture)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    PlistValue root;
    if (!PlistValue::readFile(plistFile, root)) {
        log("PARTICLE: [%s] not loaded", plistFile.c_str());
        return false;
    }
    ParticleConfig config;
    std::string reason;
    if (!config.parse(root, reason)) {
        log("PARTICLE: [%s] not loaded: %s", plistFile.c_str(), reason.c_str());
        return false;
    }
    Texture2D* texture = nullptr;
    auto* cache = TextureCache::getInstance();
    if (!config.textureFile.empty()) {
        std::string besidePlist = folderOf(plistFile) + config.textureFile;
        if (FileUtils::getInstance()->isFileExist(besidePlist))
            texture = cache->addImage(besidePlist);
        else if (FileUtils::getInstance()->isFileExist(config.textureFile))
            texture = cache->addImage(config.textureFile);
    }
    std::string embedded = root.getString("textureImageData");
    if (!texture && !embedded.empty()) {
        // The key includes the plist path, so equal texture names embedded in different plists do
        // not share a cache entry. A hit in the cache skips decoding altogether.
        std::string key = plistFile + "@" + (config.textureFile.empty() ? "texture" : config.textureFile);
        texture = cache->getTextureForKey(key);
        if (!texture) {
            std::vector<unsigned char> data = decodeBase64(embedded);
            // 1f 8b is the gzip signature. Other data goes to the image loader as it is, and a
            // failed inflate leaves it empty, which the check below catches.
            if (data.size() > 2 && data[0] == 0x1f && data[1] == 0x8b) data = inflateData(data);
            Image image;
            if (!data.empty() && image.initWithImageData(data.data(), data.size(), key))
                texture = cache->addImage(&image, key);
        }
    }
    if (!texture)
        log("PARTICLE: [%s] texture \"%s\" missing; particles are drawn as squares", plistFile.c_str(),
            config.textureFile.c_str());
    return initWithConfig(config, texture);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
    config_ = config;
    // Fails before anything is scheduled, so the release in the create functions has no schedule
    // to undo.
    if (config_.maxParticles < 1) return false;
    particles_.clear();
    // The emit loop never exceeds maxParticles, so this one allocation lasts and push_back does
    // not move particles during play.
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
    setTexture(texture);
    setAnchorPoint(Point(0.5f, 0.5f));
    active_ = true;
    elapsed_ = emitCounter_ = 0;
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    assignRetained(texture_, texture);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    // Restarts emission and drops live particles at once. The update schedule is not touched, so a
    // system whose update was unscheduled stays still.
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Gives an even spread between -variance and +variance. A zero variance returns early and uses up
// no random number.
float ParticleSystem::random(float variance) {
    if (variance == 0) return 0;
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    return spread(generator_) * variance;
}

void ParticleSystem::emit() {
    Particle p;
    p.timeToLive = std::max(0.0f, config_.life + random(config_.lifeVariance));
    // The rates below divide by the lifetime, so a particle with none is dropped here. The caller
    // still subtracts its share of time, so its loop ends even if every particle is dropped.
    if (p.timeToLive <= 0) return;
    p.position = Point(random(config_.positionVariance.x), random(config_.positionVariance.y));
    float angle = (config_.angle + random(config_.angleVariance)) * kPi / 180.0f;
    float speed = config_.speed + random(config_.speedVariance);
    p.velocity = Point(std::cos(angle) * speed, std::sin(angle) * speed);
    auto clamp = [](float v) { return std::min(1.0f, std::max(0.0f, v)); };
    Color4F start(clamp(config_.startColor.r + random(config_.startColorVariance.r)),
                  clamp(config_.startColor.g + random(config_.startColorVariance.g)),
                  clamp(config_.startColor.b + random(config_.startColorVariance.b)),
                  clamp(config_.startColor.a + random(config_.startColorVariance.a)));
    Color4F end(clamp(config_.endColor.r + random(config_.endColorVariance.r)),
                clamp(config_.endColor.g + random(config_.endColorVariance.g)),
                clamp(config_.endColor.b + random(config_.endColorVariance.b)),
                clamp(config_.endColor.a + random(config_.endColorVariance.a)));
    p.color = start;
    // Change per second that takes the start colour to the end colour over the lifetime.
    p.deltaColor = Color4F((end.r - start.r) / p.timeToLive, (end.g - start.g) / p.timeToLive,
                           (end.b - start.b) / p.timeToLive, (end.a - start.a) / p.timeToLive);
    p.size = std::max(0.0f, config_.startSize + random(config_.startSizeVariance));
    // A negative end size means no change, measured against this particle's own varied start size.
    // Otherwise size 10 shrinking to 2 over 4 seconds changes by -2 per second.
    float endSize = config_.endSize < 0 ? p.size : std::max(0.0f, config_.endSize + random(config_.endSizeVariance));
    p.deltaSize = (endSize - p.size) / p.timeToLive;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Written as a negation so that a NaN dt is turned away together with zero and negative ones.
    if (!(dt > 0)) return;
    dt = std::min(dt, kMaxStep);
    if (active_ && config_.emissionRate > 0) {
        float rate = 1.0f / config_.emissionRate;
        emitCounter_ += dt;
        // Unspent time carries over. At 50 per second a particle costs 0.02 s, so a dt of 0.05
        // emits two and leaves 0.01 for the next frame.
        while (particles_.size() < static_cast<size_t>(config_.maxParticles) && emitCounter_ > rate) {
            emit();
            emitCounter_ -= rate;
        }
        // A full system forgets the time it could not spend; otherwise it would release a burst as
        // soon as particles die.
        if (particles_.size() >= static_cast<size_t>(config_.maxParticles)) emitCounter_ = 0;
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap and the index stays put, so the moved one is aged
            // next. Removal is cheap but does not keep the particles in order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already affects this frame's movement,
        // including that of particles emitted just above.
        p.velocity = p.velocity + config_.gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        ++i;
    }
    // Tested after the ageing loop, so it takes this frame's deaths into account. Without a parent
    // there is nothing to be removed from, and the system stays as it is.
    if (autoRemove_ && isFinished() && getParent()) {
        // Kept alive until the end of the frame: the scheduler is still inside this call.
        retain();
        unscheduleUpdate();
        removeFromParent(true);
        autorelease();
    }
}

} // namespace engine

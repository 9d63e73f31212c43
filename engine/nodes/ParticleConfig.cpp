/*
 * Turns a plist dictionary into checked emitter settings. Every number passes through one reader
 * that applies defaults and remembers the first failure, so parse can read all keys in a row and
 * test the outcome once. Range checks that involve several values follow, and only then are the
 * integer and derived fields stored. After a failure the float settings may already be
 * overwritten, so the object should not be used.
 */
#include "engine/nodes/ParticleConfig.h"

#include "engine/platform/PlistValue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Reader {
    const PlistValue& dict;
    std::string& reason;
    bool ok = true;

    float number(const char* key, float fallback, bool required = false) {
        const PlistValue* value = dict.find(key);
        // An absent optional key quietly takes the fallback, whereas a key that is present but bad
        // fails the whole parse.
        if (!value) {
            if (required && ok) {
                reason = std::string("no \"") + key + "\"";
                ok = false;
            }
            return fallback;
        }
        // NAN is the default here, so a value with no number to give fails the finite test instead
        // of passing as a real setting.
        double number = value->asDouble(NAN);
        if (!std::isfinite(number) || std::fabs(number) > 1e7) {
            // The reason is written only while ok still holds, so it names the first bad key and
            // not the last.
            if (ok) reason = std::string("bad \"") + key + "\" \"" + value->asString() + "\"";
            ok = false;
            return fallback;
        }
        return static_cast<float>(number);
    }

    Color4F color(const std::string& prefix, const Color4F& fallback) {
        return Color4F(number((prefix + "Red").c_str(), fallback.r), number((prefix + "Green").c_str(), fallback.g),
                       number((prefix + "Blue").c_str(), fallback.b), number((prefix + "Alpha").c_str(), fallback.a));
    }
};

} // namespace

bool ParticleConfig::parse(const PlistValue& dict, std::string& reason) {
    if (!dict.isDict()) {
        reason = "not a dictionary";
        return false;
    }
    Reader read{dict, reason};
    float max = read.number("maxParticles", 0, true);
    duration = read.number("duration", -1);
    life = read.number("particleLifespan", 1, true);
    lifeVariance = read.number("particleLifespanVariance", 0);
    speed = read.number("speed", 0);
    speedVariance = read.number("speedVariance", 0);
    angle = read.number("angle", 90);
    angleVariance = read.number("angleVariance", 0);
    gravity = Point(read.number("gravityx", 0), read.number("gravityy", 0));
    positionVariance = Point(read.number("sourcePositionVariancex", 0), read.number("sourcePositionVariancey", 0));
    startColor = read.color("startColor", Color4F(1, 1, 1, 1));
    startColorVariance = read.color("startColorVariance", Color4F(0, 0, 0, 0));
    // Without finish colour keys the particles keep their start colour, channel by channel.
    endColor = read.color("finishColor", startColor);
    endColorVariance = read.color("finishColorVariance", Color4F(0, 0, 0, 0));
    startSize = read.number("startParticleSize", 1);
    startSizeVariance = read.number("startParticleSizeVariance", 0);
    endSize = read.number("finishParticleSize", -1);
    endSizeVariance = read.number("finishParticleSizeVariance", 0);
    float source = read.number("blendFuncSource", static_cast<float>(BlendFunc::ADDITIVE.src));
    float destination = read.number("blendFuncDestination", static_cast<float>(BlendFunc::ADDITIVE.dst));
    float rate = read.number("emissionRate", -1);
    textureFile = dict.getString("textureFileName");
    if (!read.ok) return false;
    if (max < 1 || max > kMaxParticlesLimit) {
        reason = "maxParticles out of range";
        return false;
    }
    // The variance can lengthen a life by at most its own size, so a sum of zero or less means
    // that no particle could live.
    if (life + lifeVariance <= 0) {
        reason = "particles never live";
        return false;
    }
    if (source < 0 || destination < 0) {
        reason = "bad blend function";
        return false;
    }
    // The checks above keep this cast in range and at 1 or more; a fraction is cut, so 1.9 becomes
    // 1.
    maxParticles = static_cast<int>(max);
    blendFunc.src = static_cast<unsigned>(source);
    blendFunc.dst = static_cast<unsigned>(destination);
    // The default rate refills the whole system once per lifespan: 200 particles living 4 seconds
    // give 50 per second. The floor of 0.001 avoids dividing by a zero lifespan.
    emissionRate = rate > 0 ? rate : static_cast<float>(maxParticles) / std::max(life, 0.001f);
    return true;
}

} // namespace engine

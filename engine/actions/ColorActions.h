#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

#include <cstdint>

namespace engine {

/// Fades the opacity from its current value to a given one; ends exactly there.
class FadeTo : public ActionInterval {
public:
    /// Autoreleased.
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* copy() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, uint8_t from, uint8_t to, bool fromCurrent)
        : ActionInterval(duration), from_(from), to_(to), fromCurrent_(fromCurrent) {}
    uint8_t from_, to_;
    bool fromCurrent_;
};

/// Fades from fully transparent to opaque, whatever the opacity was.
class FadeIn : public FadeTo {
public:
    /// Autoreleased.
    static FadeIn* create(float duration);
    FadeIn* copy() const override { return create(duration_); }
    ActionInterval* reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 0, 255, false) {}
};

/// Fades from opaque to fully transparent, whatever the opacity was.
class FadeOut : public FadeTo {
public:
    /// Autoreleased.
    static FadeOut* create(float duration);
    FadeOut* copy() const override { return create(duration_); }
    ActionInterval* reverse() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 255, 0, false) {}
};

/// Tints the colour from its current value to a given one; ends exactly there.
class TintTo : public ActionInterval {
public:
    /// Autoreleased.
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* copy() const override { return create(duration_, to_.r, to_.g, to_.b); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, const Color3B& to) : ActionInterval(duration), to_(to) {}
    Color3B from_, to_;
};

/// Switches visibility on and off `blinks` times; the node ends with the visibility it had at the start.
class Blink : public ActionInterval {
public:
    /// Autoreleased.
    static Blink* create(float duration, unsigned blinks);
    Blink* copy() const override { return create(duration_, blinks_); }
    Blink* reverse() const override { return create(duration_, blinks_); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Blink(float duration, unsigned blinks) : ActionInterval(duration), blinks_(blinks) {}
    unsigned blinks_;
    bool wasVisible_ = true;
};

} // namespace engine

#pragma once

#include "engine/render/EglOffscreenContext.h"

#include <gtest/gtest.h>

namespace engine_test {

/// A suite whose tests share one offscreen GL ES 2.0 context of `Size` x `Size` pixels; `context_` is null where
/// the machine has no EGL device (each test then skips). `Base` is the suite's own fixture, if it has one.
template <int Size, class Base = ::testing::Test> class OffscreenContextTest : public Base {
protected:
    static void SetUpTestSuite() {
        if (engine::EglOffscreenContext::isAvailable())
            context_ = engine::EglOffscreenContext::create(Size, Size).release();
    }
    static void TearDownTestSuite() {
        delete context_;
        context_ = nullptr;
    }

    static inline engine::EglOffscreenContext* context_ = nullptr;
};

} // namespace engine_test

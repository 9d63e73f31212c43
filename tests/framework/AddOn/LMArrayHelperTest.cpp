/*
 * Checks the helpers that build arrays of LMString from listed values, copy arrays and shuffle
 * them in place. The built arrays come back autoreleased, so the fixture drains the pool after
 * each test. The shuffle test also drains it midway, because its exact reference counts hold only
 * once the pool has let go.
 */
#include "framework/AddOn/LMArrayHelper.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "framework/AddOn/LMString.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using lorimat::LMArrayHelper;
using lorimat::LMString;

namespace {

class LMArrayHelperTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->drain(); }

    // An element of another type appears as a marker text, so it fails the comparison instead of
    // being cast wrongly.
    static std::vector<std::string> texts(const engine::Array* array) {
        std::vector<std::string> out;
        for (engine::Ref* object : *array) {
            auto* text = dynamic_cast<LMString*>(object);
            out.push_back(text ? text->getString() : "<not a string>");
        }
        return out;
    }
};

TEST_F(LMArrayHelperTest, BuildersFormatEachArgument) {
    // The first argument is the number of values that follow; zero or a negative number gives an
    // empty array, not null. 9000000000 and 4000000000 don't fit a signed 32-bit int, so a detour
    // through one would show. Floating-point values are written with six decimals.
    struct Case {
        const char* what;
        engine::Array* array;
        std::vector<std::string> texts;
    } cases[] = {
        {"strings", LMArrayHelper::createWithString(3, "a", "", "balloon_1.png"), {"a", "", "balloon_1.png"}},
        {"ints", LMArrayHelper::createWithInt(3, 0, -7, 2147483647), {"0", "-7", "2147483647"}},
        {"longs", LMArrayHelper::createWithLong(2, 9000000000L, -1L), {"9000000000", "-1"}},
        {"uints", LMArrayHelper::createWithUInt(2, 4000000000u, 0u), {"4000000000", "0"}},
        {"doubles", LMArrayHelper::createWithDouble(2, 1.5, -0.25), {"1.500000", "-0.250000"}},
        {"floats", LMArrayHelper::createWithFloat(2, 2.5f, 100.0f), {"2.500000", "100.000000"}},
        {"bools", LMArrayHelper::createWithBool(3, true, false, true), {"true", "false", "true"}},
        {"none", LMArrayHelper::createWithInt(0), {}},
        {"negative count", LMArrayHelper::createWithString(-2), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts(c.array), c.texts) << c.what;
        // The pool owns the array, so a caller who wants it beyond the next drain must retain it.
        EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(c.array)) << c.what;
    }
    // The bool texts read back as the bools they came from.
    auto* bools = LMArrayHelper::createWithBool(2, true, false);
    EXPECT_TRUE(static_cast<LMString*>(bools->objectAtIndex(0))->boolValue());
    EXPECT_FALSE(static_cast<LMString*>(bools->objectAtIndex(1))->boolValue());
}

TEST_F(LMArrayHelperTest, ObjectsAndCopiesHoldTheSameObjects) {
    LMString* a = LMString::create("a");
    LMString* b = LMString::create("b");
    engine::Array* array = LMArrayHelper::createWithObject(3, a, b, a);
    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(array->objectAtIndex(0), a);
    EXPECT_EQ(array->objectAtIndex(2), a);
    // One reference from the pool and one for each of the two slots: 1 + 2 = 3.
    EXPECT_EQ(a->getReferenceCount(), 3u);

    // The copy is a separate array holding the same objects, not duplicates of them; copying null
    // gives an empty array.
    engine::Array* copy = LMArrayHelper::arrayByCopy(array);
    EXPECT_EQ(copy->data(), array->data());
    EXPECT_NE(copy, array);
    EXPECT_EQ(LMArrayHelper::arrayByCopy(nullptr)->count(), 0u);
}

TEST_F(LMArrayHelperTest, ShuffleKeepsEveryElementOnce) {
    engine::Array* array = engine::Array::create();
    // Without this reference the drains below would free the array.
    array->retain();
    std::vector<engine::Ref*> originals;
    for (int i = 0; i < 20; ++i) {
        originals.push_back(LMString::createWithFormat("%d", i));
        array->addObject(originals.back());
    }
    // One object in two slots shows whether the shuffle treats slots, not distinct objects; the
    // array now has 20 + 2 = 22.
    LMString* twice = LMString::create("twice");
    array->addObject(twice);
    array->addObject(twice);
    // Drops the pool's references to the strings, which leaves those of the slots.
    engine::AutoreleasePool::getInstance()->drain();

    // A uniform shuffle would leave the first two slots as they were about once in 22 * 21 = 462
    // tries, so five rounds in a row is next to impossible.
    bool moved = false;
    for (int round = 0; round < 5; ++round) {
        LMArrayHelper::arrayByRandom(array);
        // Once the pool frees the emptied copy, the array holds the only references: one per slot.
        engine::AutoreleasePool::getInstance()->drain();
        std::map<engine::Ref*, int> seen;
        for (engine::Ref* object : *array)
            ++seen[object];
        ASSERT_EQ(array->count(), 22u);
        // originals holds bare pointers without references; they stay valid because the array
        // keeps each object. A higher count would mean a leaked reference.
        for (engine::Ref* object : originals) {
            EXPECT_EQ(seen[object], 1);
            EXPECT_EQ(object->getReferenceCount(), 1u);
        }
        EXPECT_EQ(seen[twice], 2);
        EXPECT_EQ(twice->getReferenceCount(), 2u);
        if (array->objectAtIndex(0) != originals[0] || array->objectAtIndex(1) != originals[1]) moved = true;
    }
    EXPECT_TRUE(moved);
    // Gives back the retain() above; the pool's own reference went with the first drain.
    array->release();

    engine::Array* empty = engine::Array::create();
    LMArrayHelper::arrayByRandom(empty);
    EXPECT_EQ(empty->count(), 0u);
    // Null is accepted and does nothing, as with the empty array.
    LMArrayHelper::arrayByRandom(nullptr);
}

} // namespace

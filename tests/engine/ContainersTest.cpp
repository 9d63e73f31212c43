/*
 * Exercises the reference-counted Array, Dictionary and String against the autorelease pool.
 * Objects start with the pool holding their one reference, a container adds its own, and a drain
 * then shows who still keeps them alive. Deaths are counted in the fixture, so a missing or
 * doubled release shows up as a wrong number. The containers come from create() too, so a test
 * that drains midway retains its container first.
 */
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// Adds one to an outside counter on destruction; the counter must outlive the object, which is why
// it sits in the fixture.
struct Counted : Ref {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int* deaths_;
};

class ContainersTest : public ::testing::Test {
protected:
    // Frees what the test left in the pool while the deaths counter still exists.
    void TearDown() override { engine::AutoreleasePool::getInstance()->drain(); }
    // A fresh object whose only reference is the pool's.
    Counted* make() { return static_cast<Counted*>((new Counted(&deaths))->autorelease()); }
    int deaths = 0;
};

TEST_F(ContainersTest, ArrayKeepsOrderAndOwnership) {
    Array* array = Array::create();
    Counted* a = make();
    Counted* b = make();
    Counted* c = make();
    array->addObject(a);
    array->addObject(c);
    array->insertObject(b, 1);
    array->insertObject(a, 99); // past the end: appended
    // The slots are now a, b, c, a: b went in before c, and index 99 became index 3.
    ASSERT_EQ(array->count(), 4u);
    EXPECT_EQ(array->objectAtIndex(1), b);
    EXPECT_EQ(array->lastObject(), a);
    EXPECT_EQ(array->indexOfObject(c), 2u);
    EXPECT_EQ(a->getReferenceCount(), 3u); // pool + two slots

    // Without this the drain would take the array's last reference along with the elements' pool
    // references.
    array->retain();
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(deaths, 0) << "the array keeps its elements alive";
    array->removeObject(a); // first occurrence only
    EXPECT_EQ(array->indexOfObject(a), 2u);
    // The slots are b, c, a here, so b loses its last reference and dies; c and a follow when the
    // array is released.
    array->removeObjectAtIndex(0);
    EXPECT_EQ(deaths, 1);
    array->release();
    EXPECT_EQ(deaths, 3);
}

TEST_F(ContainersTest, ArrayOutOfRangeAnswersNullAndLogs) {
    engine::LogCapture capture;
    Array* array = Array::create();
    EXPECT_EQ(array->objectAtIndex(0), nullptr);
    EXPECT_EQ(array->lastObject(), nullptr);
    EXPECT_EQ(array->indexOfObject(nullptr), Array::npos);
    array->removeObjectAtIndex(3);
    array->removeObject(make()); // not held: ignored
    // Five calls miss their target but two lines are logged, so a miss is not in itself worth a
    // log line.
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.mentions("out of range"));
}

TEST_F(ContainersTest, DictionaryReplacesReleasesAndKeepsInsertionOrder) {
    Dictionary* dictionary = Dictionary::create();
    Counted* first = make();
    dictionary->setObject(first, "b");
    dictionary->setObject(make(), "a");
    dictionary->setObject(make(), "c");
    dictionary->retain();
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(deaths, 0);

    // After the drain the dictionary's own reference keeps this value alive, so releasing the old
    // value before retaining the new one would destroy it.
    dictionary->setObject(dictionary->objectForKey("a"), "a"); // same value again
    EXPECT_EQ(deaths, 0);
    dictionary->setObject(make(), "b"); // replaced: the old value goes, the key keeps its place
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"b", "a", "c"}));

    dictionary->removeObjectForKey("missing");
    dictionary->removeObjectForKey("a");
    EXPECT_EQ(dictionary->objectForKey("a"), nullptr);
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_NE(dictionary->objectForKey("c"), nullptr);
    dictionary->release();
    // The replaced "b" and the removed "a" died earlier; the release takes the second "b" and "c".
    EXPECT_EQ(deaths, 4);
}

TEST_F(ContainersTest, StringConversions) {
    // A number is read from the leading digits, so "42abc" gives 42, and text without any gives 0.
    // The two conversions are separate: "true" is true yet its integer is 0.
    struct Case {
        const char* text;
        bool boolean;
        int integer;
    } cases[] = {{"", false, 0},    {"0", false, 0}, {"false", false, 0}, {"FALSE", false, 0}, {"no", false, 0},
                 {"true", true, 0}, {"1", true, 1},  {"42abc", true, 42}, {"-7", true, -7}};
    for (const Case& c : cases) {
        engine::String* s = engine::String::create(c.text);
        EXPECT_EQ(s->boolValue(), c.boolean) << c.text;
        EXPECT_EQ(s->intValue(), c.integer) << c.text;
    }
    engine::String* formatted = engine::String::createWithFormat("%s_%d.png", "balloon", 13);
    EXPECT_EQ(formatted->getString(), "balloon_13.png");
    EXPECT_TRUE(formatted->isEqual(engine::String::create("balloon_13.png")));
    // Comparing with an object of another type answers false.
    EXPECT_FALSE(formatted->isEqual(Array::create()));
}

} // namespace

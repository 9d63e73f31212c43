#include "framework/core/LMClass.h"
#include "framework/core/LMClassManager.h"
#include "framework/core/LMObject.h"

#include <gtest/gtest.h>

namespace {

using lorimat::LMClass;
using lorimat::LMObject;

int liveDoubles = 0;

class OrderBase : public LMObject {
    LM_CLASS_DECLARE(OrderBase)
public:
    OrderBase() { ++liveDoubles; }
    ~OrderBase() override { --liveDoubles; }
};

class OrderDerived : public OrderBase {
    LM_CLASS_DECLARE(OrderDerived)
};

class Unrelated : public LMObject {
    LM_CLASS_DECLARE(Unrelated)
};

class Duplicate : public LMObject {
    LM_CLASS_DECLARE(Duplicate)
};

} // namespace

// The derived class registers before its base: its record must still point at the base's record.
LM_CLASS_DEFINE(OrderDerived, OrderBase)
LM_CLASS_DEFINE(OrderBase, LMObject)
LM_CLASS_DEFINE(Unrelated, LMObject)
LM_CLASS_DEFINE(Duplicate, LMObject)

namespace {

std::vector<std::string> chainOf(const LMClass* record) {
    std::vector<std::string> chain;
    for (; record; record = record->getSuperclass())
        chain.push_back(record->getName());
    return chain;
}

TEST(LMClass, RecordsChainToTheRootWhateverTheInitialiserOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> chain;
    } cases[] = {
        {"LMBaseObject", {"LMBaseObject"}},
        {"LMObject", {"LMObject", "LMBaseObject"}},
        {"OrderBase", {"OrderBase", "LMObject", "LMBaseObject"}},
        {"OrderDerived", {"OrderDerived", "OrderBase", "LMObject", "LMBaseObject"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LMClass* record = LMClass::forName(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(chainOf(record), c.chain);
    }
    EXPECT_EQ(OrderDerived::theClass, LMClass::forName("OrderDerived"));
    EXPECT_EQ(OrderDerived::theClass->getSuperclass(), OrderBase::theClass);
}

TEST(LMClass, IsInstanceFollowsTheSuperclassChain) {
    OrderDerived derived;
    Unrelated other;
    EXPECT_TRUE(OrderBase::theClass->isInstance(&derived));
    EXPECT_TRUE(LMObject::theClass->isInstance(&derived));
    EXPECT_TRUE(lorimat::LMBaseObject::theClass->isInstance(&derived));
    EXPECT_FALSE(OrderDerived::theClass->isInstance(&other));
    EXPECT_FALSE(OrderBase::theClass->isInstance(nullptr));
    EXPECT_EQ(derived.getClass(), OrderDerived::theClass);
}

TEST(LMClass, NewInstanceMakesAFreshObjectOfTheClass) {
    const int before = liveDoubles;
    LMObject* first = LMClass::forName("OrderDerived")->newInstance();
    LMObject* second = LMClass::forName("OrderDerived")->newInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getClass(), OrderDerived::theClass);
    EXPECT_NE(dynamic_cast<OrderDerived*>(first), nullptr);
    delete first;
    delete second;
    EXPECT_EQ(liveDoubles, before);
}

TEST(LMClass, UnknownNamesAndTheRootAnswerNullAndAllocateNothing) {
    const int before = liveDoubles;
    EXPECT_EQ(LMClass::forName("NoSuchClass"), nullptr);
    EXPECT_EQ(LMObject::getObject("NoSuchClass"), nullptr);
    EXPECT_EQ(LMObject::getObject(""), nullptr);
    EXPECT_EQ(LMObject::getObject("LMBaseObject"), nullptr);
    EXPECT_EQ(LMClass::forName("LMBaseObject")->newInstance(), nullptr);
    EXPECT_EQ(liveDoubles, before);
}

TEST(LMClass, TheFirstRegistrationOfANameWins) {
    const LMClass* first = LMClass::forName("Duplicate");
    const LMClass* again = LMClass::Register<Unrelated, OrderBase>("Duplicate");
    EXPECT_EQ(again, first);
    EXPECT_EQ(LMClass::forName("Duplicate")->getSuperclass(), LMObject::theClass);
}

} // namespace

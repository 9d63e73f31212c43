/*
 * Checks the table that maps class names to class records, and the objects made from it. The first
 * test needs no running framework, as it only reads records and their superclass links. The
 * fixture tests boot the framework, create objects by name, and check that a name of the wrong
 * kind yields null and leaves no object behind.
 */
#include "framework/core/LMBaseModel.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMMediator.h"
#include "framework/core/LMNotification.h"
#include "framework/core/LMProxy.h"
#include "framework/view/LMLayer.h"

#include "engine/base/AutoreleasePool.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace {

using lorimat::LMClass;
using lorimat::LMObject;

// Walks from a record to the root, nearest class first. For LMModel this gives LMModel,
// LMBaseModel, LMObject, LMBaseObject. A null record gives an empty list.
std::vector<std::string> chainOf(const LMClass* record) {
    std::vector<std::string> chain;
    for (; record; record = record->getSuperclass())
        chain.push_back(record->getName());
    return chain;
}

// The lesson controllers register in the game; their own test covers them.
TEST(LMRegistryTable, FrameworkClassesAndTheirSuperclasses) {
    const std::vector<std::string> root = {"LMObject", "LMBaseObject"};
    // Appends the two root classes that end each chain, so a case lists only what comes before
    // them.
    auto with = [&](std::vector<std::string> head) {
        head.insert(head.end(), root.begin(), root.end());
        return head;
    };
    struct Case {
        const char* name;
        std::vector<std::string> chain;
    } cases[] = {
        {"LMController", with({"LMController"})},
        {"LMBaseModel", with({"LMBaseModel"})},
        {"LMModel", with({"LMModel", "LMBaseModel"})},
        {"LMProxy", with({"LMProxy"})},
        {"LMMediator", with({"LMMediator", "LMModel", "LMBaseModel"})},
        {"LMView", with({"LMView"})},
        {"LMLayer", with({"LMLayer", "LMView"})},
        {"LMMultiLayer", with({"LMMultiLayer", "LMView"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LMClass* record = LMClass::forName(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(chainOf(record), c.chain);
    }
    // Both classes exist in the framework but are not in the table, so they cannot be made by
    // name.
    EXPECT_EQ(LMClass::forName("LMLoadingController"), nullptr);
    EXPECT_EQ(LMClass::forName("LMScene"), nullptr);
}

class LMRegistryObjects : public lmtest::FrameworkFixture {
protected:
    void SetUp() override { boot(); }
};

TEST_F(LMRegistryObjects, InstancesByNameAreOfTheirClass) {
    for (const char* name : {"LMController", "LMProxy", "LMView", "LMLayer", "LMMultiLayer", "LMBaseModel",
                             "LMModel", "LMMediator"}) {
        SCOPED_TRACE(name);
        LMObject* object = LMObject::getObject(name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getClass(), LMClass::forName(name));
        EXPECT_TRUE(LMObject::theClass->isInstance(object));
        // True for the controller alone; this catches an isInstance() that accepts objects of a
        // sibling class.
        EXPECT_EQ(lorimat::LMController::theClass->isInstance(object), std::string(name) == "LMController");
        auto* ref = dynamic_cast<engine::Ref*>(object);
        ASSERT_NE(ref, nullptr);
        // Controllers and proxies carry their construction reference; views, sprites and models autorelease.
        if (std::string(name) == "LMController" || std::string(name) == "LMProxy") ref->release();
    }
    auto* layer = dynamic_cast<lorimat::LMLayer*>(LMObject::getObject("LMLayer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isLayerTouchEnabled());
    auto* controller = lorimat::LMDirector::getInstance()->getController("LMController");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isDoUnload());
    EXPECT_FALSE(controller->isOnStack());
    // getController() hands over the construction reference, so the caller has to release it.
    controller->release();
    // Frees the autoreleased objects made above while the framework is still up.
    engine::AutoreleasePool::getInstance()->drain();
}

TEST_F(LMRegistryObjects, WrongKindsAnswerNullAndMakeNothing) {
    // Emptied first, so that the size taken next is a steady base for the comparison below.
    engine::AutoreleasePool::getInstance()->drain();
    const size_t pending = engine::AutoreleasePool::getInstance()->size();
    EXPECT_EQ(LMObject::getModel("LMController"), nullptr);
    EXPECT_EQ(LMObject::getModel("LMView"), nullptr);
    EXPECT_EQ(LMObject::getModel("LMBaseObject"), nullptr);
    EXPECT_EQ(LMObject::getModel("Nope"), nullptr);
    EXPECT_EQ(lorimat::LMDirector::getInstance()->getController("LMMediator"), nullptr);
    EXPECT_EQ(lorimat::LMDirector::getInstance()->getController("LMObject"), nullptr);
    // An unchanged pool shows that the refused names did not leave an autoreleased object behind.
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), pending);
    // LMMediator descends from LMModel, so it counts as a model, unlike the names above.
    EXPECT_NE(LMObject::getModel("LMMediator"), nullptr);
}

TEST_F(LMRegistryObjects, NotificationWithoutAControllerDoesNothing) {
    ASSERT_EQ(lorimat::LMDirector::getInstance()->getCurrentController(), nullptr);
    // Nothing is compared here: the test passes if the call returns with no controller to receive
    // the notification.
    LMObject::postNotification(lorimat::LMNotification::create("x"), "");
}

} // namespace

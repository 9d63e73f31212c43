/*
 * Checks who holds references to proxies by counting live ones. Each test passes a counter on its
 * stack to its proxies, which raise it when built and lower it when destroyed, so a leak or an
 * early release shows up as a wrong number.
 */
#include "framework/core/LMDataCenter.h"
#include "framework/core/LMNotification.h"
#include "framework/core/LMProxy.h"

#include <gtest/gtest.h>

namespace {

using lorimat::LMDataCenter;
using lorimat::LMProxy;

struct CountedProxy : LMProxy {
    explicit CountedProxy(int* live) : live_(live) { ++*live_; }
    ~CountedProxy() override { --*live_; }
    int* live_;
};

TEST(LMDataCenter, HoldsOneReferencePerNamedProxy) {
    int live = 0;
    LMDataCenter* center = LMDataCenter::getInstance();
    center->init();
    auto* first = new CountedProxy(&live);
    center->registerProxy("p", first);
    // With the construction reference gone, only the center keeps the proxy alive.
    first->release();
    EXPECT_EQ(center->retrieveProxy("p"), first);

    auto* second = new CountedProxy(&live);
    center->registerProxy("p", second);
    second->release();
    // Registering under a taken name dropped the center's reference to the first proxy, so the
    // count went from 2 to 1.
    EXPECT_EQ(live, 1);
    // Registering the stored proxy again keeps it.
    center->registerProxy("p", second);
    EXPECT_EQ(center->retrieveProxy("p"), second);

    center->registerProxy("q", new CountedProxy(&live));
    center->retrieveProxy("q")->release();
    center->removeProxy("absent");
    center->destroy();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(center->retrieveProxy("p"), nullptr);
}

TEST(LMNotification, RetainsItsBody) {
    int live = 0;
    auto* body = new CountedProxy(&live);
    auto* notification = new lorimat::LMNotification("done", body);
    body->release();
    EXPECT_EQ(live, 1);
    EXPECT_EQ(notification->getBody(), body);
    notification->release();
    EXPECT_EQ(live, 0);
}

} // namespace

#pragma once

// Fixture for the hub's scenes and widgets: the hub data fixture with the hub's value file loaded, the server
// checks already done for today (no worker starts unless a test asks for one) and the log captured, so a test
// reads the Java side's calls ("JAVA: MarketJni.sendTDMsg ...") from it.

#include "hub/support/HubDataFixture.h"

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace hubtest {

class HubSceneFixture : public HubDataFixture {
protected:
    HubSceneFixture();

    /// Stores today as the time of every server check and marks the app-list update done.
    void quietChecks();
    /// Runs the hub (of ages three to six when big) as the first scene, plus a few frames.
    void startHub(bool big = false);
    /// A child of the current view by tag, or null.
    engine::Node* tagged(int tag) const;
    /// Java-side calls that act (market, analytics, banners, share), in order, without "JAVA: ".
    std::vector<std::string> javaCalls() const;
    void clearCalls() { log.clear(); }
    /// Writes records of the type into the app database, numbered from firstId (appKey "com.example.<id>").
    void addApps(int type, int count, int firstId);
    /// A tap on the node's centre and the frame that delivers it.
    void tapAt(engine::Node* node);
    /// Design point of a node's centre in the view.
    static engine::Point centreOf(engine::Node* node);

    engine::LogCapture log;
};

} // namespace hubtest

/*
 * Lets a test check the order of life-cycle calls: nodes and scenes append text entries to an
 * EventLog that the test owns and can read. Several recorders can share one log, so the entries
 * show the order between objects as well as within one. The log and the optional Lifetime are held
 * as plain pointers and must outlive the objects that use them.
 */
#pragma once

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <string>
#include <vector>

namespace engine_test {

/// Ordered record of the events that test nodes report.
struct EventLog {
    std::vector<std::string> events;
    void add(const std::string& event) { events.push_back(event); }
    void clear() { events.clear(); }
};

/// Counts its destruction so tests can see lifetimes.
struct Lifetime {
    int deaths = 0;
};

/// A node that records its life-cycle calls as "<name>.enter" and so on.
class RecordingNode : public engine::Node {
public:
    RecordingNode(EventLog* log, std::string name, Lifetime* lifetime = nullptr)
        : log_(log), name_(std::move(name)), lifetime_(lifetime) {}
    // Runs when the node is really destroyed, so deaths stays unchanged while something still
    // keeps the node alive. A null lifetime_ turns the counting off.
    ~RecordingNode() override {
        if (lifetime_) ++lifetime_->deaths;
    }
    static RecordingNode* create(EventLog* log, const std::string& name, Lifetime* lifetime = nullptr) {
        auto* node = new RecordingNode(log, name, lifetime);
        node->autorelease();
        return node;
    }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

private:
    EventLog* log_;
    std::string name_;
    Lifetime* lifetime_;
};

class RecordingScene : public engine::Scene {
public:
    RecordingScene(EventLog* log, std::string name) : log_(log), name_(std::move(name)) {}
    static RecordingScene* create(EventLog* log, const std::string& name) {
        auto* scene = new RecordingScene(log, name);
        // init() comes before the scene is handed out; RecordingNode::create has no such step.
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

private:
    EventLog* log_;
    std::string name_;
};

} // namespace engine_test

/*
 * Holds the shared start, stop and fallback behaviour of actions. Starting sets the target and
 * resets progress, which later steps advance. While an action is lent, ActionManager keeps its
 * clock, so the interval's start and the base stop settle it first.
 */
#include "engine/actions/Action.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

namespace engine {

namespace {
std::string className(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence the free below; if demangling fails, the
    // raw name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}
} // namespace

void Action::settleLane() const {
    ActionManager::settle(this);
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    if (lent_) settleLane();
    target_ = nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    log("ACTION: %s has no reverse", className(typeid(*this)).c_str());
    return nullptr;
}

ActionInterval* ActionInterval::reverse() const {
    log("ACTION: %s has no reverse", className(typeid(*this)).c_str());
    return nullptr;
}

bool ActionInterval::lanePart(ActionLane& lane) {
    lane.part = this;
    lane.sequenced = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    // Brings the clock back before elapsed_ is zeroed below.
    if (isLent()) settleLane();
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    // Set before update, so done_ already reads true inside it; dt plays no part.
    done_ = true;
    update(1);
}

} // namespace engine

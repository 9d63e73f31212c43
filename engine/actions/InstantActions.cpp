/*
 * One-shot actions that do their work in update and ignore the progress value: two set the
 * target's visibility and are each other's reverse, three call a stored callback. The callback
 * actions hold references from construction to destruction, so what they call into outlives them.
 */
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

namespace engine {

Show* Show::create() {
    return autoreleased(new Show);
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return autoreleased(new Hide);
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}

CallFunc::CallFunc(const CallSelector& callback) : callback_(callback) {
    // Without a Ref behind the callback nothing is retained; the destructor makes the same test,
    // so the counts balance.
    if (Ref* object = callback_.targetRef()) object->retain();
}
CallFunc::~CallFunc() {
    if (Ref* object = callback_.targetRef()) object->release();
}
CallFunc* CallFunc::create(const CallSelector& callback) {
    return autoreleased(new CallFunc(callback));
}
void CallFunc::update(float) {
    // A copy: the call may end this action's life.
    CallSelector callback = callback_;
    callback();
}

CallFuncN::CallFuncN(const NodeSelector& callback) : callback_(callback) {
    if (Ref* object = callback_.targetRef()) object->retain();
}
CallFuncN::~CallFuncN() {
    if (Ref* object = callback_.targetRef()) object->release();
}
CallFuncN* CallFuncN::create(const NodeSelector& callback) {
    return autoreleased(new CallFuncN(callback));
}
void CallFuncN::update(float) {
    // Copied for the same reason as in CallFunc::update.
    NodeSelector callback = callback_;
    callback(target_);
}

CallFuncO::CallFuncO(const ObjectSelector& callback, Ref* argument) : callback_(callback), argument_(argument) {
    if (Ref* object = callback_.targetRef()) object->retain();
    if (argument_) argument_->retain();
}
CallFuncO::~CallFuncO() {
    if (Ref* object = callback_.targetRef()) object->release();
    if (argument_) argument_->release();
}
CallFuncO* CallFuncO::create(const ObjectSelector& callback, Ref* argument) {
    return autoreleased(new CallFuncO(callback, argument));
}
void CallFuncO::update(float) {
    ObjectSelector callback = callback_;
    Ref* argument = argument_;
    // The callback may end this action, whose destructor releases the argument, so the call holds
    // its own reference and works on locals, not members.
    if (argument) argument->retain();
    callback(argument);
    if (argument) argument->release();
}

} // namespace engine

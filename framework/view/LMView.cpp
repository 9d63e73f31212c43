/*
 * Routes engine touches to whoever claimed them. touchBegan looks for a taker and records it in
 * claims_ under the touch id; touchMoved looks the claim up again, and every end or cancel passes
 * through finish, which removes it. Each recorded claim may hold one reference in keepAlive, given
 * back when the claim ends. Handlers can remove nodes or switch screens, so the code works on
 * copies and retains what it still needs around each call.
 */
#include "framework/view/LMView.h"

#include "engine/input/Touch.h"
#include "framework/core/LMController.h"
#include "framework/core/LMMediator.h"
#include "framework/view/LMTouch.h"
#include "framework/view/LMTouchDelegate.h"

#include <vector>

namespace lorimat {

LM_CLASS_DEFINE(LMView, LMObject)

LMView* LMView::create() {
    return new LMView;
}

LMView::LMView() {
    engine::Layer::init();
    setTouchMode(TouchMode::OneByOne);
    autorelease();
}

LMView::~LMView() {
    // Claims still open here only give their references back; no handler is called from the
    // destructor.
    for (auto& entry : claims_)
        if (entry.second.keepAlive) entry.second.keepAlive->release();
    // The controller may already have been given another view, whose pointer must stay.
    if (controller_ && controller_->getView() == this) controller_->setView(nullptr);
}

void LMView::addChildAsBg(engine::Node* background, int zOrder) {
    if (background) addChild(background, zOrder);
}

bool LMView::offer(LMTouchDelegate* target, const engine::Point& point, int id) {
    return multiTouch_ ? target->touchesBegan(point, id) : target->touchBegan(point);
}

bool LMView::touchBegan(engine::Touch* touch) {
    const int id = touch->getID();
    // An id is claimed once at most, and in single-touch mode a second finger is refused while the
    // first is held.
    if (claims_.count(id) || (!multiTouch_ && !claims_.empty())) return false;
    const engine::Point world = touch->getLocation();
    const engine::Point local = convertToNodeSpace(world);
    // Kept alive while its handlers run: a handler may switch screens.
    retain();
    Claim claim;
    claim.last = local;
    bool claimedByLeaver = false;
    if (LMTouch* node = findTouchNode(world, local)) {
        // The node comes retained. One that left the scene in its touchBegan gets the cancel at once.
        engine::Node* owner = node->getTouchNode();
        // The claim is not in claims_ yet, so a node leaving the scene inside its touchBegan had
        // nothing for touchNodeRemoved to cancel.
        if (owner->isRunning()) {
            claim.node = node;
            claim.keepAlive = owner;
        } else {
            node->touchCancle(local);
            owner->release();
            // The engine is still told the touch was taken, but with no entry in claims_ its later
            // moves and end stop at the lookup.
            claimedByLeaver = true;
        }
    } else if (touchDelegate_ && offer(touchDelegate_, local, id)) {
        claim.target = touchDelegate_;
        // Only a delegate that is also an engine::Ref can be retained; any other must be kept
        // alive by its owner until the touch ends.
        claim.keepAlive = dynamic_cast<engine::Ref*>(touchDelegate_);
        if (claim.keepAlive) claim.keepAlive->retain();
    } else if (controller_) {
        // An offer may change the controller's mediators, so the list is a copy and its members
        // are retained until the loop is over.
        std::vector<LMMediator*> mediators = controller_->mediatorsOfView(this);
        for (LMMediator* mediator : mediators)
            mediator->retain();
        for (LMMediator* mediator : mediators) {
            if (!claim.target && offer(mediator, local, id)) {
                claim.target = mediator;
                claim.keepAlive = mediator;
                // This reference belongs to the claim and outlasts the release of the list below.
                mediator->retain();
            }
        }
        for (LMMediator* mediator : mediators)
            mediator->release();
    }
    const bool claimed = claim.node || claim.target;
    if (claimed) claims_[id] = claim;
    release();
    return claimed || claimedByLeaver;
}

void LMView::deliver(const Claim& claim, Phase phase, const engine::Point& point, int id) {
    // Touch nodes get the single-touch calls even in multi-touch mode, so a node holding two ids
    // cannot tell them apart.
    if (claim.node) {
        if (phase == Phase::Moved)
            claim.node->touchMoved(point);
        else if (phase == Phase::Ended)
            claim.node->touchEnded(point);
        else
            claim.node->touchCancle(point);
        return;
    }
    if (!claim.target) return;
    if (multiTouch_) {
        if (phase == Phase::Moved)
            claim.target->touchesMoved(point, id);
        else if (phase == Phase::Ended)
            claim.target->touchesEnded(point, id);
        else
            claim.target->touchesCancle(point, id);
    } else {
        if (phase == Phase::Moved)
            claim.target->touchMoved(point);
        else if (phase == Phase::Ended)
            claim.target->touchEnded(point);
        else
            claim.target->touchCancle(point);
    }
}

void LMView::touchMoved(engine::Touch* touch) {
    auto it = claims_.find(touch->getID());
    if (it == claims_.end()) return;
    // Stored for touchNodeRemoved and cancelAll, which have no engine touch to take a position
    // from.
    it->second.last = convertToNodeSpace(touch->getLocation());
    // A copy, because the handler may end this claim and erase its entry.
    Claim claim = it->second;
    // Both kept alive through the handler: a node that removes itself gets its cancel, and so its claim's
    // reference back, inside it.
    retain();
    if (claim.keepAlive) claim.keepAlive->retain();
    deliver(claim, Phase::Moved, claim.last, touch->getID());
    if (claim.keepAlive) claim.keepAlive->release();
    release();
}

void LMView::finish(int id, Phase phase, engine::Point point) {
    auto it = claims_.find(id);
    if (it == claims_.end()) return;
    Claim claim = it->second;
    // Erased before delivery: if the handler removes its own node, touchNodeRemoved finds no claim
    // left and the touch does not finish twice.
    claims_.erase(it);
    retain();
    deliver(claim, phase, point, id);
    // This is the reference the claim has held since touchBegan, not an extra one for this call.
    if (claim.keepAlive) claim.keepAlive->release();
    release();
}

void LMView::touchEnded(engine::Touch* touch) {
    finish(touch->getID(), Phase::Ended, convertToNodeSpace(touch->getLocation()));
}

void LMView::touchCancelled(engine::Touch* touch) {
    finish(touch->getID(), Phase::Cancelled, convertToNodeSpace(touch->getLocation()));
}

void LMView::touchNodeRemoved(LMTouch* node, bool cancelActive) {
    if (!cancelActive) return;
    // finish erases from claims_, so the ids are gathered first instead of calling it while
    // iterating.
    std::vector<int> held;
    for (const auto& entry : claims_)
        if (entry.second.node == node) held.push_back(entry.first);
    for (int id : held)
        finish(id, Phase::Cancelled, claims_[id].last);
}

void LMView::cancelAll() {
    // Starts from the beginning each time because a handler may erase other claims too; every pass
    // removes at least one entry.
    while (!claims_.empty()) {
        auto it = claims_.begin();
        finish(it->first, Phase::Cancelled, it->second.last);
    }
}

void LMView::didAccelerate(const engine::Acceleration& acceleration) {
    if (controller_) controller_->didAccelerate(acceleration);
}

void LMView::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!controller_) return;
    // Works on a retained copy, so a mediator that an earlier _onEnter removes is still alive when
    // its turn comes, and is still called.
    std::vector<LMMediator*> mediators = controller_->mediatorsOfView(this);
    for (LMMediator* mediator : mediators)
        mediator->retain();
    for (LMMediator* mediator : mediators)
        mediator->_onEnter();
    for (LMMediator* mediator : mediators)
        mediator->release();
}

void LMView::onExit() {
    retain();
    // Comes before the base exit, so handlers are cancelled while the children are still in the
    // scene; the nodes leaving afterwards have no claim to cancel.
    cancelAll();
    engine::Layer::onExit();
    if (controller_) controller_->removeMediatorByView(this);
    // Balances the retain at the top, as a cancel handler or the removal of mediators may drop
    // other references to the view.
    release();
}

} // namespace lorimat

#include "engine/director/Scheduler.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTimeTolerance = 1e-6;
}

struct Scheduler::Timer {
    ScheduleSelector callback;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    unsigned calls = 0;
    bool useDelay = false;
    bool dead = false;
    unsigned long firstPass = 0;
};

struct Scheduler::Entry {
    Ref* target = nullptr;
    bool paused = false;
    bool dead = false;
    unsigned long order = 0;
    std::vector<std::unique_ptr<Timer>> timers;
    ScheduleSelector update;
    int updatePriority = 0;
    bool hasUpdate = false;
    unsigned long updateFirstPass = 0;
    unsigned long updateOrder = 0;

    bool empty() const {
        if (hasUpdate) return false;
        for (const auto& timer : timers)
            if (!timer->dead) return false;
        return true;
    }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    unscheduleAll();
}

Scheduler::Entry* Scheduler::findEntry(Ref* target) const {
    auto it = index_.find(target);
    return it == index_.end() || it->second->dead ? nullptr : it->second;
}

Scheduler::Entry* Scheduler::entryFor(Ref* target, bool paused) {
    if (Entry* entry = findEntry(target)) return entry;
    auto it = index_.find(target);
    if (it != index_.end()) {
        // A dead entry waiting for the end of the frame: bring it back; it still holds its reference.
        Entry* entry = it->second;
        entry->dead = false;
        entry->paused = paused;
        return entry;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    if (target) target->retain();
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    index_.emplace(target, raw);
    return raw;
}

void Scheduler::schedule(const ScheduleSelector& callback, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!callback) return;
    Entry* entry = entryFor(target, paused);
    for (auto& timer : entry->timers) {
        if (!timer->dead && timer->callback == callback) {
            timer->interval = interval;
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = callback;
    timer->interval = interval;
    timer->delay = delay;
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    timer->firstPass = updating_ ? pass_ + 1 : pass_;
    entry->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const ScheduleSelector& callback, Ref* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (auto& timer : entry->timers) {
        if (!timer->dead && timer->callback == callback) {
            timer->dead = true;
            dirty_ = true;
            break;
        }
    }
    removeEntryIfEmpty(entry);
}

bool Scheduler::isScheduled(const ScheduleSelector& callback, Ref* target) const {
    Entry* entry = findEntry(target);
    if (!entry) return false;
    for (const auto& timer : entry->timers)
        if (!timer->dead && timer->callback == callback) return true;
    return false;
}

void Scheduler::scheduleUpdate(const ScheduleSelector& callback, Ref* target, int priority, bool paused) {
    if (!callback) return;
    static unsigned long nextOrder = 0;
    Entry* entry = entryFor(target, paused);
    if (entry->hasUpdate && entry->updatePriority == priority && entry->update == callback) return;
    entry->update = callback;
    entry->updatePriority = priority;
    entry->updateOrder = ++nextOrder;
    entry->updateFirstPass = updating_ ? pass_ + 1 : pass_;
    if (!entry->hasUpdate) updates_.push_back(entry);
    entry->hasUpdate = true;
    updatesDirty_ = true;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    Entry* entry = findEntry(target);
    if (!entry || !entry->hasUpdate) return;
    entry->hasUpdate = false;
    entry->update = ScheduleSelector();
    updates_.erase(std::remove(updates_.begin(), updates_.end(), entry), updates_.end());
    removeEntryIfEmpty(entry);
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (auto& timer : entry->timers)
        timer->dead = true;
    dirty_ = true;
    if (entry->hasUpdate) {
        entry->hasUpdate = false;
        entry->update = ScheduleSelector();
        updates_.erase(std::remove(updates_.begin(), updates_.end(), entry), updates_.end());
    }
    removeEntryIfEmpty(entry);
}

void Scheduler::unscheduleAll() {
    std::vector<Ref*> targets;
    for (auto& entry : entries_)
        if (!entry->dead) targets.push_back(entry->target);
    for (Ref* target : targets)
        unscheduleAllForTarget(target);
}

void Scheduler::removeEntryIfEmpty(Entry* entry) {
    if (!entry->empty()) return;
    entry->dead = true;
    dirty_ = true;
    if (!updating_) compact();
}

void Scheduler::compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::vector<Ref*> released;
    for (auto& entry : entries_) {
        auto& timers = entry->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->dead; }), timers.end());
        if (entry->dead) {
            index_.erase(entry->target);
            if (entry->target) released.push_back(entry->target);
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }),
                   entries_.end());
    // Releasing may destroy a target whose destructor calls back here; the tables are consistent by now.
    for (Ref* target : released)
        target->release();
}

void Scheduler::pauseTarget(Ref* target) {
    if (Entry* entry = findEntry(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (Entry* entry = findEntry(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
    Entry* entry = findEntry(target);
    return entry && entry->paused;
}

size_t Scheduler::scheduledCount() const {
    size_t count = 0;
    for (const auto& entry : entries_) {
        if (entry->dead) continue;
        if (entry->hasUpdate) ++count;
        for (const auto& timer : entry->timers)
            if (!timer->dead) ++count;
    }
    return count;
}

void Scheduler::update(float dt) {
    updating_ = true;
    ++pass_;
    if (updatesDirty_) {
        std::stable_sort(updates_.begin(), updates_.end(), [](const Entry* a, const Entry* b) {
            return a->updatePriority != b->updatePriority ? a->updatePriority < b->updatePriority
                                                          : a->updateOrder < b->updateOrder;
        });
        updatesDirty_ = false;
    }
    // Per-frame updates. The list may change under the calls: walk a copy and check each entry again.
    std::vector<Entry*> updates = updates_;
    for (Entry* entry : updates) {
        if (entry->dead || entry->paused || !entry->hasUpdate || entry->updateFirstPass > pass_) continue;
        ScheduleSelector callback = entry->update;
        callback(dt);
    }
    // Timed callbacks; entries and timers added meanwhile are appended and skipped by their first pass.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        if (entry->dead || entry->paused) continue;
        for (size_t j = 0; j < entry->timers.size(); ++j) {
            Timer* timer = entry->timers[j].get();
            if (timer->dead || timer->firstPass > pass_) continue;
            timer->elapsed += dt;
            double due = timer->useDelay ? timer->delay : timer->interval;
            if (timer->elapsed + kTimeTolerance < due) continue;
            float elapsed = static_cast<float>(timer->elapsed);
            timer->elapsed = 0;
            timer->useDelay = false;
            ++timer->calls;
            bool last = timer->repeat != kRepeatForever && timer->calls > timer->repeat;
            if (last) {
                timer->dead = true;
                dirty_ = true;
            }
            // Copy: the call may unschedule this timer or schedule new ones.
            ScheduleSelector callback = timer->callback;
            callback(elapsed);
            if (last && !entry->dead) removeEntryIfEmpty(entry);
            if (entry->dead || entry->paused) break;
        }
    }
    updating_ = false;
    compact();
}

} // namespace engine

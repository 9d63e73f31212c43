#include "engine/director/Scheduler.h"

#include "engine/base/Ref.h"

#include <algorithm>
#include <cstdint>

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
    // Dead timers wait in `timers` for the end of the update (the entry is in dirtyEntries_).
    bool dirty = false;
    // Died during the update (the entry is in dyingEntries_).
    bool dying = false;
    // In updates_; stale there while hasUpdate is false.
    bool listed = false;
    std::vector<std::unique_ptr<Timer>> timers;
    size_t liveTimers = 0;
    ScheduleSelector update;
    int updatePriority = 0;
    bool hasUpdate = false;
    unsigned long updateFirstPass = 0;
    unsigned long updateOrder = 0;

    bool empty() const { return !hasUpdate && liveTimers == 0; }
    size_t findTimer(const ScheduleSelector& callback) const {
        for (size_t i = 0; i < timers.size(); ++i)
            if (!timers[i]->dead && timers[i]->callback == callback) return i;
        return SIZE_MAX;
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
    auto it = index_.find(target);
    if (it != index_.end()) {
        Entry* entry = it->second;
        if (entry->dead) {
            // Died during this update and not yet retired: bring it back; it still holds its reference.
            entry->dead = false;
            entry->paused = paused;
        }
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
    size_t found = entry->findTimer(callback);
    if (found != SIZE_MAX) {
        entry->timers[found]->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = callback;
    timer->interval = interval;
    timer->delay = delay;
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    timer->firstPass = updating_ ? pass_ + 1 : pass_;
    entry->timers.push_back(std::move(timer));
    ++entry->liveTimers;
}

void Scheduler::killTimer(Entry* entry, size_t index) {
    --entry->liveTimers;
    if (updating_) {
        // The update may be inside this timer's call: keep it and the indexes in place until the end.
        entry->timers[index]->dead = true;
        if (!entry->dirty) {
            entry->dirty = true;
            dirtyEntries_.push_back(entry);
        }
        return;
    }
    entry->timers.erase(entry->timers.begin() + static_cast<std::ptrdiff_t>(index));
}

void Scheduler::dropUpdate(Entry* entry) {
    if (!entry->hasUpdate) return;
    entry->hasUpdate = false;
    entry->update = ScheduleSelector();
    if (entry->listed) ++staleUpdates_;
    compactUpdates(false);
}

void Scheduler::unschedule(const ScheduleSelector& callback, Ref* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    size_t found = entry->findTimer(callback);
    if (found == SIZE_MAX) return;
    killTimer(entry, found);
    removeEntryIfEmpty(entry);
}

bool Scheduler::isScheduled(const ScheduleSelector& callback, Ref* target) const {
    Entry* entry = findEntry(target);
    return entry && entry->findTimer(callback) != SIZE_MAX;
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
    if (!entry->listed) {
        updates_.push_back(entry);
        entry->listed = true;
    } else if (!entry->hasUpdate) {
        --staleUpdates_;
    }
    entry->hasUpdate = true;
    updatesDirty_ = true;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    Entry* entry = findEntry(target);
    if (!entry || !entry->hasUpdate) return;
    dropUpdate(entry);
    removeEntryIfEmpty(entry);
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    // Destroyed at the end, once the tables are consistent: a callback may own anything.
    std::vector<std::unique_ptr<Timer>> removed;
    if (updating_) {
        for (size_t i = 0; i < entry->timers.size(); ++i)
            if (!entry->timers[i]->dead) killTimer(entry, i);
    } else {
        removed.swap(entry->timers);
        entry->liveTimers = 0;
    }
    dropUpdate(entry);
    removeEntryIfEmpty(entry);
}

void Scheduler::unscheduleAll() {
    std::vector<Ref*> targets;
    targets.reserve(entries_.size() - deadEntries_);
    for (auto& entry : entries_)
        if (!entry->dead) targets.push_back(entry->target);
    for (Ref* target : targets)
        unscheduleAllForTarget(target);
}

void Scheduler::removeEntryIfEmpty(Entry* entry) {
    if (entry->dead || !entry->empty()) return;
    entry->dead = true;
    if (updating_) {
        if (!entry->dying) {
            entry->dying = true;
            dyingEntries_.push_back(entry);
        }
        return;
    }
    Ref* target = retire(entry);
    compactEntries();
    // Releasing may destroy a target whose destructor calls back here; the tables are consistent by now.
    if (target) target->release();
}

Ref* Scheduler::retire(Entry* entry) {
    index_.erase(entry->target);
    entry->timers.clear();
    ++deadEntries_;
    Ref* target = entry->target;
    entry->target = nullptr;
    return target;
}

void Scheduler::finishUpdate() {
    for (Entry* entry : dirtyEntries_) {
        entry->dirty = false;
        auto& timers = entry->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->dead; }), timers.end());
    }
    dirtyEntries_.clear();
    std::vector<Ref*> released;
    for (Entry* entry : dyingEntries_) {
        entry->dying = false;
        if (!entry->dead) continue; // scheduled again later in the update
        if (Ref* target = retire(entry)) released.push_back(target);
    }
    dyingEntries_.clear();
    compactUpdates(false);
    compactEntries();
    // Releasing may destroy a target whose destructor calls back here; the tables are consistent by now.
    for (Ref* target : released)
        target->release();
}

void Scheduler::compactUpdates(bool force) {
    // Only when at least half the list is stale, so a removal costs O(1) amortised and the order is kept.
    if (updating_ || staleUpdates_ == 0) return;
    if (!force && (staleUpdates_ < 16 || staleUpdates_ * 2 < updates_.size())) return;
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](Entry* entry) {
                                      if (entry->hasUpdate) return false;
                                      entry->listed = false;
                                      return true;
                                  }),
                   updates_.end());
    staleUpdates_ = 0;
}

void Scheduler::compactEntries() {
    if (updating_ || deadEntries_ < 16 || deadEntries_ * 2 < entries_.size()) return;
    // Dead entries are stale in updates_ when listed there: take them out before freeing them.
    compactUpdates(true);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }),
                   entries_.end());
    deadEntries_ = 0;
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
        count += entry->liveTimers;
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
            if (last) killTimer(entry, j);
            // Copy: the call may unschedule this timer or schedule new ones.
            ScheduleSelector callback = timer->callback;
            callback(elapsed);
            if (last && !entry->dead) removeEntryIfEmpty(entry);
            if (entry->dead || entry->paused) break;
        }
    }
    updating_ = false;
    finishUpdate();
}

} // namespace engine

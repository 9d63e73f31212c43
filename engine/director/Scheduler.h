#pragma once

#include "engine/base/Callback.h"

#include <climits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

/// Timed and per-frame callbacks, keyed by (target, callback). Engine thread only.
///
/// One update() runs the per-frame update callbacks (ascending priority, then order of scheduling), then the
/// timed callbacks (targets in order of their first schedule, each target's callbacks in order of scheduling).
/// A timed callback runs at most once a frame: when the time gathered since its last call reaches its interval,
/// it is called with that time, which then starts again from zero (an interval of 0 runs every frame).
/// Times are compared with a tolerance of a microsecond, so n frames of 1/60 s make n/60 s.
/// Callbacks scheduled during update() first run in the next frame. The scheduler retains every target that has
/// a callback scheduled, and keeps it alive until the end of the frame's update when it is unscheduled there, so a
/// target may remove itself inside its own callback. Unscheduling costs O(callbacks of the target) amortised; the
/// tables are compacted once at least half their slots are dead, and during update() only at its end.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls `callback` 1 + repeat times (kRepeatForever: until unscheduled), every `interval` seconds, the
    /// first call `delay` seconds from now (after one interval when delay is 0). If the same callback is already
    /// scheduled for the target, only its interval changes. A target seen for the first time starts paused when
    /// `paused` is set. Retains the target (which may be null for a free function).
    void schedule(const ScheduleSelector& callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused);
    void schedule(const ScheduleSelector& callback, Ref* target, float interval, bool paused) {
        schedule(callback, target, interval, kRepeatForever, 0, paused);
    }
    void unschedule(const ScheduleSelector& callback, Ref* target);
    bool isScheduled(const ScheduleSelector& callback, Ref* target) const;

    /// Calls `callback` every frame with the frame's time; one per target. Retains the target.
    void scheduleUpdate(const ScheduleSelector& callback, Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    /// Removes every callback of the target and releases it.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    /// Number of timed callbacks and per-frame updates scheduled (for tests and statistics).
    size_t scheduledCount() const;

    /// One frame of `dt` seconds.
    void update(float dt);

private:
    struct Timer;
    struct Entry;

    Entry* findEntry(Ref* target) const;
    Entry* entryFor(Ref* target, bool paused);
    void killTimer(Entry* entry, size_t index);
    void dropUpdate(Entry* entry);
    void removeEntryIfEmpty(Entry* entry);
    /// Takes a dead entry out of the index; returns its target, for the caller to release.
    Ref* retire(Entry* entry);
    /// End of an update: erases the timers it killed and retires the entries that died in it.
    void finishUpdate();
    void compactUpdates(bool force);
    void compactEntries();

    // Entries in the order of their targets' first schedule; dead ones wait for a compaction.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<Ref*, Entry*> index_;
    // Entries with a per-frame update, and stale ones whose update was removed since the last compaction.
    std::vector<Entry*> updates_;
    size_t deadEntries_ = 0, staleUpdates_ = 0;
    bool updatesDirty_ = false;
    bool updating_ = false;
    unsigned long pass_ = 0;
    // Filled during an update only.
    std::vector<Entry*> dirtyEntries_;
    std::vector<Entry*> dyingEntries_;
};

} // namespace engine

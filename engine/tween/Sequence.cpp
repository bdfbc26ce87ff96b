#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenWorld.h"

using engine::detail::TweenWorld;

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

bool Sequence::CanAdd(const TweenPtr& tween) const {
    if (HasStarted() || !IsActive()) {
        TweenWorld::Warn("a sequence cannot change once it has started or been killed");
        return false;
    }
    if (!tween || !tween->IsActive() || tween->IsInSequence() || tween->HasStarted()) {
        TweenWorld::Warn("only a new tween that is not in another sequence can join a sequence");
        return false;
    }
    // A sequence may not contain itself, directly or through its parents.
    const Tween* self = this;
    if (tween.get() == self) return false;
    for (auto p = parent_.lock(); p; p = p->parent_.lock())
        if (p == tween) {
            TweenWorld::Warn("a sequence cannot contain one of its parents");
            return false;
        }
    return true;
}

void Sequence::AddEntry(Entry entry) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](double s, const Entry& e) { return s < e.start; });
    duration_ = std::max(duration_, entry.start + entry.length);
    for (double m : {entry.start, entry.start + entry.length})
        marks_.insert(std::upper_bound(marks_.begin(), marks_.end(), m), m);
    entries_.insert(at, std::move(entry));
}

void Sequence::Place(double start, const TweenPtr& tween) {
    tween->ResolveSpeedDuration();
    start += tween->delay_;
    tween->delay_ = 0.0f;
    tween->delayDone_ = true;
    if (tween->loops_ < 0) {
        TweenWorld::Warn("a tween with endless loops runs one cycle inside a sequence");
        tween->loops_ = 1;
    }
    tween->inSequence_ = true;
    tween->parent_ = weak_from_this();
    lastStart_ = start;
    AddEntry({start, tween->FullDuration(), tween, nullptr});
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (CanAdd(tween)) Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (CanAdd(tween)) Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    if (CanAdd(tween)) Place(std::max(0.0f, atPosition), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!HasStarted() && seconds > 0.0f) duration_ += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (HasStarted() || seconds <= 0.0f) return *this;
    for (auto& e : entries_) e.start += seconds;
    for (auto& m : marks_) m += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    return InsertCallback(static_cast<float>(duration_), std::move(cb));
}

Sequence& Sequence::InsertCallback(float atPosition, Callback cb) {
    if (HasStarted() || !cb) return *this;
    AddEntry({std::max(0.0, static_cast<double>(atPosition)), 0.0, nullptr, std::move(cb)});
    return *this;
}

void Sequence::Apply(double position, int cycle) {
    double d = CycleDuration();
    double t = CycleTime(position, cycle);
    double inner = d > 0.0 ? EasedFraction(t) * d : 0.0;
    if (cycle != lastCycle_ && GetLoopType() != LoopType::Yoyo) Rewind();
    lastCycle_ = cycle;
    MoveTo(inner);
}

void Sequence::Rewind() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->tween || !it->tween->HasStarted()) continue;
        it->tween->SequencedGoto(0.0, false);
    }
    innerTime_ = -1.0;
}

void Sequence::MoveTo(double time) {
    if (time == innerTime_) return;
    bool forward = time > innerTime_;
    if (forward) {
        auto m = std::upper_bound(marks_.begin(), marks_.end(), innerTime_);
        for (; m != marks_.end() && *m < time; ++m) {
            StepTo(*m, true);
            if (!IsActive()) return;
        }
    } else {
        auto m = std::lower_bound(marks_.begin(), marks_.end(), innerTime_);
        while (m != marks_.begin()) {
            --m;
            if (*m <= time) break;
            if (*m < innerTime_) StepTo(*m, false);
        }
    }
    StepTo(time, forward);
}

void Sequence::StepTo(double time, bool forward) {
    double previous = innerTime_;
    innerTime_ = time;
    auto visit = [&](Entry& e) {
        if (!e.tween) {
            if (forward && previous < e.start && e.start <= time) e.callback();
            return;
        }
        Tween& child = *e.tween;
        double local = std::clamp(time - e.start, -1.0, e.length);
        if (local < 0.0) {
            if (forward || !child.HasStarted()) return;
            local = 0.0;
        }
        if (child.HasStarted() && child.FullPosition() == local &&
            (child.complete_ || local < e.length))
            return;
        child.SequencedGoto(local, forward);
    };
    if (forward) {
        for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) {
            visit(entries_[i]);  // the list is fixed once the sequence has started
        }
    } else {
        for (std::size_t i = entries_.size(); i-- > 0 && IsActive();) visit(entries_[i]);
    }
}

void Sequence::OnKilled() {
    for (auto& e : entries_)
        if (e.tween) e.tween->MarkKilled();
}

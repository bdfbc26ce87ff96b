// A sequence: tweens and callbacks placed on one timeline, run as one tween (nestable).
// Depends on engine/tween/Tween.h.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

// Build it before it starts (in the frame that creates it); a tween put in a sequence stops
// running on its own and follows the sequence's clock (its delay shifts its place, endless
// loops become one cycle). Sequences default to the linear ease over their timeline.
class Sequence final : public Tween {
public:
    // Use Tweens::MakeSequence(); it registers the sequence to run.
    Sequence();

    // Places `tween` at the end of the timeline.
    Sequence& Append(const TweenPtr& tween);
    // Places `tween` at the start of the last placed tween.
    Sequence& Join(const TweenPtr& tween);
    // Places `tween` at `atPosition` seconds.
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    // Adds an empty gap at the end.
    Sequence& AppendInterval(float seconds);
    // Adds an empty gap at the start, shifting everything placed so far.
    Sequence& PrependInterval(float seconds);
    // Calls `cb` when the timeline reaches its current end.
    Sequence& AppendCallback(Callback cb);
    // Calls `cb` when the timeline reaches `atPosition` seconds.
    Sequence& InsertCallback(float atPosition, Callback cb);

protected:
    void Apply(double position, int cycle) override;
    void OnKilled() override;

private:
    struct Entry {
        double start = 0.0;
        double length = 0.0;
        TweenPtr tween;  // none for a callback
        Callback callback;
    };

    bool CanAdd(const TweenPtr& tween) const;
    void Place(double start, const TweenPtr& tween);
    void AddEntry(Entry entry);
    // Moves the children's clock to `time`, stopping at every start and end on the way so
    // that callbacks and completions run in time order.
    void MoveTo(double time);
    void StepTo(double time, bool forward);
    void Rewind();

    std::vector<Entry> entries_;  // by start time, then insertion order
    std::vector<double> marks_;   // sorted starts and ends of the entries
    double lastStart_ = 0.0;
    double innerTime_ = -1.0;  // the children's clock; below 0 before the first step
    int lastCycle_ = 0;
};

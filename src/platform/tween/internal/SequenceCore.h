#pragma once
// The timeline behind SequenceHandle: nested tweens and callbacks at fixed times, played
// as one tween. The sequence's own eased progress gives its local time; every nested tween
// is put at (local time - its start), in start order going forward and in reverse going
// backward, so the last writer of a value is the tween the playhead is in.

#include <memory>
#include <vector>

#include "platform/tween/internal/TweenCore.h"

namespace platform::tween::internal {

class SequenceCore final : public TweenCore {
public:
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool InsertCallback(double at, Callback callback);
    bool PrependCallback(Callback callback);

protected:
    void Startup() override {}
    void ApplyLoop(const LoopPoint& point) override;
    void OnKilled(bool quietly) override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        Callback callback;
    };

    bool CanChange(const char* what) const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    void Place(double at, const std::shared_ptr<TweenCore>& tween);
    void Shift(double seconds);
    void RenderItems(double from, double to, RenderMode mode);

    std::vector<Item> _items;  // by start time, insertion order among equals
    double _lastStart = 0;
    double _local = 0;
    int _lastLoop = 0;
    bool _atLoopStart = true;  // callbacks at 0 still due in this pass
};

}  // namespace platform::tween::internal

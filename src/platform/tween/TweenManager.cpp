/*
 * Keeps the list of tweens for the current loop and advances them once per frame from an
 * AfterUpdate hook. Current creates the manager on first use, while Existing only looks it up. The
 * hook owns the manager, and the static slot merely observes it. Add may be called from handlers
 * while Update walks the list, so entries are removed only when no update is running.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/FramePacing.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"
#include "platform/tween/internal/TweenCore.h"

namespace platform::tween {
namespace {

std::weak_ptr<TweenManager>& Slot() {
    static std::weak_ptr<TweenManager> slot;
    return slot;
}

// Set while a manager is destroyed: handlers' captures may call back into Tweens then.
bool& TearingDown() {
    static bool tearingDown = false;
    return tearingDown;
}

}  // namespace

TweenManager* TweenManager::Existing() {
    engine::Loop* loop = engine::Loop::Current();
    if (!loop || TearingDown()) {
        return nullptr;
    }
    auto manager = Slot().lock();
    // The slot may still refer to a manager made for another loop, and that one must not be handed
    // out for this loop.
    return manager && manager->_loop == loop ? manager.get() : nullptr;
}

TweenManager* TweenManager::Current() {
    if (TweenManager* existing = Existing()) {
        return existing;
    }
    engine::Loop* loop = engine::Loop::Current();
    if (!loop || TearingDown()) {
        return nullptr;
    }
    std::shared_ptr<TweenManager> manager(new TweenManager(*loop));
    Slot() = manager;
    // The lambda's copy of the shared pointer keeps the manager alive after this function returns,
    // so the raw pointer handed out is good as long as the loop holds the hook.
    loop->AddHook(engine::FramePhase::AfterUpdate, [manager] { manager->Update(); });
    // A playing tween animates every frame: no idle pacing while one runs.
    std::weak_ptr<TweenManager> weak = manager;
    engine::FramePacing::AddBusyCheck(*loop, [weak] {
        const auto current = weak.lock();
        return current && current->PlayingCount() > 0;
    });
    return manager.get();
}

TweenManager::~TweenManager() {
    // Clearing the list can destroy handlers whose captures call into Tweens. While the flag is
    // set, Existing and Current return null, so such a call cannot reach the dying manager or
    // create a new one.
    TearingDown() = true;
    _tweens.clear();
    TearingDown() = false;
}

TweenHandle TweenManager::Add(std::shared_ptr<internal::TweenCore> tween) {
    // Update skips a tween while its hold frame is not below the current frame: one made in frame
    // 10 first advances in frame 11.
    tween->SetHoldFrame(engine::Time::FrameCount());
    // Compacting during an update would shift entries under the running index and make `count` too
    // large.
    if (_updating == 0) {
        Compact();
    }
    _tweens.push_back(tween);
    return TweenHandle(tween);
}

// Returns owning copies, so a caller can kill or add tweens while walking the result without
// disturbing it.
std::vector<std::shared_ptr<internal::TweenCore>> TweenManager::Snapshot() const {
    std::vector<std::shared_ptr<internal::TweenCore>> live;
    live.reserve(_tweens.size());
    for (const auto& tween : _tweens) {
        if (tween->IsActive() && !tween->IsNested()) {
            live.push_back(tween);
        }
    }
    return live;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) {
        return t->IsActive() && !t->IsNested();
    }));
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) {
        return t->IsPlaying() && !t->IsNested();
    }));
}

void TweenManager::Update() {
    const auto frame = engine::Time::FrameCount();
    const double scaled = engine::Time::DeltaTime() * _timeScale;
    const double unscaled = engine::Time::UnscaledDeltaTime() * _timeScale;
    ++_updating;
    // Tweens added by handlers land past `count` and wait for the next frame.
    const std::size_t count = _tweens.size();
    bool advanced = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Copies the pointer, because a handler may add a tween and make the vector reallocate,
        // which would invalidate a reference into it.
        std::shared_ptr<internal::TweenCore> tween = _tweens[i];
        if (!tween->IsActive() || tween->IsNested() || tween->HoldFrame() >= frame) {
            continue;
        }
        // Checked right before advancing, so a target destroyed by an earlier tween's handler in
        // this same frame is noticed too.
        if (!tween->TargetAlive()) {
            tween->MarkKilled(true);
            continue;
        }
        advanced = true;
        try {
            // With a frame delta of 0.02, a global scale of 0.5 and a tween scale of 2, the step
            // is 0.02 * 0.5 * 2 = 0.02 seconds.
            tween->Advance((tween->ignoreTimeScale ? unscaled : scaled) * tween->timeScale);
        } catch (const std::exception& e) {
            engine::PlatformLog::Write(
                engine::LogLevel::Exception,
                std::string("Exception in a tween update, the tween is killed: ") + e.what());
            // Only the failing tween ends. The loop goes on with the rest, and the exception does
            // not reach the engine's hook.
            tween->MarkKilled(true);
        } catch (...) {
            engine::PlatformLog::Write(engine::LogLevel::Exception,
                                       "Exception in a tween update, the tween is killed");
            tween->MarkKilled(true);
        }
    }
    // A depth count and not a flag, so if updates nest, only the outermost one compacts.
    if (--_updating == 0) {
        Compact();
    }
    // What a tween moves (a count, a fade) is the program's state changing.
    if (advanced && _loop) {
        engine::FramePacing::NoteActivity(*_loop);
    }
}

void TweenManager::Compact() {
    // Nested tweens leave the list as well, since their sequence drives them from then on.
    std::erase_if(_tweens, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

}  // namespace platform::tween

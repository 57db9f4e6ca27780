/*
 * Runs the daily bonus scene from one stored answer: the header and cards are built from it at
 * once, then the enter animation hands over to the intro and the scroll, and a collection replaces
 * the stored answer. Timed steps are delayed actions bound to the scene, and some methods clear
 * the whole set before scheduling their own, so the order of clearing and scheduling decides which
 * steps survive. The collectable card found while building the calendar steers the rest: the
 * animation manager receives it, its day sets the scroll duration, and the reward after it goes to
 * the teaser.
 */
#include "features/bonuses/dailyloginbonusv2/MainScene.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/dailyloginbonusv2/AnimationManager.h"
#include "features/bonuses/dailyloginbonusv2/CalendarEntry.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Feature.h"
#include "features/bonuses/dailyloginbonusv2/Teaser.h"
#include "features/bonuses/shared/DailyBonusLogChannel.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace features::bonuses::DailyLoginBonusV2 {

namespace {

namespace Delayed = foundation::ExtensionMethods;

// In seconds: cards follow one another by EntryDelayStep, and EntriesSpeed is the wait before the
// first of them.
constexpr double EntryDelayStep = 0.1;
constexpr double EntriesSpeed = 0.25;
constexpr double ScrollStartDelay = 0.2;
constexpr double EnterStartY = 800;
constexpr double EnterStartScale = 0.7;

// NumberFormat must contain "{0}": without it find returns npos and replace throws
// std::out_of_range.
std::string Formatted(std::int32_t number) {
    std::string text(MainScene::NumberFormat);
    text.replace(text.find("{0}"), 3, std::to_string(number));
    return text;
}

// Without a running localization manager the slug itself is shown, so the header still has a text.
// An empty amount selects the lookup without a replacement.
std::string Translate(std::string_view slug, const std::string& amount) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    if (!l10n) {
        return std::string(slug);
    }
    if (amount.empty()) {
        return l10n->GetTranslatedText(slug);
    }
    return l10n->GetTranslatedText(slug, core::l10n::TextReplacement("amount", amount));
}

// A hidden label keeps its old text, since the value is written only when the label is shown.
void MainSceneShow(platform::ui::Text* text, bool shown, const std::string& value = {}) {
    if (!text) {
        return;
    }
    text->GetObject().SetActive(shown);
    if (shown) {
        text->SetText(value);
    }
}

}  // namespace

// The upper bounds are inclusive: day 5 gives 2 seconds, day 6 gives 1.5, day 20 gives 0.5 and day
// 21 gives 0.
double MainScene::ScrollDuration(std::int32_t day) {
    if (day <= 5) {
        return 2;
    }
    if (day <= 10) {
        return 1.5;
    }
    if (day <= 15) {
        return 1;
    }
    if (day <= 20) {
        return 0.5;
    }
    return 0;
}

// With a possible multiplier, 2 required logins and day 3, the result is the plural status_info1
// text with 2, a space, the plural status_info2 text with 3 and a full stop. Without a possible
// multiplier it is the phase_info2 text alone, with no stop added. Counts of 1 or less take the
// singular.
std::string MainScene::HeaderText(
    const Data& data,
    const std::function<std::string(std::string_view slug, const std::string& amount)>& translate) {
    const std::string day = Formatted(data.CurrentDay);
    if (!data.MultiplierPossible) {
        return translate(data.CurrentDay > 1 ? "daily-login-bonus-v2.phase_info2_plural"
                                             : "daily-login-bonus-v2.phase_info2_singular",
                         day);
    }
    const std::string first = data.RequiredLoginsForMultiplier > 1
                                  ? translate("daily-login-bonus-v2.status_info1_plural",
                                              Formatted(data.RequiredLoginsForMultiplier))
                                  : translate("daily-login-bonus-v2.status_info1_singular", "");
    const std::string second =
        translate(data.CurrentDay > 1 ? "daily-login-bonus-v2.status_info2_plural"
                                      : "daily-login-bonus-v2.status_info2_singular",
                  day);
    return first + " " + second + ".";
}

void MainScene::Initialize(const core::scenes::SceneParameter&) {
    auto* feature = Feature::Instance();
    if (!feature || !feature->DataResponse()) {
        foundation::Log::Error("DailyLoginBonusV2: DataResponse is null. -> Close Scene",
                               DailyBonusLogChannel);
        CloseScene();
        return;
    }
    // BuildCalendar sets this pointer when it meets a collectable card but does not clear it, so
    // an old one has to go first.
    _collectableEntry = nullptr;
    _dataResponse = feature->DataResponse();
    FillHeader();
    BuildCalendar();
    if (teaser) {
        teaser->Initialize(_dataResponse->Teaser);
    }
    PlayEnterAnimation();
    // The tap event belongs to the card class, not to this scene, so the handlers reach the scene
    // through a Ref that yields null once it is gone.
    const platform::engine::Ref<MainScene> self(*this);
    _collectRequested =
        CalendarEntry::CollectBonusRequested().SubscribeScoped([self](CalendarEntry& card) {
            if (auto* scene = self.Get()) {
                scene->OnCollectBonusRequested(card);
            }
        });
    if (animationManager) {
        _collectFinished = animationManager->OnCollectAnimationFinished.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->OnBonusCollected();
            }
        });
    }
}

void MainScene::OnDestroy() {
    // The scheduled close and scroll capture a bare this, so they must be dropped before the scene
    // goes away.
    Delayed::ClearAllDelayedActions(*this);
    _collectRequested.Reset();
    _collectFinished.Reset();
    SceneController::OnDestroy();
}

// Exactly one of the two labels is shown. The flag that chooses it also chooses the wording in
// HeaderText.
void MainScene::FillHeader() {
    const std::string text = HeaderText(*_dataResponse, &Translate);
    MainSceneShow(headerInfo, _dataResponse->MultiplierPossible, text);
    MainSceneShow(headerInfoNotReachable, !_dataResponse->MultiplierPossible, text);
}

// _nextReward ends as the reward right after the last collectable card. With days 3 and 4
// collectable, day 4 is first stored as the next reward, then dropped because it is collectable
// itself, and day 5 takes its place. If the final day is collectable, no next reward remains.
void MainScene::BuildCalendar() {
    _entries.clear();
    _nextReward.reset();
    if (!entryPrefab || !scrollContent) {
        return;
    }
    bool previousCollectable = false;
    for (const auto& [day, reward] : _dataResponse->Rewards.Entries) {
        DailyReward indexed = reward;
        indexed.Index = day;
        auto& entry = entryPrefab(*scrollContent);
        entry.Initialize(indexed);
        _entries.push_back(&entry);
        if (previousCollectable) {
            _nextReward = entry.Reward();
        }
        previousCollectable = indexed.Status == RewardStatus::Collectable;
        if (previousCollectable) {
            _collectableEntry = &entry;
            _nextReward.reset();
        }
    }
    if (teaser) {
        teaser->InitializeComeBack(_nextReward);
    }
}

// enterAnimSpeed is a duration in seconds. Without a RectTransform a plain delay of that length
// stands in for the animation, so OnEnterAnimationComplete still follows. With the default 0.5 the
// scale is done after 0.25 s, while the drop and the fade take the full time.
void MainScene::PlayEnterAnimation() {
    const platform::engine::Ref<MainScene> self(*this);
    const auto completed = [self] {
        if (auto* scene = self.Get()) {
            scene->OnEnterAnimationComplete();
        }
    };
    auto* rect = animatedHolder
                     ? dynamic_cast<platform::ui::RectTransform*>(&animatedHolder->GetTransform())
                     : nullptr;
    if (!rect) {
        Delayed::DelayActionWithId(*this, "enter", completed, enterAnimSpeed);
        return;
    }
    using platform::tween::Tweens;
    const double x = rect->AnchoredPosition().x;
    rect->SetAnchoredPosition({x, EnterStartY});
    if (auto* group = animatedHolder->GetComponent<platform::ui::CanvasGroup>()) {
        Tweens::Float(0, 1, enterAnimSpeed, [group](double v) {
            group->SetAlpha(v);
        }).SetTarget(*group);
    }
    rect->SetLocalScale({EnterStartScale, EnterStartScale, 1});
    platform::tween::Scale(*rect, {1, 1, 1}, enterAnimSpeed / 2);
    Tweens::Float(EnterStartY, 0, enterAnimSpeed,
                  [rect, x](double y) {
                      rect->SetAnchoredPosition({x, y});
                  })
        .SetTarget(*rect)
        .SetEase(platform::tween::Ease::OutElastic)
        .OnComplete(completed);
}

void MainScene::OnEnterAnimationComplete() {
    // A card collected while the panel flew in: its close is scheduled, nothing is left to show.
    if (_collected) {
        return;
    }
    if (animationManager) {
        animationManager->Initialize(_collectableEntry);
        animationManager->PlayIntroAnimation();
    }
    // With a collectable card this call clears the scene's delayed actions, a scheduled close
    // included, which is why a collected scene must have returned above.
    ScrollToCurrentDay(ScrollStartDelay, {});
}

// Without a collectable card the cards enter at once and `completed` is not called. After the
// enter animation, step runs 0.2 s later; the first card follows 0.25 s after step, and with the
// default scrollDelay the duration is recorded 0.5 s after step, 1.5 for day 7.
void MainScene::ScrollToCurrentDay(double startDelay, std::function<void()> completed) {
    if (!_collectableEntry) {
        EnterEntries();
        return;
    }
    auto step = [this, completed = std::move(completed)] {
        // Has to precede the scheduling below, or it would wipe out the actions just added.
        Delayed::ClearAllDelayedActions(*this);
        const double duration = ScrollDuration(_collectableEntry->Index());
        Delayed::DelayActionWithId(
            *this, "scroll-tween",
            [this, duration, completed] {
                _lastScrollDuration = duration;
                if (completed) {
                    completed();
                }
            },
            scrollDelay);
        EnterEntries();
    };
    if (startDelay > 0) {
        Delayed::ClearAllDelayedActions(*this);
        Delayed::DelayActionWithId(*this, "scroll", std::move(step), startDelay);
    } else {
        step();
    }
}

// Counts from the end: with 10 cards the last enters after 0.25 s and the first after 9 * 0.1 +
// 0.25 = 1.15 s. A card destroyed in the meantime is skipped.
void MainScene::EnterEntries() {
    const auto count = _entries.size();
    for (std::size_t a = 0; a < count; ++a) {
        const platform::engine::Ref<CalendarEntry> entry(*_entries[count - 1 - a]);
        Delayed::DelayAction(
            *this,
            [entry] {
                if (auto* card = entry.Get()) {
                    card->ShowEntered();
                }
            },
            static_cast<double>(a) * EntryDelayStep + EntriesSpeed);
    }
}

void MainScene::OnCollectBonusRequested(CalendarEntry& card) {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<MainScene> self(*this);
    const platform::engine::Ref<CalendarEntry> tapped(card);
    // Scene and card are looked up separately when the answer comes: a missing card skips its own
    // animation, but the scene still goes on to its close.
    feature->SendCollectBonusRequest([self, tapped](const Data& data) {
        auto* scene = self.Get();
        if (!scene) {
            return;
        }
        scene->_dataResponse = data;
        scene->_collected = true;
        if (scene->teaser) {
            scene->teaser->ComeBack();
        }
        if (auto* entry = tapped.Get()) {
            entry->PlayCollectAnimation();
        }
        // The manager is initialized at the end of the enter animation. An answer that comes
        // earlier has no scene animation whose end could start the close, so the close is
        // scheduled directly.
        if (scene->animationManager && scene->animationManager->IsInitialized()) {
            scene->animationManager->PlayCollectAnimation();
        } else {
            scene->OnBonusCollected();
        }
    });
}

void MainScene::OnBonusCollected() {
    // Drops a pending scroll and cards still waiting to enter. A repeated call restarts the
    // closing delay instead of adding a second close.
    Delayed::ClearAllDelayedActions(*this);
    Delayed::DelayActionWithId(
        *this, "close", [this] { CloseScene(); }, closeSceneDelay);
}

void MainScene::OpenHelpScene() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupChildScene(std::string(HelpSceneAddress), *this);
    }
}

}  // namespace features::bonuses::DailyLoginBonusV2

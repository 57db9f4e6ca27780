/*
 * Drives the page from the feature's data: tiles are filled by position, and a flipped tile sets
 * off a chain of particle flights that ends in OnChipsAnimationComplete. The chips fly first;
 * their landing either raises the event or, with a subscription tile, leads after a short delay to
 * the extras, whose landing raises it. Initialize has to run first, as it picks the subscription
 * tile and makes the subscriptions this chain depends on. Delayed and event callbacks hold a Ref
 * and look the page up again, since it may be gone by the time they run.
 */
#include "features/bonuses/dailyloginbonus/HomePage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "features/bonuses/dailyloginbonus/BonusDayItem.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonus/MainLayer.h"
#include "features/bonuses/dailyloginbonus/MixedEmitter.h"
#include "features/bonuses/shared/DailyBonusLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Layout.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/effects/ParticlesEmitter.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

namespace Delayed = foundation::ExtensionMethods;
using platform::engine::Ref;

constexpr int EnterAfterFrames = 10;
constexpr double ExtrasDelay = 0.1;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

double HomePage::AnimationTargetX(const std::string& locale) {
    static const std::map<std::string, double> table = {
        {"en", -57},  {"pt-br", 141.5}, {"pl", 37.3},  {"es", -97.2},  {"cs", -132.4}, {"it", 117},
        {"tr", -129}, {"ru", 279},      {"sv", -57.4}, {"hu", 147.16}, {"fr", -197.5}, {"da", -77},
        {"de", -3},   {"pt", -209.2},   {"nl", 103.6}, {"ro", -289}};
    const std::string lower = Lower(locale);
    // Brazilian Portuguese keeps its region because it has its own entry; other names are cut at
    // the first dash. "pt-BR" gives 141.5, "pt-PT" becomes "pt" and gives -209.2, "de-DE" gives
    // -3. A name without a dash is kept whole, as substr then runs to the end.
    const std::string language = lower == "pt-br" ? lower : lower.substr(0, lower.find('-'));
    const auto it = table.find(language);
    return it == table.end() ? 0 : it->second;
}

void HomePage::Initialize() {
    const auto* data = CurrentData();
    // Without rewards the page stops here: no tile is drawn, nothing is subscribed and the enter
    // animation is not scheduled.
    if (!data || data->Rewards.Empty()) {
        foundation::Log::Error("feature data doesn't contains rewards.", DailyBonusLogChannel);
        return;
    }
    const auto& rewards = data->Rewards.Entries;
    _subscriptionTile = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* tile = items[i];
        // Days start at 1 while the vectors start at 0. The third tile (i = 2) is day 3: it takes
        // rewards[2] by position, but its extras are looked up by the day number 3. If several
        // days have extras, the last such tile becomes the subscription tile.
        const int day = static_cast<int>(i) + 1;
        if (i < rewards.size()) {
            tile->Initialize(day, rewards[i].second);
            if (const auto* extras = data->SubscriptionRewards.Find(day)) {
                _subscriptionTile = tile;
                tile->AddSubscriptionRewards(*extras);
            }
        } else {
            tile->Initialize(day, std::nullopt);
        }
    }
    UpdateCollectScreen();
    SetAnimationTarget();

    const Ref<HomePage> self(*this);
    // Dropping the earlier subscriptions first keeps a repeated Initialize from handling each
    // event twice.
    _subscriptions.clear();
    if (chipsEmitter) {
        // Held apart from the list so that it can be dropped alone, before the extras fly, while
        // the other subscriptions stay.
        _chipsLanded = chipsEmitter->onComplete.SubscribeScoped([self] {
            if (auto* page = self.Get()) {
                page->ChipsAnimationComplete();
            }
        });
    }
    _subscriptions.push_back(BonusDayItem::OnFlipped().SubscribeScoped([self](BonusDayItem& tile) {
        if (auto* page = self.Get()) {
            page->PlayChipsAnimation(tile);
        }
    }));
    _subscriptions.push_back(BonusDayItem::OnUnlockMissedDay().SubscribeScoped([self] {
        if (auto* page = self.Get()) {
            page->UpdateCollectScreen();
        }
    }));
    _subscriptions.push_back(MainLayer::OnLateUpdate().SubscribeScoped([self] {
        if (auto* page = self.Get()) {
            page->UpdateData();
        }
    }));
    _subscriptions.push_back(MainLayer::OnAutoCollect().SubscribeScoped([self] {
        if (auto* page = self.Get()) {
            page->AutoCollectItem();
        }
    }));
    if (screenCollectBtn) {
        _subscriptions.push_back(screenCollectBtn->Clicked.SubscribeScoped([self] {
            if (auto* page = self.Get()) {
                page->AutoCollectItem();
            }
        }));
    }
    // Pending steps of an earlier run go first; otherwise a second Initialize would leave two glow
    // loops running side by side.
    Delayed::ClearAllDelayedActions(*this);
    Delayed::DelayActionByFrame(
        *this,
        [self] {
            if (auto* page = self.Get()) {
                page->PlayEnterAnimation();
            }
        },
        EnterAfterFrames);
}

void HomePage::UpdateData() {
    const auto* data = CurrentData();
    if (!data) {
        return;
    }
    const auto& rewards = data->Rewards.Entries;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        items[i]->UpdateData(day,
                             i < rewards.size() ? std::optional(rewards[i].second) : std::nullopt);
    }
    UpdateCollectScreen();
}

// Reads the tiles' own state, so it has to run after they have been updated.
void HomePage::UpdateCollectScreen() {
    if (!screenCollectBtn) {
        return;
    }
    const bool collectable = std::any_of(
        items.begin(), items.end(), [](const BonusDayItem* tile) { return tile->IsCollectable(); });
    screenCollectBtn->GetObject().SetActive(collectable);
}

void HomePage::AutoCollectItem() {
    // Takes the first collectable tile in row order. The collect button and the layer's auto
    // collect both end up here, so both pick the same tile.
    const auto it = std::find_if(items.begin(), items.end(),
                                 [](const BonusDayItem* tile) { return tile->IsCollectable(); });
    if (it == items.end()) {
        foundation::Log::Warning("Collectable item not found!", DailyBonusLogChannel);
        return;
    }
    (*it)->CollectItem();
}

void HomePage::SetAnimationTarget() {
    auto* rect = targetAnimation
                     ? dynamic_cast<platform::ui::RectTransform*>(&targetAnimation->GetTransform())
                     : nullptr;
    if (!rect) {
        return;
    }
    const auto locale = foundation::AssetManager::Locale();
    const std::string name = locale ? locale->Name() : std::string("en");
    const std::string lower = Lower(name);
    foundation::Log::Print(
        "Loca : " + (lower == "pt-br" ? lower : lower.substr(0, lower.find('-'))),
        DailyBonusLogChannel);
    // Only x depends on the language; y stays as the scene set it.
    rect->SetAnchoredPosition({AnimationTargetX(name), rect->AnchoredPosition().y});
}

// Gives the target's position relative to the emitter's holder, as seen by the layer's camera. It
// dereferences targetAnimation unchecked, so callers test that first.
platform::engine::Vector3 HomePage::TargetFor(const ui::ParticlesEmitter& emitter) const {
    auto* holder = emitter.holder.Get();
    auto* layer = MainLayer::Current();
    const auto point = foundation::ExtensionMethods::CalculateRelativeAnchoredPos(
        targetAnimation->GetTransform(),
        holder ? dynamic_cast<const platform::ui::RectTransform*>(&holder->GetTransform())
               : nullptr,
        layer ? layer->Camera() : nullptr);
    return {point.x, point.y, 0};
}

void HomePage::PlayChipsAnimation(BonusDayItem& tile) {
    if (!targetAnimation) {
        return;
    }
    // With no emitter there is no landing to wait for, so the next step is called directly and the
    // chain goes on.
    if (!chipsEmitter) {
        ChipsAnimationComplete();
        return;
    }
    const auto& path = tile.ChipsAnimationData();
    const auto target = TargetFor(*chipsEmitter);
    chipsEmitter->Play({path.a.x, path.a.y}, {path.b.x, path.b.y}, {path.c.x, path.c.y},
                       {target.x, target.y});
}

void HomePage::PlayJokersAnimation(BonusDayItem& tile) {
    if (!targetAnimation || !jokersEmitter) {
        return;
    }
    // A copy, so that replacing the end point d leaves the tile's own path as it was; the other
    // points still come from the tile.
    auto path = tile.ChipsAnimationData();
    path.d = TargetFor(*jokersEmitter);
    jokersEmitter->PlayAndRotate(path, tile.ChipsRotationData());
}

void HomePage::PlayMixedAnimation(BonusDayItem& tile) {
    if (!targetAnimation || !mixedEmitter || !chipsEmitter) {
        return;
    }
    auto path = tile.ChipsAnimationData();
    // The mixed flight aims by the chips emitter's holder, which is why chipsEmitter is required
    // above although mixedEmitter does the playing.
    path.d = TargetFor(*chipsEmitter);
    mixedEmitter->PlayAndRotate(path, tile.ChipsRotationData());
}

void HomePage::ChipsAnimationComplete() {
    if (!_subscriptionTile) {
        OnChipsAnimationComplete.Raise();
        return;
    }
    // The extras may fly from the same chips emitter. If this subscription stayed, their landing
    // would come back here and start the extras again.
    _chipsLanded.Reset();
    const Ref<HomePage> self(*this);
    Delayed::DelayAction(
        *this,
        [self] {
            if (auto* page = self.Get()) {
                page->ShowSubscriptionRewards();
            }
        },
        ExtrasDelay);
}

// Replaces the landing subscription with one for the given emitter. When it fires, both landing
// subscriptions are dropped before the event is raised, so a later completion of the same emitter
// does not raise it again.
void HomePage::ListenToLanding(ui::ParticlesEmitter* emitter) {
    if (!emitter) {
        return;
    }
    const Ref<HomePage> self(*this);
    _extrasLanded = emitter->onComplete.SubscribeScoped([self] {
        auto* page = self.Get();
        if (!page) {
            return;
        }
        page->_chipsLanded.Reset();
        page->_extrasLanded.Reset();
        page->OnChipsAnimationComplete.Raise();
    });
}

void HomePage::ShowSubscriptionRewards() {
    auto* tile = _subscriptionTile;
    if (!tile) {
        return;
    }
    tile->ShowSubscriptionRewards();
    // In each case the listener is set before the emitter plays, so that even an immediate landing
    // is noticed.
    switch (tile->Subscriptions()) {
        case SubscriptionRewards::Chips:
            ListenToLanding(chipsEmitter);
            PlayChipsAnimation(*tile);
            break;
        case SubscriptionRewards::Joker:
            ListenToLanding(jokersEmitter);
            PlayJokersAnimation(*tile);
            break;
        case SubscriptionRewards::Both:
            ListenToLanding(mixedEmitter ? mixedEmitter->animator : nullptr);
            PlayMixedAnimation(*tile);
            break;
        case SubscriptionRewards::None:
            break;
    }
}

void HomePage::PlayEnterAnimation() {
    auto& transform = GetObject().GetTransform();
    if (fadeIn && canvasGroup) {
        auto* group = canvasGroup;
        platform::tween::Tweens::Float(0, 1, speed, [group](double v) { group->SetAlpha(v); })
            .SetTarget(*group)
            .SetEase(ease);
    }
    transform.SetLocalScale({startScale.x, startScale.y, 0});
    const Ref<HomePage> self(*this);
    // The glow loop starts only once the page has reached full size.
    platform::tween::Scale(transform, {1, 1, 1}, speed).SetEase(ease).OnComplete([self] {
        if (auto* page = self.Get()) {
            page->GlowFrom(0);
        }
    });
}

// Each call waits, lights one tile and schedules the next, so one step is pending at a time. With
// three tiles and the default delays they glow at 0.3, 0.6 and 0.9; the next round is called 2
// later and its first glow comes at 3.2.
void HomePage::GlowFrom(std::size_t index) {
    if (items.empty()) {
        return;
    }
    const Ref<HomePage> self(*this);
    // Worked out before the delay, while items[index] is read after it, so items must not shrink
    // while the loop runs.
    const bool last = index + 1 >= items.size();
    Delayed::DelayAction(
        *this,
        [self, index, last] {
            auto* page = self.Get();
            if (!page) {
                return;
            }
            page->items[index]->PlayGlowFx();
            if (!last) {
                page->GlowFrom(index + 1);
                return;
            }
            Delayed::DelayAction(
                *page,
                [self] {
                    if (auto* again = self.Get()) {
                        again->GlowFrom(0);
                    }
                },
                page->delayAfterLoop);
        },
        delayAmongItems);
}

void HomePage::OnDestroy() {
    _subscriptions.clear();
    _chipsLanded.Reset();
    _extrasLanded.Reset();
    // Also ends the glow loop, which otherwise keeps scheduling itself.
    Delayed::ClearAllDelayedActions(*this);
}

}  // namespace features::bonuses::DailyLoginBonus

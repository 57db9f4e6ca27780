/*
 * Stages the offer as a chain of delays and tweens. Open clears the last showing and draws a name,
 * OnEnterComplete starts the lights and, after CountDelay, the count, and AfterCount pops the
 * amount and finally reveals the buttons. The lights run on their own delays beside the count, and
 * neither waits for the other. A tap plays a sound and sends a request through the event; it does
 * not change the view itself. Callbacks hold a Ref and look the view up again before they touch
 * it.
 */
#include "features/minigames/richspoils/OfferView.h"

#include <random>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/SoundController.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"
#include "ui/layout/ImageFX.h"

namespace features::minigames::RichSpoils {

namespace {

void SetScale(platform::engine::Object* object, double scale) {
    if (object) {
        object->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

platform::engine::Object* ObjectOf(const platform::engine::Ref<ui::DefaultButton>& button) {
    auto* target = button.Get();
    return target ? &target->GetObject() : nullptr;
}

// Like the button overload, gives null for an unset reference, which SetScale ignores.
platform::engine::Object* ObjectOf(const platform::engine::Ref<ui::LocalizedText>& text) {
    auto* target = text.Get();
    return target ? &target->GetObject() : nullptr;
}

// Shows the object with its full size: the content's own tweens stand for the scale-in.
void PlayAnimations(platform::engine::Object* object) {
    ui::SetShown(object, true);
    SetScale(object, 1);
}

}  // namespace

const std::array<std::string_view, 27> OfferView::MafiaNames = {
    "Big Tony",     "Fat Sal",      "Lucky Lou",    "Johnny Two-Times", "Vinnie Cards",
    "Sly Sergio",   "Nicky Dice",   "Carlo Chips",  "Frankie Jackpot",  "Paulie Gold",
    "Don Vito",     "Mickey Aces",  "Joey Bones",   "Silent Enzo",      "Rocco Royal",
    "Benny Blinds", "Tommy Ten",    "Charlie Cash", "Louie Lever",      "Marco Money",
    "Gino Bluff",   "Sonny Stakes", "Dino Deal",    "Richie Reels",     "Eddie Even",
    "Sammy Seven",  "Vito Velvet"};

std::string OfferView::GetRandomMafiaName() {
    // Seeded once on first use and shared by all views, so later draws continue one sequence.
    static std::mt19937 engine{std::random_device{}()};
    // The distribution includes both bounds, so the upper one is size - 1, here 26. The same name
    // can come up twice in a row.
    const auto index = std::uniform_int_distribution<std::size_t>(0, MafiaNames.size() - 1)(engine);
    return std::string(MafiaNames[index]);
}

void OfferView::Initialize() {
    CustomSwitchViewController::Initialize();
    const platform::engine::Ref<OfferView> self(this);
    if (auto* take = takeOfferBtn.Get()) {
        // The subscription is held in _take so that Clear can drop it. A button that is not set
        // leaves its handle empty.
        _take = take->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->OnTapTake();
            }
        });
    }
    if (auto* reject = rejectOfferBtn.Get()) {
        _reject = reject->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->OnTapReject();
            }
        });
    }
}

void OfferView::ResetAnimations() {
    ui::SetShown(ObjectOf(mafiaOfferTxt), false);
    ui::SetShown(offerHolder.Get(), false);
    // Hidden as well as shrunk, so that no tap reaches a button before it has appeared.
    for (auto* button : {ObjectOf(takeOfferBtn), ObjectOf(rejectOfferBtn)}) {
        SetScale(button, 0);
        ui::SetShown(button, false);
    }
}

void OfferView::Open(std::function<void()> completion) {
    // A call while the view is open changes nothing: the name and the running count stay, and the
    // new completion is not used.
    if (IsOpen()) {
        return;
    }
    // Set up before the entry: without entry animations it finishes within the base's Open.
    ++_openings;
    _mafiaName = GetRandomMafiaName();
    if (auto* line = mafiaOfferTxt.Get()) {
        line->SetReplacements("name", _mafiaName, "", "");
    }
    if (auto* text = offerTxt.Get()) {
        text->SetText("");
    }
    // The chips icon keeps its place but stays transparent until AfterCount shows it beside the
    // final amount.
    if (auto* icon = chipsIcon.Get()) {
        icon->SetAlpha(0);
    }
    // From here CountedOffer is empty until the new count has finished.
    _counted.reset();
    _flashes = 0;
    // Stops a count left from an earlier opening, which would otherwise go on writing its amounts
    // into the text just cleared.
    _count.Kill();
    ResetAnimations();
    CustomSwitchViewController::Open(std::move(completion));
}

void OfferView::OnEnterComplete(ui::SwitchViewController& view) {
    // Runs before the offer check, so the caller's completion is not lost when there is no offer
    // to show.
    RunOpenCallback();
    (void)view;
    const auto* event = Event::Instance();
    // Without an offer the view stays as Open left it, with amount, line and buttons hidden.
    if (!event || !event->Data() || !event->Data()->IsOffer()) {
        return;
    }
    // The amount is copied here and passed along the chain, so a record that changes during the
    // count does not alter the target.
    const std::int64_t target = event->Data()->OfferValue();
    SoundController::Play(SfxMapping::DealCar, false);
    ui::SetShown(carLight.Get(), true);
    FlashCarLights(turnOnAmount);
    // Only the holder and the line are shown again below; the buttons stay hidden and at scale 0
    // until the count is over.
    ResetAnimations();
    PlayAnimations(offerHolder.Get());
    PlayAnimations(ObjectOf(mafiaOfferTxt));
    _offer = 0;
    if (auto* text = offerTxt.Get()) {
        text->SetText("0");
    }
    const platform::engine::Ref<OfferView> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self, target] {
            if (auto* offer = self.Get()) {
                offer->CountUp(target);
            }
        },
        CountDelay);
}

// Calls itself through a delay with one flash fewer each time. With left = 2 the lights flash at 0
// s and 0.4 s, and the light object is hidden at 0.8 s. Zero or a negative amount hides it at once
// without a flash.
void OfferView::FlashCarLights(int left) {
    if (left <= 0) {
        ui::SetShown(carLight.Get(), false);
        return;
    }
    for (const auto& fx : lightFx) {
        if (auto* effect = fx.Get()) {
            effect->Play();
        }
    }
    ++_flashes;
    const platform::engine::Ref<OfferView> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self, left] {
            if (auto* offer = self.Get()) {
                offer->FlashCarLights(left - 1);
            }
        },
        CarLightWait);
}

// offerIncrementSpeed is a duration in seconds, so a larger value counts more slowly. OutBack runs
// past its end and comes back, so the text may briefly show more than the target.
void OfferView::CountUp(std::int64_t target) {
    const platform::engine::Ref<OfferView> self(this);
    // The handle is kept so that the next Open can kill the count.
    _count =
        foundation::GelvUtils::TweenBetween(
            _offer, target, static_cast<float>(offerIncrementSpeed), platform::tween::Ease::OutBack,
            [self](std::int64_t value) {
                if (auto* offer = self.Get()) {
                    if (auto* text = offer->offerTxt.Get()) {
                        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(value));
                    }
                }
            })
            .SetTarget(GetObject())
            .OnComplete([self, target] {
                if (auto* offer = self.Get()) {
                    offer->AfterCount(target);
                }
            });
}

void OfferView::AfterCount(std::int64_t target) {
    // Takes the target itself, not the last value the tween displayed.
    _counted = target;
    SoundController::Play(SfxMapping::DealCoinsKling, false);
    if (auto* icon = chipsIcon.Get()) {
        icon->SetAlpha(1);
    }
    auto* holder = offerHolder.Get();
    // The holder jumps to 1.5 and shrinks back to 1 in 0.3 s, which makes the amount pop.
    SetScale(holder, 1.5);
    const platform::engine::Ref<OfferView> self(this);
    platform::tween::Tweens::Float(1.5, 1, 0.3,
                                   [self](double scale) {
                                       if (auto* offer = self.Get()) {
                                           SetScale(offer->offerHolder.Get(), scale);
                                       }
                                   })
        .SetTarget(GetObject())
        .OnComplete([self] {
            // The buttons come last, so the offer can't be answered before its full amount is
            // shown. With the default times the count starts 0.3 s after the entry, ends at 2.3 s,
            // and the buttons appear at about 2.6 s.
            auto* offer = self.Get();
            if (!offer) {
                return;
            }
            SoundController::Play(SfxMapping::DealButtonWush, false);
            PlayAnimations(ObjectOf(offer->takeOfferBtn));
            PlayAnimations(ObjectOf(offer->rejectOfferBtn));
        });
}

void OfferView::OnTapTake() {
    // The laugh plays on each tap, even when there is no event to send the request.
    SoundController::PlayRandomDealAcceptLaugh();
    if (auto* event = Event::Instance()) {
        event->SendTakeOfferRequest();
    }
}

void OfferView::OnTapReject() {
    SoundController::Play(SfxMapping::DealDecideHmm, false);
    if (auto* event = Event::Instance()) {
        event->SendRejectOfferRequest();
    }
}

// Disconnects the two buttons only; Initialize has to run again before taps have an effect. Delays
// and tweens already started are not stopped here.
void OfferView::Clear() {
    _take.Reset();
    _reject.Reset();
}

}  // namespace features::minigames::RichSpoils

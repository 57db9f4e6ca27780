/*
 * Reports drops as text lines by two routes: Update polls for the running popup, and a
 * subscription to the event's DropUpdated reports collections. Update also keeps that subscription
 * on the current event instance, so it must run for either line to appear.
 */
#include "features/lobby/dropslot/DropLine.h"

#include "core/data/RewardHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/dropslot/DropSlotScene.h"
#include "platform/ui/RichText.h"
#include "ui/player/RunningScene.h"

namespace features::lobby::DropSlot {

using ui::player::RunningHandle;

using features::lobby::DropSlot::DropData;
using features::lobby::DropSlot::DropSlotScene;
using features::lobby::DropSlot::DropStatus;
using features::lobby::DropSlot::Event;

std::string DropLine::RewardText(const DropData& drop) {
    if (!drop.Reward) {
        return "(no reward)";
    }
    const auto reward = core::data::RewardHelper::ToReward(*drop.Reward);
    return platform::ui::RichText::Strip(reward.AmountText()) + " " + reward.Key();
}

void DropLine::OnDropUpdated(const DropData& drop) {
    // The id is inserted only once the status is Collected, so earlier updates of the same drop do
    // not use up its one line.
    if (drop.Status != DropStatus::Collected || !_collected.insert(drop.Id).second) {
        return;
    }
    WriteLine("Drop collected: " + RewardText(drop));
}

void DropLine::Update() {
    // Subscribes again only when the event instance changes; with no event the subscription is
    // emptied.
    if (auto* event = Event::Instance(); event != _event.Get()) {
        _event = event;
        _updated = event ? event->DropUpdated.SubscribeScoped(
                               [this](const DropData& drop) { OnDropUpdated(drop); })
                         : platform::engine::Subscription();
    }
    const auto* handle = RunningHandle(Event::MainSceneAddress);
    auto* popup = handle ? dynamic_cast<DropSlotScene*>(handle->Controller()) : nullptr;
    // A popup without its drop yet is not remembered, so the next frame tries it again; once
    // reported, the same popup is passed over.
    if (!popup || !popup->Drop() || popup == _lastPopup.Get()) {
        return;
    }
    _lastPopup = popup;
    WriteLine("Drop: " + RewardText(*popup->Drop()));
}

}  // namespace features::lobby::DropSlot

/*
 * Builds one toggle per gender, keeps one of them selected and reports the choice through a static
 * event on confirm. Initialize settles _selected before it creates the items, because each is told
 * at setup whether it is on. After that OnGenderClicked moves _selected and _selectedItem
 * together, while OnTapConfirm reads only _selected. Listeners are dropped on close and on
 * destroy, so they must subscribe again for each opening.
 */
#include "features/profile/profile/SelectGenderLayer.h"

#include "features/profile/profile/GenderItem.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "foundation/Log.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"

namespace features::profile::ProfileV2 {

namespace {

// Used for object names and the log, not for the wire. Male breaks out of the switch, so the last
// return also covers a value outside the enum.
std::string_view GenderName(Gender gender) {
    switch (gender) {
        case Gender::Female:
            return "Female";
        case Gender::None:
            return "None";
        case Gender::Male:
            break;
    }
    return "Male";
}

}  // namespace

platform::engine::Event<Gender, const std::string&>& SelectGenderLayer::OnGenderSelected() {
    static platform::engine::Event<Gender, const std::string&> event;
    return event;
}

std::string SelectGenderLayer::Evaluate(Gender gender) {
    switch (gender) {
        case Gender::Female:
            return "female";
        case Gender::None:
            return "na";
        case Gender::Male:
            break;
    }
    return "male";
}

void SelectGenderLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    Gender given = Gender::Male;
    // The default is chosen again on failure, so the result does not depend on what a failed read
    // leaves in given.
    _selected = foundation::ExtensionMethods::TryGetValueAs(parameter, SelectedKey, given)
                    ? given
                    : Gender::Male;
    const platform::engine::Ref<SelectGenderLayer> self(this);
    if (auto* holder = itemHolder.Get(); holder && itemPrefab) {
        for (const Gender gender : {Gender::Male, Gender::Female, Gender::None}) {
            auto* item = itemPrefab(*holder);
            if (!item) {
                continue;
            }
            item->GetObject().SetName(std::string(GenderName(gender)));
            item->Initialize(gender, gender == _selected);
            // Only the reference is stored here; the item already got its on state through the
            // flag passed to Initialize.
            if (gender == _selected) {
                _selectedItem = platform::engine::Ref<GenderItem>(*item);
            }
            _items.emplace_back(*item);
            // OnClicked belongs to the single item, so each one needs its own subscription, kept
            // in _clicks.
            _clicks.push_back(item->OnClicked.SubscribeScoped([self](GenderItem& clicked) {
                if (auto* layer = self.Get()) {
                    layer->OnGenderClicked(clicked);
                }
            }));
        }
    }
    if (auto* button = confirmBtn.Get()) {
        _confirm = button->Clicked.SubscribeScoped([self] {
            if (auto* layer = self.Get()) {
                layer->OnTapConfirm();
            }
        });
    }
    PlayEnterAnimation();
}

void SelectGenderLayer::OnGenderClicked(GenderItem& item) {
    // Tapping the selected item again changes nothing, so a choice cannot be switched off, only
    // replaced.
    if (_selectedItem.Get() == &item) {
        return;
    }
    if (auto* previous = _selectedItem.Get()) {
        previous->Unselect();
    }
    item.Select();
    _selectedItem = platform::engine::Ref<GenderItem>(item);
    _selected = item.TargetGender;
}

void SelectGenderLayer::OnTapConfirm() {
    if (IsClosing()) {
        return;
    }
    const std::string wire = Evaluate(_selected);
    foundation::Log::Print("On tap confirm-> " + std::string(GenderName(_selected)) + ", " + wire,
                           LogChannelName);
    OnGenderSelected().Raise(_selected, wire);
    Close();
}

void SelectGenderLayer::Close() {
    // Cleared ahead of the closing check, so the listeners go even when the scene is already on
    // its way out.
    OnGenderSelected().Clear();
    if (!IsClosing()) {
        CloseScene();
    }
}

void SelectGenderLayer::OnDestroy() {
    OnGenderSelected().Clear();
    _clicks.clear();
    _confirm.Reset();
    ProfilePopup::OnDestroy();
}

}  // namespace features::profile::ProfileV2

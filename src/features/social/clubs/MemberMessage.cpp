/*
 * Fills a chat line from a message and lets the pin be switched. The sender's name and avatar
 * arrive through a cache callback that ends in ShowSender, while SetAppearance sets the rest
 * itself. The pinned flag travels with the callback, so the answer leaves the pinned header alone
 * whenever it comes.
 */
#include "features/social/clubs/MemberMessage.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "core/data/AvatarDataCache.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/MemberCard.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"

namespace features::social::Clubs {

namespace {

// Rich text is switched off before the text is set, so tags typed by a player stay visible text.
void ShowPlain(platform::ui::Text* text, const std::string& value) {
    if (text) {
        text->SetRichTextEnabled(false);
        text->SetText(value);
    }
}

}  // namespace

void MemberMessage::SetAppearance(const Message& data) {
    const bool pinned = data.pinned;
    if (data.userId) {
        const std::string id = *data.userId;
        // The id and the flag are captured by value, so the callback does not depend on the
        // message reference still being valid when the answer comes.
        core::data::AvatarDataCache::Load(
            {id}, [self = platform::engine::Ref<MemberMessage>(this), id,
                   pinned](const core::data::AvatarDataCache::AvatarMap& answer) {
                auto* view = self.Get();
                if (!view || !view->avatar) {
                    return;
                }
                const auto found = answer.find(id);
                // An id that the answer lacks is passed on as null, the same as a message without
                // a sender.
                view->ShowSender(found != answer.end() ? found->second.get() : nullptr, pinned);
            });
    } else {
        ShowSender(nullptr, pinned);
    }
    if (pinned) {
        if (auto* image = bubble.Get()) {
            image->SetAddress("clubs/chat/bubble_pin_sliced");
        }
        if (auto* image = bubbleTip.Get()) {
            image->SetAddress("clubs/chat/bubble_pin_tip");
        }
        if (auto* button = pinButton.Get()) {
            if (auto* image = button->GetObject().GetComponent<foundation::SkinableImage>()) {
                image->SetAddress("clubs/chat/btn_remove");
            }
        }
        if (auto* name = memberName.Get()) {
            // Rich text can be on here because the header is a translation, not a player's name.
            name->SetRichTextEnabled(true);
            name->SetText(Feature::Translated("clubs.chat_pinned_message"));
            name->SetColor(pinnedHeaderColor);
        }
        if (auto* time = postedAt.Get()) {
            time->SetColor(pinnedHeaderColor);
        }
        if (auto* text = message.Get()) {
            text->SetColor({1, 1, 1, 1});
        }
    }
    const auto* feature = Feature::Instance();
    if (auto* button = pinButton.Get()) {
        // Without a feature instance nobody counts as leader and the button is hidden.
        button->GetObject().SetActive(feature && feature->IsUserClubLeader());
    }
    const auto sender = feature && data.userId ? feature->GetClubMember(*data.userId) : nullptr;
    // The state doubles as the last part of the image address, giving "clubs/icons/online" or
    // "clubs/icons/offline". A sender who is not found counts as offline.
    std::string state =
        sender && sender->OnlineState() == Member::OnlineStatus::Online ? "online" : "offline";
    if (auto* lamp = onlineLamp.Get()) {
        lamp->SetAddress("clubs/icons/" + state);
    }
    ShowPlain(message.Get(), data.text.value_or(""));
    if (auto* time = postedAt.Get()) {
        time->SetText(core::l10n::CoreExtensionMethods::TimeFormatted(data.Created()));
    }
}

// Accepts null for an unknown sender: the name becomes the "someone" text, as it does for an empty
// name, and the avatar is set from default data.
void MemberMessage::ShowSender(const core::data::Avatar::AvatarData* data, bool pinned) {
    if (!pinned) {
        ShowPlain(memberName.Get(),
                  data && !data->Name.empty() ? data->Name : Feature::SomeoneString());
    }
    if (auto* view = avatar.Get()) {
        if (data) {
            view->SetFromAvatarData(AvatarView(*data));
        } else {
            view->SetFromAvatarData({});
        }
    }
}

void MemberMessage::TogglePin() {
    const Message& data = MessageData();
    // Sends the wanted state, not a bare toggle: a pinned message asks for false. The view itself
    // is not changed here.
    std::make_shared<PinMessageRequest>(data.messageId, !data.pinned)->Request();
}

}  // namespace features::social::Clubs

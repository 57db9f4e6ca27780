/*
 * Turns club chat records into filled message templates, one SetAppearance per view class. Values
 * come from the record's slug and its ReplaceData, parsed by ChatMessageRules, while ranks and the
 * state of a challenge task are looked up in the running feature. Template parts are optional:
 * each is tested before use, and a lookup that fails leaves the related part alone or blank
 * instead of stopping the chat.
 */
#include "features/social/clubs/SystemMessageViews.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ChatMessageRules.h"
#include "features/social/clubs/ClubRanks.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::social::Clubs {

namespace {

using core::l10n::CoreExtensionMethods;

void ShowTime(platform::ui::Text* text, const Message& data) {
    if (text) {
        text->SetText(CoreExtensionMethods::TimeFormatted(data.Created()));
    }
}

// An empty address keeps the image the template already has.
void SetAddress(foundation::SkinableImage* image, const std::string& address) {
    if (image && !address.empty()) {
        image->SetAddress(address);
    }
}

// Falls back to the slug itself when no data manager runs or the game is not known, so the text
// still names something.
std::string GameName(const std::string& slug) {
    auto* data = core::data::DataManager::Running();
    const auto game = data ? data->Games().GetGame(slug) : nullptr;
    return game ? game->Name() : slug;
}

}  // namespace

// --- SimpleSystemMessage

void SimpleSystemMessage::SetAppearance(const Message& data) {
    const std::string address = "clubs/icons/chat/" + data.Slug().value_or("");
    // The icon space is switched on only for an address that exists. A slug "member_joined", for
    // example, is looked up as "clubs/icons/chat/member_joined"; if that is absent, the message
    // shows without an icon.
    if (foundation::AssetManager::DoesAddressableExist(address)) {
        if (auto* space = iconSpace.Get()) {
            space->SetActive(true);
        }
        SetAddress(icon.Get(), address);
    }
    if (auto* text = message.Get()) {
        text->SetTranslationSlug(SystemMessageTranslationSlug());
    }
    ShowTime(dateTime.Get(), data);
    ReplaceUsername(message.Get());
}

// --- SpecialSystemMessage

void SpecialSystemMessage::SetAppearance(const Message& data) {
    const std::string slug = data.Slug().value_or("");
    // The rules receive the game name and translation lookups as functions and return icon
    // addresses and placeholder values together, so this method only has to apply them.
    const auto look =
        ChatMessageRules::Special(slug, data.ReplaceData, &GameName,
                                  [](const std::string& key) { return Feature::Translated(key); });
    SetAddress(icon.Get(), look.icon);
    if (auto* text = message.Get()) {
        text->SetTranslationSlug(SystemMessageTranslationSlug());
    }
    // The up indicator decides for the whole league part: without it the league icon is not
    // applied either.
    if (!look.upIndicator.empty()) {
        if (auto* display = leagueExtraDisplay.Get()) {
            display->SetActive(true);
        }
        SetAddress(upIndicator.Get(), look.upIndicator);
        SetAddress(leagueIcon.Get(), look.leagueIcon);
    }
    ReplaceUsername(message.Get(), look.replacements);
    ShowTime(dateTime.Get(), data);
}

// --- ChallengeMessage

void ChallengeMessage::Awake() {
    if (auto* button = goToButton.Get()) {
        // The handler captures nothing and asks for the shown chat at the moment of the click, so
        // it cannot hold on to a chat that has closed. With no chat shown, the click has no
        // effect.
        _clicked = button->Clicked.SubscribeScoped([] {
            if (auto* chat = ClubMessages::Shown()) {
                chat->OpenChallenge();
            }
        });
    }
}

void ChallengeMessage::OnDestroy() {
    _clicked.Reset();
    MessagePrefabBase::OnDestroy();
}

void ChallengeMessage::SetAppearance(const Message& data) {
    if (auto* text = text1.Get()) {
        text->SetTranslationSlug(SystemMessageTranslationSlug());
    }
    // The other challenge messages need only their main text; the second text and the button keep
    // their template state.
    if (data.Slug().value_or("") != "challenge_task_finish") {
        return;
    }
    if (auto* text = text2.Get()) {
        text->SetTranslationSlug("clubs.task_collect_bubble");
    }
    const auto task = ChatMessageRules::FinishedTask(data.ReplaceData);
    if (!task) {
        foundation::Log::Warning("Club chat: a finished task of no known type in message " +
                                     std::to_string(data.messageId),
                                 LogChannelName);
    }
    // Without a known task the placeholder is filled with an empty string, and the rest of the
    // message is still set up.
    if (auto* text = text1.Get()) {
        text->SetReplacements("taskTitle", task ? task->Description() : std::string(), "", "");
    }
    const auto* feature = Feature::Instance();
    const auto& challenge = feature ? feature->Challenge() : nullptr;
    // The message records a past event, so the button follows the live challenge instead. If the
    // task was collected since, or belongs to a challenge that is no longer current, the lookup
    // finds no collectable task and the button is disabled.
    const auto current = challenge ? challenge->GetTaskById(static_cast<int>(
                                         ChatMessageRules::Number(data.ReplaceData, "taskId")))
                                   : nullptr;
    if (auto* button = goToButton.Get()) {
        button->SetDisabled(!current || current->status != Task::TaskStatus::Collectable);
    }
}

// --- RudevavMessage

void RudevavMessage::SetAppearance(const Message& data) {
    if (auto* text = rudevavAmount.Get()) {
        text->SetText(CoreExtensionMethods::ToChipString(
            ChatMessageRules::Number(data.ReplaceData, "amount"), true));
    }
    ReplaceUsername(replaceUsername.Get());
}

// --- LevelUpMessage

void LevelUpMessage::SetAppearance(const Message& data) {
    const auto levelNew = ChatMessageRules::Number(data.ReplaceData, "levelNew");
    // The level numbers come straight from the record, so they are set before the rank lookup and
    // stay right when no rank is found.
    if (auto* text = message.Get()) {
        text->SetReplacements(
            "from", std::to_string(ChatMessageRules::Number(data.ReplaceData, "levelOld")), "to",
            std::to_string(levelNew));
    }
    const auto* feature = Feature::Instance();
    // Looks the rank up by club level, unlike RankUpMessage, whose record carries the rank's
    // index.
    const auto rank = feature ? feature->GetClubRankFromLevel(static_cast<int>(levelNew)) : nullptr;
    if (rank) {
        SetAddress(icon.Get(), rank->RankIconAddress());
    } else {
        foundation::Log::Warning("Club chat: no rank for level " + std::to_string(levelNew),
                                 LogChannelName);
    }
    ShowTime(dateTime.Get(), data);
}

// --- RankUpMessage

void RankUpMessage::SetAppearance(const Message& data) {
    const auto number = ChatMessageRules::Number(data.ReplaceData, "rank");
    const auto* feature = Feature::Instance();
    const auto rank = feature ? feature->GetRankFromIndex(static_cast<int>(number)) : nullptr;
    // Both parts below need the rank, so without it the template stays untouched.
    if (!rank) {
        foundation::Log::Warning("Club chat: no rank " + std::to_string(number), LogChannelName);
        return;
    }
    if (auto* badge = rankBadge.Get()) {
        badge->SetRank(*rank);
    }
    if (auto* text = replaceRank.Get()) {
        text->SetReplacements("number", rank->RankName(), "", "");
    }
}

}  // namespace features::social::Clubs

#pragma once
// The system message views of the club chat without running state (namespace
// features::social::Clubs); each fills its template from one message:
// - SimpleSystemMessage: the slug's icon when the skin has one, the text with "username", time;
// - SpecialSystemMessage: events of other features (leagues, card books, the journey, the
//   personal rudevav, special wins) with their icons and placeholders (ChatMessageRules);
// - ChallengeMessage: challenge start, finished task (its title; the button to the challenge
//   tab only while that task is collectable) and finish;
// - RudevavMessage: the cracked club rudevav's chips with "username";
// - LevelUpMessage: "from" and "to" levels with the new level's rank icon;
// - RankUpMessage: the reached rank's badge and name.
// Records the messages do not match (a rank not found, a task type no member names) keep the
// template's look for that part and are logged.
//
// Rules: main thread only.

#include "features/social/clubs/ClubMessages.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class DefaultButton;
}

namespace features::social::Clubs {

class RankBadge;

class SimpleSystemMessage : public MessagePrefabBase {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> iconSpace;
    platform::engine::Ref<foundation::SkinableImage> icon;
    platform::engine::Ref<ui::LocalizedText> message;
    platform::engine::Ref<platform::ui::Text> dateTime;

protected:
    void SetAppearance(const Message& data) override;
};

class SpecialSystemMessage : public MessagePrefabBase {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> icon;
    platform::engine::Ref<ui::LocalizedText> message;
    platform::engine::Ref<platform::ui::Text> dateTime;
    platform::engine::Ref<platform::engine::Object> leagueExtraDisplay;
    platform::engine::Ref<foundation::SkinableImage> upIndicator;
    platform::engine::Ref<foundation::SkinableImage> leagueIcon;

protected:
    void SetAppearance(const Message& data) override;
};

class ChallengeMessage : public MessagePrefabBase {
public:
    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> text1;
    platform::engine::Ref<ui::LocalizedText> text2;
    platform::engine::Ref<ui::DefaultButton> goToButton;

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetAppearance(const Message& data) override;

private:
    platform::engine::Subscription _clicked;
};

class RudevavMessage : public MessagePrefabBase {
public:
    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> replaceUsername;
    platform::engine::Ref<platform::ui::Text> rudevavAmount;

protected:
    void SetAppearance(const Message& data) override;
};

class LevelUpMessage : public MessagePrefabBase {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> icon;
    platform::engine::Ref<ui::LocalizedText> message;
    platform::engine::Ref<platform::ui::Text> dateTime;

protected:
    void SetAppearance(const Message& data) override;
};

class RankUpMessage : public MessagePrefabBase {
public:
    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> replaceRank;
    platform::engine::Ref<RankBadge> rankBadge;

protected:
    void SetAppearance(const Message& data) override;
};

}  // namespace features::social::Clubs

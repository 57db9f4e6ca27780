#pragma once
// MessageBody: the expandable part of a message view (namespace
// features::social::Mailbox::Components): the body text, the rewards with the collect button
// or the collection date, and the open button that runs the message's action. Its height is
// the sum of its content elements that are shown.
//
//   body.Initialize(text, record.Rewards, record.CollectedAt, record.MobileEmitterType,
//                   record.MobileEmitterParams, openLabel);
//   const double height = body.UpdateBodySize();
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <vector>

#include "core/data/RewardHelper.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui
namespace ui {
class ConfirmButton;
class LocalizedText;
class RewardSpawner;
}  // namespace ui

namespace features::social::Mailbox::Components {

class MessageBody : public platform::engine::Component {
public:
    // --- Set in the template
    platform::ui::Text* text = nullptr;
    ui::RewardSpawner* rewardSpawner = nullptr;
    platform::engine::Object* spacer01 = nullptr;
    platform::engine::Object* spacer02 = nullptr;
    ui::ConfirmButton* deeplinkActionButton = nullptr;
    ui::ConfirmButton* collectButton = nullptr;
    ui::LocalizedText* alreadyCollectedMessage = nullptr;
    std::vector<platform::ui::RectTransform*> contentElements;

    platform::engine::Event<> Collapse;
    platform::engine::Event<> Collect;

    void Initialize(const std::string& bodyText,
                    const std::vector<core::data::RewardHelper::Reward>& rewards,
                    const std::optional<foundation::DateTime>& collectedAt,
                    const std::string& actionName, const foundation::json::Value& actionParameters,
                    const std::string& openButtonLabel);
    void Show();
    void Hide();
    void RefreshCollectedState(const std::optional<foundation::DateTime>& collectedAt);
    double UpdateBodySize();
    double TotalHeight() const { return _totalHeight; }

    void OnCollapseClick() { Collapse.Raise(); }
    void OnCollectClick() { Collect.Raise(); }
    void OnOpenClick();

private:
    std::string _mobileEmitterType;
    foundation::json::Value _mobileEmitterParams = foundation::json::Value::Object();
    double _totalHeight = 0;
};

}  // namespace features::social::Mailbox::Components

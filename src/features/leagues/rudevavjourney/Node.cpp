/*
 * Turns the data of one map node into what its images, stars, texts and button show. SetData is
 * the one way in: the first call runs SetupNode, which hooks up the click and picks the image by
 * type, and each call then runs UpdateNode, which redraws by status. The stored copy in _data is
 * what both of them read, so it is set before either runs.
 */
#include "features/leagues/rudevavjourney/Node.h"

#include <string>

#include "core/data/Game.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"
#include "ui/SetShown.h"

namespace features::leagues::RudevavJourney {

namespace {

using Enums::NodeStatus;
using Enums::NodeType;

}  // namespace

// Runs from SetupNode, when the template's button has been set. The Active test keeps one click
// from raising the event twice should this be called again; without a button nothing is hooked up.
void Node::Subscribe() {
    if (auto* b = button.Get(); b && !_click.Active()) {
        // The handler holds a Ref and tests it, so a click that arrives after the node is gone
        // does nothing.
        const platform::engine::Ref<Node> self(this);
        _click = b->Clicked.SubscribeScoped([self] {
            if (auto* node = self.Get()) {
                node->OnNodeSelected.Raise(node->nodeIndex);
            }
        });
    }
}

bool Node::IsClickable() const {
    const auto* b = button.Get();
    return b && b->Interactable();
}

void Node::SetData(const NodeData& data) {
    _data = data;
    if (!_setup) {
        SetupNode();
    }
    UpdateNode();
}

// Runs once, with the first data. The image choice is not revisited, while UpdateNode reads the
// type afresh, so a node must keep its type for life.
void Node::SetupNode() {
    Subscribe();
    const auto type = _data->Type();
    if (auto* image = slotTask.Get()) {
        image->GetObject().SetActive(type == NodeType::Game);
    }
    if (auto* image = nonSlotTask.Get()) {
        image->GetObject().SetActive(type != NodeType::Game);
    }
    if (type == NodeType::Game) {
        if (auto* image = slotTask.Get()) {
            if (auto game = _data->Game()) {
                image->LoadUrl(game->RoundThumbnailUrl()).Forget();
            }
        }
    } else if (auto* image = nonSlotTask.Get()) {
        switch (type) {
            case NodeType::Video:
                image->SetAddress(std::string(VideoTaskAddress));
                break;
            case NodeType::RewardMilestone:
                image->SetAddress(std::string(ChipRewardAddress));
                break;
            case NodeType::RewardFinal:
                image->autoSetNativeSize = true;
                image->SetAddress(std::string(FinalRewardAddress));
                break;
            default:
                break;
        }
    }
    _setup = true;
}

void Node::UpdateNode() {
    const auto& data = *_data;
    const auto type = data.Type();
    const bool starred = type == NodeType::Game || type == NodeType::Video;
    if (starred) {
        // Stops at the smaller of the two counts: with 3 star images and starsCollected 2, images
        // 0 and 1 are lit; with starsCollected 5, all 3 are and nothing is read past the end.
        for (std::size_t i = 0; i < stars.size() && static_cast<int>(i) < data.starsCollected;
             ++i) {
            if (auto* star = stars[i].Get()) {
                star->SetAddress(std::string(StarActive));
            }
        }
    }
    // Clickability, blocked star and highlight are cleared first, so nothing stays on from the
    // previous status. Running is the one case that makes the button clickable again.
    if (auto* b = button.Get()) {
        b->SetInteractable(false);
    }
    ui::SetShown(blockedStar, false);
    ui::SetShown(highlight, false);
    switch (data.Status()) {
        // This branch returns early, so it sets the notification itself. With 7 stars in the
        // journey and starsMin 10 a Restricted node reads "7/10"; without a feature the first
        // number is 0.
        case NodeStatus::Restricted:
        case NodeStatus::Locked:
            if (data.Status() == NodeStatus::Restricted) {
                ui::SetShown(blockedStar, true);
                if (auto* text = starsNeeded.Get()) {
                    const auto* feature = Feature::Instance();
                    text->SetText(std::to_string(feature ? feature->StarsCollected() : 0) + "/" +
                                  std::to_string(data.requirements.starsMin));
                }
            }
            SetGrey(true);
            ui::SetShown(notification, data.IsCollectable());
            return;
        case NodeStatus::Running:
            if (auto* b = button.Get()) {
                b->SetInteractable(true);
            }
            SetGrey(false);
            ui::SetShown(highlight, !data.TasksFinished());
            break;
        case NodeStatus::Finished:
            ui::SetShown(taskFinished, true);
            SetGrey(false);
            break;
    }
    ui::SetShown(starsHolder, starred);
    ui::SetShown(notification, data.IsCollectable());
}

void Node::SetGrey(bool grey) {
    _grey = grey;
    // Both images are treated, including the one SetupNode switched off. The casts give the list
    // one element type, and the duration 0 makes the change immediate.
    for (platform::ui::Image* image : {static_cast<platform::ui::Image*>(slotTask.Get()),
                                       static_cast<platform::ui::Image*>(nonSlotTask.Get())}) {
        if (!image) {
            continue;
        }
        if (grey) {
            foundation::ImgFX::FadeToGrey(*image, 0, platform::tween::Ease::OutQuad);
        } else {
            foundation::ImgFX::FadeFromGrey(*image, 0, platform::tween::Ease::OutQuad);
        }
    }
}

}  // namespace features::leagues::RudevavJourney

#include "core/feature/TeaserType.h"

namespace core::feature {

std::string_view TeaserTypeName(TeaserType type) {
    switch (type) {
        case TeaserType::Game:
            return "Game";
        case TeaserType::Rotation:
            return "Rotation";
        case TeaserType::Feature:
            return "Feature";
        case TeaserType::Tab:
            return "Tab";
        case TeaserType::Lobby:
            return "Lobby";
        case TeaserType::Bar:
            return "Bar";
        case TeaserType::Big:
            return "Big";
        case TeaserType::Fullscreen:
            return "Fullscreen";
        case TeaserType::TabRight:
            return "TabRight";
    }
    return "";
}

}  // namespace core::feature

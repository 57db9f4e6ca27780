#pragma once
// ConditionalScrollbar: the scrollbar the lobby's scenes name; it behaves exactly as the
// toolkit's scrollbar.

#include "platform/ui/Scrollbar.h"

namespace ui {

class ConditionalScrollbar : public platform::ui::Scrollbar {};

}  // namespace ui

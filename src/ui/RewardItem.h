#pragma once
// RewardItem: the standard reward object, a RewardPrefab with an amount label and a name
// label (namespace ui). Its switches, set in the template, decide which text goes where:
//
//   longAmount                    the long amount text (times, dates) instead of the short one
//   showNameInAmountIfZero        an amount of "0" (shown as nothing) shows the name instead
//   addAmountBeforeNameOnlyChips  chips only: the name label reads "<amount> <name>"
//   showNameAfterAmount           the amount label reads "<amount> <name>"
//   swapNameWithAmount            the amount label shows the name, the name label the amount
//
// A label showing the same text as the other one is left empty; a label not set is skipped.
//
// Rules: main thread only.

#include <string>

#include "ui/RewardPrefab.h"

namespace foundation {
class SkinableText;
}

namespace ui {

class RewardItem : public RewardPrefab {
public:
    // --- Set in the template
    bool swapNameWithAmount = false;
    bool showNameAfterAmount = false;
    bool showNameInAmountIfZero = false;
    bool longAmount = false;
    bool addAmountBeforeNameOnlyChips = false;
    foundation::SkinableText* amount = nullptr;
    foundation::SkinableText* itemName = nullptr;

    foundation::SkinableText* Amount() const { return amount; }
    foundation::SkinableText* ItemName() const { return itemName; }

    void SetText(const RewardData& reward) override;
    void SetAmountText(std::string text);
    void SetNameText(std::string text);
};

}  // namespace ui

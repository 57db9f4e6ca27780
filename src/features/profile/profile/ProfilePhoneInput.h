#pragma once
// ProfilePhoneInput: the personal tab's phone (namespace features::profile::ProfileV2): the
// dialling code with its flag (chosen in the code picker, never typed) and the number (typed).
// A phone is stored as "+<code digits> <number digits>", or empty for none.
//
//   input.UpdateField(view, "+49 1701234567", false);   // Germany's row, number "1701234567"
//   input.UpdateField(view, "garbage", false);          // the geo country's row (or Other), ""
//
// Saving: the end of an edit of a changed number saves code + " " + number, or the empty text
// when the number is empty; a new code goes with the number at once when there is one, else
// with the next saved number. A value that the stored-phone pattern would not read back (an
// empty or lettered code, a number that is not digits) is not saved: the number field shows
// its error look instead.
//
// Rules: main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "features/profile/profile/PhoneCodesManager.h"
#include "features/profile/profile/UpdateType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}

namespace features::profile::ProfileV2 {

class ProfileTextField;
class View;

class ProfilePhoneInput : public platform::engine::Component {
public:
    static constexpr std::string_view SelectCountryCodeAddress =
        "profile/v2/scenes/select-phone-code-layer";

    // --- Set in the scene
    platform::engine::Ref<ProfileTextField> numberField;
    platform::engine::Ref<ProfileTextField> codeField;
    platform::engine::Ref<foundation::SkinableImage> selectedFlag;

    // "+", digits, optionally one blank and digits.
    static bool IsValidPhoneNumber(std::string_view text);
    // (code, number): cut at the blank; without one the number is empty.
    static std::pair<std::string, std::string> ParsePhoneNumber(std::string_view text);
    // The row and the number a stored phone shows; never null with or without a table.
    static std::pair<PhoneCodesManager::Row, std::string> ProcessInput(PhoneCodesManager* codes,
                                                                       std::string_view text);
    static PhoneCodesManager::Row DefaultValue(PhoneCodesManager* codes);

    // The table used when no profile scene is open (the scene's wins).
    void UseCodes(std::shared_ptr<PhoneCodesManager> codes) { _codes = std::move(codes); }

    void UpdateField(View& parent, const std::string& phone, bool allowedToEdit);
    void UpdateValue(View& parent, const std::string& phone, bool allowedToEdit);
    void SavePhoneNumber(const std::string& number);
    void SaveCountryCode(const std::string& code);
    void OpenSelectCountryCodeLayer(UpdateType type);
    void OpenSelectCountryCodeLayer();
    void OnCountryCodeSelected(const PhoneCodesManager::Row& row, const std::string& flagAddress);
    bool HasNumber() const;

    bool IsInitialized() const { return _initialized; }
    const PhoneCodesManager::Row& Selected() const { return _selected; }
    const std::string& LastCode() const { return _lastCode; }

private:
    void ShowFlag(const std::string& address);
    // Saves the value through the number field, or shows the error look when the stored-phone
    // pattern would not read it back.
    void Save(const std::string& number, const std::string& value);

    std::shared_ptr<PhoneCodesManager> _codes;
    PhoneCodesManager::Row _selected;
    std::string _lastCode;
    bool _initialized = false;
};

}  // namespace features::profile::ProfileV2

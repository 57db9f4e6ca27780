#pragma once
// UpdateManager: every change the player makes in the profile reaches the backend here
// (namespace features::profile::ProfileV2). While a profile scene is open it listens to
// ProfileTextField::OnEndEdit and sends each saved field at once as its own request: a
// personal-data update, a birthday update or an e-mail change; it also offers the password
// change, the avatar choice and the photo upload to the tabs. Around every request it raises
// OnStartUpdating and OnFinishUpdating (the scene's "updating" indicator), and for field
// updates OnFieldUpdated with the result, on which the scene refreshes the field's tab.
//
//   UpdateManager::Initialize();                                  // the scene opens
//   auto s = UpdateManager::OnFieldUpdated().SubscribeScoped(...);
//   co_await UpdateManager::SendUpdatePasswordRequest(current, next, repeat,
//                                                     ViewType::Account, onResult);
//   UpdateManager::Clear();                                       // the scene closes
//
// Outcomes. A request with an answer goes to its handler; a request that failed goes to
// HandleRequestError (its warning line) or, for the e-mail and the upload, to the failure
// action with the error's message; an update answer without "personalData" counts as a call
// without an answer (the warning, nothing refreshed). A dropped duplicate (no answer and no
// error) is neither success nor failure and changes nothing.
//
// Logging. Field values never appear in clear: an e-mail is masked as logged bodies mask it,
// every other value reads "******"; passwords never reach any line.
//
// Settings and toast are the open scene's (ProfileScene::Settings / ToastMessage); without a
// scene the defaults of ProfileSettings hold and no toast shows.
//
// Rules: main thread only. Requests are not serialised; the last updated field is the one
// saved last.

#include <functional>
#include <string>

#include "features/profile/profile/ProfileRequests.h"
#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/ProfileTypes.h"
#include "features/profile/profile/UpdateType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace features::profile::ProfileV2 {

class ProfileTextField;
class View;

class UpdateManager {
public:
    using UpdateType = ProfileV2::UpdateType;
    using DataCallback = std::function<void(const DataResponse&)>;
    using MessageCallback = std::function<void(const std::string&)>;

    // (success, the field's type, the field's tab, the answer's personal data).
    static platform::engine::Event<bool, UpdateType, ViewType, const DataResponse&>&
    OnFieldUpdated();
    static platform::engine::Event<>& OnStartUpdating();
    static platform::engine::Event<>& OnFinishUpdating();

    static void Initialize();
    // Drops every listener of the three events and stops listening to the fields.
    static void Clear();

    static void UpdateProfile(ProfileTextField& field, View& parent);

    static platform::engine::Task<void> SendUpdatePersonalDataRequest(UpdateType type,
                                                                      std::string value,
                                                                      DataCallback callback);
    static platform::engine::Task<void> SendUpdateEmailRequest(std::string email,
                                                               DataCallback onSuccess,
                                                               MessageCallback onFailure);
    static platform::engine::Task<void> SendUpdateBirthdateRequest(BirthDate date,
                                                                   DataCallback callback);
    static platform::engine::Task<void> SendSetAvatarRequest(
        std::string avatarId, std::function<void(const AvatarsResponse&)> callback);
    // onSuccess gets the user's avatar address after the answer.
    static platform::engine::Task<void> SendUserUploadAvatarRequest(std::string imageBase64,
                                                                    MessageCallback onSuccess,
                                                                    MessageCallback onFailure);
    static platform::engine::Task<void> SendUpdatePasswordRequest(
        std::string current, std::string newPassword, std::string repeated, ViewType caller,
        std::function<void(const PasswordResponseInfo&)> callback);

    static void HandleRequestError(const std::string& target, const std::string& message);
    static void UpdateFieldAppearance(ProfileTextField& field, bool success);
    static void OnUpdateEmailFailed(const std::string& message);

    // The field saved last while it lives; null otherwise.
    static ProfileTextField* LastUpdatedField();
    // How a field's value may appear in a log line.
    static std::string LoggedValue(UpdateType type, const std::string& value);
};

}  // namespace features::profile::ProfileV2

/*
 * Turns a saved field into one request and carries the outcome back to the field, the listeners
 * and the log. UpdateProfile chooses a sender by the field's type; the sender raises the start
 * event, awaits the answer, raises the finish event and only then hands the result on, so finish
 * listeners run before result handlers. Handlers of an answer work on the field they captured,
 * while the error paths look up the field saved last in the shared state. That state is static and
 * outlives a scene, which is why Initialize and Clear must frame each one.
 */
#include "features/profile/profile/UpdateManager.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/requests/user/UserRequests.h"
#include "core/network/transport/SecretMask.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/ToastMessage.h"
#include "features/profile/profile/View.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"

namespace features::profile::ProfileV2 {

namespace {

using foundation::Log;

constexpr std::string_view NoPersonalData = "the answer holds no personal data";

// The subscription is scoped: holding it here is what keeps UpdateProfile listening to the fields.
// The field is held by Ref, so a destroyed one reads as null.
struct State {
    platform::engine::Ref<ProfileTextField> lastUpdated;
    platform::engine::Subscription endEdit;
};

State& Manager() {
    static State state;
    return state;
}

// Returns a copy, read anew at each call, so a caller can keep it even if the scene and its
// settings go away meanwhile.
ProfileSettings CurrentSettings() {
    const auto* settings = ProfileScene::Settings();
    return settings ? *settings : ProfileSettings{};
}

std::string Name(UpdateType type) {
    return std::string(UpdateTypeName(type));
}

// The personal and birthday result handler: event first, then the look, then the log line.
void HandleResult(UpdateType type, const platform::engine::Ref<ProfileTextField>& field,
                  ViewType view, const DataResponse& answer, const std::string& successPrefix,
                  const std::string& failurePrefix) {
    const bool success = answer.Succeeded();
    UpdateManager::OnFieldUpdated().Raise(success, type, view, answer);
    // The field is looked up after the event and again through the Ref, because it may be gone by
    // the time the answer arrives or once the listeners have run.
    if (auto* target = field.Get()) {
        UpdateManager::UpdateFieldAppearance(*target, success);
    }
    if (success) {
        Log::Print(successPrefix + core::network::SecretMask::MaskEmail(answer.Data.Email),
                   LogChannelName);
    } else {
        Log::Print(failurePrefix + answer.Errors->front().Message, LogChannelName);
    }
}

// An update's answer: its personal data, or the warning of a call without one.
const DataResponse* Answered(const std::shared_ptr<PersonalDataResponse>& answer,
                             const core::network::BaseRequest& request, const std::string& target) {
    // The returned pointer points into the answer, so it is valid only while the caller holds the
    // shared pointer. The senders keep it in a local variable until their callback has returned.
    if (answer && answer->PersonalData) {
        return &*answer->PersonalData;
    }
    if (answer) {
        UpdateManager::HandleRequestError(target, std::string(NoPersonalData));
    } else if (request.Error()) {
        UpdateManager::HandleRequestError(target, request.Error()->Message);
    }
    return nullptr;
}

}  // namespace

platform::engine::Event<bool, UpdateType, ViewType, const DataResponse&>&
UpdateManager::OnFieldUpdated() {
    static platform::engine::Event<bool, UpdateType, ViewType, const DataResponse&> event;
    return event;
}

platform::engine::Event<>& UpdateManager::OnStartUpdating() {
    static platform::engine::Event<> event;
    return event;
}

platform::engine::Event<>& UpdateManager::OnFinishUpdating() {
    static platform::engine::Event<> event;
    return event;
}

void UpdateManager::Initialize() {
    // The lambda passes references straight on; UpdateProfile must copy what it needs past its
    // first suspension, since field and tab may not outlive the request.
    Manager().endEdit = ProfileTextField::OnEndEdit().SubscribeScoped(
        [](ProfileTextField& field, View& parent) { UpdateProfile(field, parent); });
}

// Other classes' listeners are dropped too, so they must subscribe again for the next scene.
// Requests already running are not cancelled here: they still raise their events later, and their
// error paths find no last field until another one is saved.
void UpdateManager::Clear() {
    OnFieldUpdated().Clear();
    OnStartUpdating().Clear();
    OnFinishUpdating().Clear();
    Manager().endEdit.Reset();
    Manager().lastUpdated = {};
}

ProfileTextField* UpdateManager::LastUpdatedField() {
    return Manager().lastUpdated.Get();
}

std::string UpdateManager::LoggedValue(UpdateType type, const std::string& value) {
    if (type == UpdateType::Email) {
        return core::network::SecretMask::MaskEmail(value);
    }
    // A constant instead of a per-character mask hides the length as well: "Rome" and a long
    // street address give the same text.
    return std::string(core::network::SecretMask::kMasked);
}

// Runs once per saved field. Whatever the result handlers need is captured by value (type, tab
// type and a Ref to the field), because they run after this method has returned.
void UpdateManager::UpdateProfile(ProfileTextField& field, View& parent) {
    const UpdateType type = field.TargetUpdate();
    Log::Print("Field Received: " + Name(type) + " - " + LoggedValue(type, field.Value()),
               LogChannelName);
    const platform::engine::Ref<ProfileTextField> target(field);
    // Set before any request starts, because HandleRequestError and OnUpdateEmailFailed receive
    // only text and find their field through it.
    Manager().lastUpdated = target;
    const ViewType view = parent.type;
    if (type == UpdateType::Birthday) {
        // Leaving here comes before any sender runs, so neither the start nor the finish event is
        // raised and the updating indicator stays as it was.
        if (!field.Date()) {
            Log::Error("Birthday update failed: Date is null", LogChannelName);
            return;
        }
        SendUpdateBirthdateRequest(*field.Date(), [target, view](const DataResponse& answer) {
            HandleResult(UpdateType::Birthday, target, view, answer,
                         "Birthday update success: ", "Birthday update failed: ");
        }).Forget(LogChannelName);
        return;
    }
    // E-mail is the one field type with a failure action of its own, which can show a toast; the
    // others end in HandleRequestError when the request fails.
    if (type == UpdateType::Email) {
        SendUpdateEmailRequest(
            field.Value(),
            [target, view](const DataResponse& answer) {
                HandleResult(UpdateType::Email, target, view, answer,
                             "Email update success: ", "Email update failed: ");
            },
            &OnUpdateEmailFailed)
            .Forget(LogChannelName);
        return;
    }
    // The remaining types share one request that carries the type along with the text, so the
    // handler also captures the type for its log prefixes.
    SendUpdatePersonalDataRequest(type, field.Value(),
                                  [type, target, view](const DataResponse& answer) {
                                      HandleResult(type, target, view, answer,
                                                   "Field " + Name(type) + " update success: ",
                                                   "Field " + Name(type) + " update failed: ");
                                  })
        .Forget(LogChannelName);
}

// The value and the callback are taken by value because a coroutine's reference parameters could
// dangle once the caller moves on while the request is awaited.
platform::engine::Task<void> UpdateManager::SendUpdatePersonalDataRequest(UpdateType type,
                                                                          std::string value,
                                                                          DataCallback callback) {
    OnStartUpdating().Raise();
    auto request = std::make_shared<UpdatePersonalDataRequest>(type, value);
    auto answer = co_await request->RequestAsync();
    OnFinishUpdating().Raise();
    // The callback runs only for an answer with personal data. That can still be an unsuccessful
    // one: HandleResult decides by Succeeded, not by the callback having been called.
    if (const auto* data = Answered(answer, *request, Name(type)); data && callback) {
        callback(*data);
    }
}

platform::engine::Task<void> UpdateManager::SendUpdateBirthdateRequest(BirthDate date,
                                                                       DataCallback callback) {
    OnStartUpdating().Raise();
    auto request = std::make_shared<UpdatePersonalDataRequest>(date);
    auto answer = co_await request->RequestAsync();
    OnFinishUpdating().Raise();
    if (const auto* data = Answered(answer, *request, "Birthday"); data && callback) {
        callback(*data);
    }
}

// Unlike the personal-data senders it catches exceptions, so that a request that throws still
// raises the finish event. A failure recorded on the request goes to onFailure whether it arrived
// by exception or by normal return.
platform::engine::Task<void> UpdateManager::SendUpdateEmailRequest(std::string email,
                                                                   DataCallback onSuccess,
                                                                   MessageCallback onFailure) {
    OnStartUpdating().Raise();
    auto request = std::make_shared<UpdateEmailRequest>(email);
    std::shared_ptr<PersonalDataResponse> answer;
    try {
        answer = co_await request->RequestAsync();
    } catch (const std::exception& e) {
        OnFinishUpdating().Raise();
        // The request's own error has the message meant for the failure action. An exception
        // without one is only logged, and then neither callback runs.
        if (request->Error()) {
            if (onFailure) {
                onFailure(request->Error()->Message);
            }
        } else {
            Log::Error(std::string("Unexpected error while updating email: ") + e.what(),
                       LogChannelName);
        }
        co_return;
    }
    OnFinishUpdating().Raise();
    // Checking the error before the answer means Answered can warn only about an answer without
    // personal data, so one failure isn't reported both there and through onFailure.
    if (request->Error()) {
        if (onFailure) {
            onFailure(request->Error()->Message);
        }
        co_return;
    }
    if (const auto* data = Answered(answer, *request, "Email"); data && onSuccess) {
        onSuccess(*data);
    }
}

// Choosing an avatar edits no text field, so OnFieldUpdated isn't raised; the caller gets the
// answer and refreshes what it shows.
platform::engine::Task<void> UpdateManager::SendSetAvatarRequest(
    std::string avatarId, std::function<void(const AvatarsResponse&)> callback) {
    OnStartUpdating().Raise();
    auto request = std::make_shared<SetAvatarRequest>(avatarId);
    auto answer = co_await request->RequestAsync();
    OnFinishUpdating().Raise();
    if (answer) {
        if (callback) {
            callback(*answer);
        }
    } else if (request->Error()) {
        HandleRequestError("Avatar image", request->Error()->Message);
    }
}

// Follows the e-mail sender's pattern of one finish event on either path, but a failure goes only
// to onFailure and leaves the text fields alone.
platform::engine::Task<void> UpdateManager::SendUserUploadAvatarRequest(std::string imageBase64,
                                                                        MessageCallback onSuccess,
                                                                        MessageCallback onFailure) {
    OnStartUpdating().Raise();
    auto request = std::make_shared<core::network::UserUploadAvatarRequest>(imageBase64);
    std::shared_ptr<core::network::EmptyResponse> answer;
    try {
        answer = co_await request->RequestAsync();
    } catch (const std::exception& e) {
        OnFinishUpdating().Raise();
        if (request->Error()) {
            if (onFailure) {
                onFailure(request->Error()->Message);
            }
        } else {
            Log::Error(std::string("Unexpected error while uploading avatar: ") + e.what(),
                       LogChannelName);
        }
        co_return;
    }
    OnFinishUpdating().Raise();
    if (answer) {
        // The address is read from the user data, not from the answer. Without a running data
        // manager onSuccess still runs, with an empty string.
        auto* data = core::data::DataManager::Running();
        if (onSuccess) {
            onSuccess(data ? data->User().Avatar() : std::string());
        }
    } else if (request->Error() && onFailure) {
        onFailure(request->Error()->Message);
    }
}

platform::engine::Task<void> UpdateManager::SendUpdatePasswordRequest(
    std::string current, std::string newPassword, std::string repeated, ViewType,
    std::function<void(const PasswordResponseInfo&)> callback) {
    OnStartUpdating().Raise();
    auto request = std::make_shared<UpdatePasswordRequest>(current, newPassword, repeated);
    auto answer = co_await request->RequestAsync();
    OnFinishUpdating().Raise();
    // The callback doesn't run without an answer, so a caller that must leave a waiting state in
    // every such case should follow the finish event instead.
    if (!answer) {
        co_return;
    }
    Log::Print("Password updated: " + std::to_string(answer->Status), LogChannelName);
    if (callback) {
        // An answer without the password section still reaches the callback, as a default
        // PasswordResponseInfo, so the callback needs no null check.
        callback(answer->UpdatePassword.value_or(PasswordResponseInfo{}));
    }
}

// The common end of failures that have no action of their own. It raises no OnFieldUpdated, so
// listeners of that event don't hear of them.
void UpdateManager::HandleRequestError(const std::string& target, const std::string& message) {
    Log::Warning("Failed to update -> " + target + ", error: " + message, LogChannelName);
    if (auto* field = LastUpdatedField(); field && CurrentSettings().resetInputFieldIfError) {
        field->Reset();
    }
}

void UpdateManager::UpdateFieldAppearance(ProfileTextField& field, bool success) {
    // A gender field keeps its look and its value whatever the result.
    if (field.TargetUpdate() == UpdateType::Gender) {
        return;
    }
    if (success) {
        field.SetAsValidAppearance();
        return;
    }
    if (CurrentSettings().resetInputFieldIfError) {
        field.Reset();
    }
    // Applied after the reset, so the error look is what remains whatever Reset does to the field.
    field.SetAsErrorAppearance();
}

// Handles an e-mail request that failed as a request; an answer that reports a failure goes
// through HandleResult instead. The field is marked even when no toast follows, for example when
// the message is empty.
void UpdateManager::OnUpdateEmailFailed(const std::string& message) {
    const ProfileSettings settings = CurrentSettings();
    if (auto* field = LastUpdatedField()) {
        field->SetAsErrorAppearance();
        if (settings.resetInputFieldIfError) {
            field->Reset();
        }
    }
    auto* toast = ProfileScene::ToastMessage();
    if (message.empty() || !settings.showEmailErrorToast || !toast) {
        return;
    }
    // Settings and field are looked up again when the toast has hidden, since seconds have passed
    // and the scene may have closed. If another toast is showing, this action is dropped with the
    // message and the error look stays.
    toast->Show(message, true, [] {
        const ProfileSettings now = CurrentSettings();
        if (auto* field = LastUpdatedField(); field && now.resetFieldAppearanceAfterToast) {
            field->SetDefaultAppearance();
        }
    });
}

}  // namespace features::profile::ProfileV2

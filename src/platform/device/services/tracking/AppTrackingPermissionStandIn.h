#pragma once
// AppTrackingPermissionStandIn: the tracking permission with the player played by the test.
// While the status is NotDetermined a request shows the prompt and waits for AnswerPrompt;
// every request made while the prompt is open gets the same answer. Once decided, a request
// answers the current status without a prompt. All answers arrive in the next frame.
//
//   AppTrackingPermissionStandIn tracking(loop);
//   tracking.RequestAuthorization(onAnswer);     // prompt shown
//   tracking.AnswerPrompt(AppTrackingStatus::Denied);
//
// Rules: main thread only; the loop must outlive the stand-in. NotDetermined is not an answer.

#include <vector>

#include "platform/device/services/internal/MainThread.h"
#include "platform/device/services/tracking/IAppTrackingPermission.h"

namespace platform::device {

class AppTrackingPermissionStandIn final : public IAppTrackingPermission {
public:
    explicit AppTrackingPermissionStandIn(engine::Loop& loop) : _main(loop) {}

    AppTrackingStatus Status() const override { return _status; }
    void RequestAuthorization(std::function<void(AppTrackingStatus)> onAnswer) override;

    // --- The test's side
    void SetStatus(AppTrackingStatus status) { _status = status; }
    bool IsPromptShowing() const { return !_waiting.empty(); }
    // False when no prompt is open or the answer is NotDetermined.
    bool AnswerPrompt(AppTrackingStatus answer);

    int Requests() const { return _requests; }
    int PromptsShown() const { return _prompts; }

private:
    internal::MainThread _main;
    AppTrackingStatus _status = AppTrackingStatus::NotDetermined;
    std::vector<std::function<void(AppTrackingStatus)>> _waiting;
    int _requests = 0;
    int _prompts = 0;
};

}  // namespace platform::device

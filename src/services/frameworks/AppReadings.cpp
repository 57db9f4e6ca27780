/*
 * Keeps one process-wide set of reader functions and answers each query by calling the matching
 * reader at that moment. Install replaces the whole set at once; a query whose reader is empty
 * gets the fallback handed to ReadOr.
 */
#include "services/frameworks/AppReadings.h"

#include <utility>

namespace services::frameworks {

namespace {

AppReadings& Installed() {
    static AppReadings readings;
    return readings;
}

template <class T, class F>
T ReadOr(const F& reader, T fallback) {
    // Calling an empty std::function throws std::bad_function_call, so it is tested first. T is
    // deduced from the fallback alone, which makes the fallback's type the return type.
    return reader ? reader() : std::move(fallback);
}

}  // namespace

void AppReadings::Install(AppReadings readings) {
    Installed() = std::move(readings);
}

const AppReadings& AppReadings::Current() {
    return Installed();
}

bool AppReadings::AppRunning() {
    return ReadOr(Installed().appRunning, false);
}

AppUser AppReadings::User() {
    return ReadOr(Installed().user, AppUser{});
}

std::optional<foundation::DateTime> AppReadings::ServerTime() {
    return ReadOr(Installed().serverTime, std::optional<foundation::DateTime>{});
}

std::optional<std::string> AppReadings::OpenOverlayScene() {
    return ReadOr(Installed().openOverlayScene, std::optional<std::string>{});
}

std::optional<std::vector<std::string>> AppReadings::LoadedPopupScenes() {
    return ReadOr(Installed().loadedPopupScenes, std::optional<std::vector<std::string>>{});
}

std::optional<std::string> AppReadings::LastLoginType() {
    return ReadOr(Installed().lastLoginType, std::optional<std::string>{});
}

bool AppReadings::PaymentInitialized() {
    return ReadOr(Installed().paymentInitialized, false);
}

}  // namespace services::frameworks

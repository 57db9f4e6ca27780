#pragma once
// LoadingProgress: one report of the start-up sequence for the loading screen (namespace
// core::scenes): how far start-up is, from 0 to 1, and the status text to show.
//
//   startUp.Progress.Subscribe([](const LoadingProgress& p) { bar.SetProgress(p.Progress()); });

#include <string>
#include <utility>

namespace core::scenes {

class LoadingProgress {
public:
    LoadingProgress(float progress, std::string message)
        : _progress(progress), _message(std::move(message)) {}

    float Progress() const { return _progress; }
    const std::string& Message() const { return _message; }

private:
    float _progress;
    std::string _message;
};

}  // namespace core::scenes

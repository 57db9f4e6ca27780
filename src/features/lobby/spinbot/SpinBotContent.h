#pragma once
// The compiled-in content of the spin bot (namespace features::lobby::SpinBot): the feature-bar
// teaser "spinbot/teaser/Feature Teaser" and the scenes "spinbot/scenes/SpinBotMainScene",
// "SpinBotSettingsScene", "SpinBotSummaryScene" and "SpinBotHelpScene".
//
//   SpinBot::RegisterSpinBotContent({"default"});   // before the skin index is built
//
// The teaser (SpinBotTeaser, a progress bar ProgressBar) opens the main scene. The main scene:
// OpenSettingsButton (the settings), StopButton (its label the spins left), HelpButton,
// HistoryButton, CloseButton, the reels (Reels) and the titles. The settings scene: the
// steppers BetGroup, SpinGroup and WalletGroup (each with MinusButton, Amount and PlusButton;
// the wallet's with its Toggle), BoosterToggle, StartButton and CloseButton. The summary:
// LegendaryWins, MegaWins, BigWins, Wins, Amount and CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::lobby::SpinBot {

inline constexpr std::string_view MainSceneAddress = "spinbot/scenes/SpinBotMainScene";

void RegisterSpinBotContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::SpinBot

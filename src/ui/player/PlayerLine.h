#pragma once
// PlayerLine: the base of a follower of the headless player view: it keeps the writer and
// hands each line to it (the view adds the prefix).
//
//   class SpinBotLine : public ui::player::PlayerLine {
//   public:
//       using PlayerLine::PlayerLine;
//       void Update() { if (_last.Changed(text)) WriteLine(text); }
//   };

#include <string>
#include <utility>

#include "ui/player/Write.h"

namespace ui::player {

class PlayerLine {
public:
    explicit PlayerLine(Write write) : _write(std::move(write)) {}

protected:
    void WriteLine(const std::string& text) const { _write(text); }

private:
    Write _write;
};

}  // namespace ui::player

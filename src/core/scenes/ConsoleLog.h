#pragma once
// ConsoleLog: the developer console's text, newest line first, each line followed by a line
// break. Past maxLength characters the text is cut to its first cutLength (the newest), never
// inside a UTF-8 character.
//
//   ConsoleLog console(100000, 70000);
//   console.Add("socket closed");
//   console.Text();                      // "socket closed\n"
//
// Adding a line costs that line, not the console: the lines are kept apart and joined only
// when the text is read, so a long console does not slow down a program that logs a lot.
//
// Rules: main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace core::scenes {

class ConsoleLog {
public:
    ConsoleLog(std::size_t maxLength, std::size_t cutLength);

    void Add(std::string_view message);
    void Clear();
    const std::string& Text() const;
    // Changes with every Add and Clear: a view shows Text again only when it moved on.
    std::uint64_t Version() const { return _version; }

private:
    void Cut();

    std::size_t _maxLength;
    std::size_t _cutLength;
    std::deque<std::string> _lines;  // newest first, each with its line break; the oldest cut
    std::size_t _length = 0;
    std::uint64_t _version = 0;
    mutable std::string _text;
    mutable bool _joined = true;
};

}  // namespace core::scenes

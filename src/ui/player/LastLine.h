#pragma once
// LastLine: the text a follower wrote last, so that an unchanged one is not written again.

#include <string>
#include <utility>

namespace ui::player {

class LastLine {
public:
    // True, and kept as the last, when text differs from the last one.
    bool Changed(std::string text) {
        if (text == _last) {
            return false;
        }
        _last = std::move(text);
        return true;
    }
    const std::string& Last() const { return _last; }
    void Clear() { _last.clear(); }

private:
    std::string _last;
};

}  // namespace ui::player

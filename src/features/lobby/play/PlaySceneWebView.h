#pragma once
// PlaySceneWebView: the game page's web view (namespace features::lobby): a NativeWebView
// with the play scene's margins and page scripts.
//
//   auto& view = object.AddComponent<PlaySceneWebView>();
//   view.SetMakeSpaceForTabTeasers(true);   // left edge at notch width + 120
//   view.EnableDefaultScrollFix();
//
// Margins of its own rectangle: the left edge (offset min x) sits at the device's notch width,
// plus 120 while room is kept for the left tabs; the right edge (offset max x) is pulled in by
// 120 while room is kept for the right tabs. Every play web view carries the page-load script
// that paints the page's "gamecontainer" black; the default scroll fix is a second one. The
// page's volume is the slots channel's.
//
// Rules: main thread only.

#include <string_view>

#include "ui/web/NativeWebView.h"

namespace features::lobby {

class PlaySceneWebView : public ui::NativeWebView {
public:
    static constexpr double TabTeaserMargin = 120;
    static constexpr std::string_view DefaultScrollFix = "document.body.style.overflow = 'hidden';";
    static constexpr std::string_view BackgroundScript =
        "document.getElementById('gamecontainer').style.background = 'black'";

    bool MakeSpaceForTabTeasers() const { return _makeSpaceForTabTeasers; }
    void SetMakeSpaceForTabTeasers(bool value);
    bool MakeSpaceForTabRightTeasers() const { return _makeSpaceForTabRightTeasers; }
    void SetMakeSpaceForTabRightTeasers(bool value);

    void AdjustOffsetLeft();
    void AdjustOffsetRight();
    void EnableDefaultScrollFix();
    void DisableDefaultScrollFix();

protected:
    void Awake() override;

private:
    bool _makeSpaceForTabTeasers = false;
    bool _makeSpaceForTabRightTeasers = false;
};

}  // namespace features::lobby

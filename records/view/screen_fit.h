#pragma once

#include <QSize>

class QWidget;

namespace sansu {

// Gives a window its designed size where the screen's free area (what task
// bars and panels leave) has room for it with the window's frame, and else
// as much as the area holds; and places it in the middle of that area. A
// window opened on a laptop at 125 % or 150 % then shows whole, laid out in
// the room it has, as when resized by hand. Until the window manager has
// framed the window its frame is not known: a title bar as high as two lines
// of the title's text, and thin borders, are reckoned with.
void FitOnScreen(QWidget* window, QSize designed);

// Shows `content`, laid out, as the whole of `window` in a view that gives
// it the room the window has and scrolls what is left over where that is
// less than its parts need to be read (FittingView): a laptop's screen at
// 150 %, a classroom display at 200 %.
void ShowScrolling(QWidget* window, QWidget* content);

} // namespace sansu

// The paint box's rules: the canvas's colours and the events, once.
#include "platform/paint_box.h"

#include "base/cp1251.h"
#include "platform/native.h"

// Draws nothing when the rectangle is empty or inverted; otherwise it fills [left, right) x [top,
// bottom) with the brush colour.
void TCanvas::FillRect(int left, int top, int right, int bottom) {
  if (right > left && bottom > top) native_.Fill(left, top, right, bottom, brush_);
}

void TCanvas::FrameRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  // Four strips one pixel thick lie along the inside of each edge. For (0, 0, 10, 5) they are rows
  // 0 and 4 and columns 0 and 9; the corners are filled twice in the same colour.
  native_.Fill(left, top, right, top + 1, pen_);
  native_.Fill(left, bottom - 1, right, bottom, pen_);
  native_.Fill(left, top, left + 1, bottom, pen_);
  native_.Fill(right - 1, top, right, bottom, pen_);
}

void TCanvas::TextOut(int x, int y, std::string_view text) { native_.Text(x, y, text, font_); }

int TCanvas::TextWidth(std::string_view text) const { return native_.Measure(text).width; }

int TCanvas::TextHeight(std::string_view text) const { return native_.Measure(text).height; }

TPaintBox::TPaintBox(TForm* owner) : TControl(owner, platform::MakePaintBox(owner)) {
  platform::NativePaintBox& shown = Shown();
  // Each paint gets a new TCanvas, so the brush starts white and the pen and font black every
  // time: colours set in one OnPaint do not carry over to the next.
  shown.paint = [this](platform::NativeCanvas& native) {
    TCanvas canvas(native);
    if (OnPaint) platform::RunHandler([&] { OnPaint(canvas); });
  };
  shown.mouseDown = [this](int x, int y) {
    // The box takes the focus on every click, even without an OnMouseDown, so that keys then reach
    // OnKeyDown and OnKeyPress.
    SetFocus();
    if (OnMouseDown) platform::RunHandler([&] { OnMouseDown(x, y); });
  };
  shown.keyPressed = [this](TKey key) {
    if (OnKeyDown) platform::RunHandler([&] { OnKeyDown(key); });
  };
  shown.typed = [this](char32_t typed) {
    // A character with no Windows-1251 byte gives no value and is not reported; Enter (13) and
    // other control characters are below 0x20.
    const auto byte = cp1251::FromUnicode(typed);
    // Control characters are keys, reported by OnKeyDown.
    if (!byte || *byte < 0x20 || !OnKeyPress) return;
    platform::RunHandler([&] { OnKeyPress(static_cast<char>(*byte)); });
  };
}

// Native() is the object MakePaintBox made in the constructor, so the downcast holds.
platform::NativePaintBox& TPaintBox::Shown() const {
  return static_cast<platform::NativePaintBox&>(Native());
}

void TPaintBox::Invalidate() { Shown().Invalidate(); }

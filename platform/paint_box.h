// A drawn control: the program paints it through a small canvas and answers
// its mouse clicks and keys, the same on every backend.
#pragma once

#include <functional>
#include <string_view>

#include "platform/controls.h"
#include "platform/forms.h"

namespace platform {
class NativeCanvas;
class NativePaintBox;
}  // namespace platform

/// What a paint box draws with, while its OnPaint runs. Places are pixels of
/// the control; a rectangle is [left, right) x [top, bottom).
class TCanvas {
 public:
  explicit TCanvas(platform::NativeCanvas& native) : native_(native) {}

  /// The colour FillRect fills with.
  void SetBrushColor(TColor color) { brush_ = color; }
  /// The colour FrameRect draws with.
  void SetPenColor(TColor color) { pen_ = color; }
  /// The colour of the text.
  void SetFontColor(TColor color) { font_ = color; }

  void FillRect(int left, int top, int right, int bottom);
  /// A line of one pixel just inside the rectangle.
  void FrameRect(int left, int top, int right, int bottom);
  /// Windows-1251 text with its top left corner at (x, y), in the form's font.
  void TextOut(int x, int y, std::string_view text);
  /// The size of the text in the form's font.
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

 private:
  platform::NativeCanvas& native_;
  TColor brush_ = 0x00FFFFFF;
  TColor pen_ = 0;
  TColor font_ = 0;
};

/// The keys OnKeyDown reports, by their Windows virtual-key codes as the
/// VCL's.
enum TKey : int { keyBack = 8, keyReturn = 13, keyLeft = 37, keyUp, keyRight, keyDown };

class TPaintBox : public TControl {
 public:
  explicit TPaintBox(TForm* owner);

  /// Has OnPaint draw the control again, soon.
  void Invalidate();

  /// Draws the whole control (the canvas is there only while it runs).
  std::function<void(TCanvas& canvas)> OnPaint;
  /// A left click at (x, y); the box takes the focus first.
  std::function<void(int x, int y)> OnMouseDown;
  /// A key pressed while the box has the focus: Backspace, Enter or an
  /// arrow (TKey).
  std::function<void(TKey key)> OnKeyDown;
  /// A character typed while the box has the focus, in Windows-1251; one the
  /// code page lacks is not reported.
  std::function<void(char key)> OnKeyPress;

 private:
  platform::NativePaintBox& Shown() const;
};

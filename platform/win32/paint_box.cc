// The paint box on the Windows API: a window of our own that paints
// through GDI.
#include "platform/win32/native.h"

namespace platform {
namespace {

constexpr wchar_t kPaintBoxClass[] = L"TPaintBox";

// Wraps the device context of one WM_PAINT. It selects the form font on construction and puts the
// previous font back on destruction, so it must be destroyed before EndPaint. Every coordinate it
// takes or returns is in 96-DPI layout pixels.
class GdiCanvas : public NativeCanvas {
 public:
  explicit GdiCanvas(HDC dc) : dc_(dc) {
    font_ = ::SelectObject(dc_, FormFont());
    ::SetBkMode(dc_, TRANSPARENT);
  }
  ~GdiCanvas() override { ::SelectObject(dc_, font_); }

  void Fill(int left, int top, int right, int bottom, TColor color) override {
    // Built from scaled corners, so at 192 DPI a fill from 10 to 20 covers screen pixels 20 to 40.
    // A fresh brush is made for each call and deleted after it.
    const RECT box{Scale(left), Scale(top), Scale(right), Scale(bottom)};
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc_, &box, brush);
    ::DeleteObject(brush);
  }
  void Text(int x, int y, std::string_view text, TColor color) override {
    ::SetTextColor(dc_, color);
    const std::wstring wide = Wide(text);
    ::TextOutW(dc_, Scale(x), Scale(y), wide.c_str(), static_cast<int>(wide.size()));
  }
  Extent Measure(std::string_view text) const override {
    const std::wstring wide = Wide(text);
    SIZE size{};
    ::GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    // Measured in the form font that the constructor selected, then unscaled, so the extent is in
    // the same layout pixels that Fill and Text take.
    return {Unscale(size.cx), Unscale(size.cy)};
  }

 private:
  HDC dc_;
  HGDIOBJ font_;
};

struct Win32PaintBox : win32::Windowed<NativePaintBox> {
  explicit Win32PaintBox(HWND handle) : Windowed(handle) {}

  // Passing FALSE leaves the background alone. Together with the WM_ERASEBKGND case, this means
  // the paint handler must cover the whole area itself.
  void Invalidate() override { ::InvalidateRect(Handle(), nullptr, FALSE); }

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Each key is compared directly with the virtual-key code in wParam; any other key is
    // swallowed.
    static constexpr TKey kKeys[] = {keyBack, keyReturn, keyLeft, keyUp, keyRight, keyDown};
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT paintStruct;
        HDC dc = ::BeginPaint(Handle(), &paintStruct);
        {
          // Kept in its own block so the old font is restored before EndPaint releases the
          // context.
          GdiCanvas canvas(dc);
          if (paint) paint(canvas);
        }
        ::EndPaint(Handle(), &paintStruct);
        return 0;
      }
      case WM_ERASEBKGND:
        return TRUE;
      case WM_GETDLGCODE:
        // Asks dialog-style key handling to leave arrow keys and characters to the box, so they
        // arrive as WM_KEYDOWN and WM_CHAR.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_LBUTTONDOWN:
        if (mouseDown)
          mouseDown(Unscale(static_cast<short>(LOWORD(lParam))), Unscale(static_cast<short>(HIWORD(lParam))));
        return 0;
      case WM_KEYDOWN:
        for (const TKey key : kKeys) {
          if (static_cast<int>(wParam) == key && keyPressed) keyPressed(key);
        }
        return 0;
      case WM_CHAR:
        // wParam is handed on unchanged, one code unit per message.
        if (typed) typed(static_cast<char32_t>(wParam));
        return 0;
      default:
        return ::DefWindowProcW(Handle(), message, wParam, lParam);
    }
  }

  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    // GWLP_USERDATA is still null for the messages sent while the window is being created. The
    // dynamic_cast also gives null for a holder of another kind. Both of these cases fall through
    // to DefWindowProcW.
    auto* box = dynamic_cast<Win32PaintBox*>(
        reinterpret_cast<win32::HandleHolder*>(::GetWindowLongPtrW(handle, GWLP_USERDATA)));
    if (box != nullptr) return box->Receive(message, wParam, lParam);
    return ::DefWindowProcW(handle, message, wParam, lParam);
  }
};

}  // namespace

std::unique_ptr<NativePaintBox> MakePaintBox(TForm* owner) {
  // Registering again on each call does nothing. WS_TABSTOP is what makes TakesFocus report true.
  win32::RegisterControlClass(kPaintBoxClass, &Win32PaintBox::Procedure);
  return std::make_unique<Win32PaintBox>(win32::CreateControl(owner, kPaintBoxClass, WS_TABSTOP));
}

}  // namespace platform

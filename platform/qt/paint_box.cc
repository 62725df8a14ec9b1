// The paint box on Qt: a widget that paints through QPainter.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace platform {
namespace {

// Red is the lowest byte, then green, then blue; higher bits are ignored, so 0x00FF8000 gives red
// 0, green 128, blue 255.
QColor ToQColor(TColor color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// Lives only for one paintEvent, holding that call's painter by reference.
class QtCanvas : public NativeCanvas {
 public:
  explicit QtCanvas(QPainter& painter) : painter_(painter) {}

  void Fill(int left, int top, int right, int bottom, TColor color) override {
    // Right and bottom are edges past the area, turned into a width and height.
    painter_.fillRect(left, top, right - left, bottom - top, ToQColor(color));
  }
  void Text(int x, int y, std::string_view text, TColor color) override {
    painter_.setPen(ToQColor(color));
    // y is the text's top; adding the ascent gives the baseline drawText expects.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), ToQString(text));
  }
  Extent Measure(std::string_view text) const override {
    const QFontMetrics metrics = painter_.fontMetrics();
    // The text's advance and the font's full height, in the painter's current font.
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
  }

 private:
  QPainter& painter_;
};

class PaintWidget : public QWidget {
 public:
  PaintWidget(QWidget* parent, NativePaintBox* box) : QWidget(parent), box_(box) {
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    QtCanvas canvas(painter);
    // With no handler set, the widget is left blank.
    if (box_->paint) box_->paint(canvas);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !box_->mouseDown) return;
    // Only left presses reach the handler, and only when one is set.
    box_->mouseDown(event->position().toPoint().x(), event->position().toPoint().y());
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Named keys go to keyPressed; any other key whose text is exactly one code point goes to
    // typed, so presses that give no text are dropped.
    static constexpr std::pair<int, TKey> kKeys[] = {
        {Qt::Key_Backspace, keyBack}, {Qt::Key_Return, keyReturn}, {Qt::Key_Enter, keyReturn},
        {Qt::Key_Left, keyLeft},      {Qt::Key_Up, keyUp},         {Qt::Key_Right, keyRight},
        {Qt::Key_Down, keyDown}};
    for (const auto& [qtKey, key] : kKeys) {
      if (event->key() == qtKey) {
        if (box_->keyPressed) box_->keyPressed(key);
        return;
      }
    }
    const auto codePoints = event->text().toUcs4();
    if (codePoints.size() == 1 && box_->typed) box_->typed(codePoints[0]);
  }

 private:
  NativePaintBox* box_;
};

struct QtPaintBox : qt::Widgeted<NativePaintBox> {
  // The widget holds this box itself, so handlers set on the box later are read at each event.
  explicit QtPaintBox(QWidget* parent) : Widgeted(new PaintWidget(parent, this)) {}

  void Invalidate() override { Widget()->update(); }
};

}  // namespace

std::unique_ptr<NativePaintBox> MakePaintBox(TForm* owner) {
  return std::make_unique<QtPaintBox>(qt::ClientArea(owner));
}

}  // namespace platform

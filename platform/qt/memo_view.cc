/*
 * Draws a read-only, scrollable view over lines the memo owns, with a caret and a selection but no
 * editing. Widths come from widths_, fed a table of per-byte advances that MeasureFont fills from
 * the font, and HitTest, EnsureVisible, UpdateScrollBars and paintEvent all measure through it.
 * Kerning and shaping are off so drawn text matches those sums. The selection is the pair anchor_
 * and cursor_, ordered with std::min and std::max wherever it is read; keys, mouse and menu move
 * it through MoveCursor or SelectAll, and SelectionChanged publishes it. Added only marks the
 * scroll bars stale; UpdateScrollBars clears updatePending_, and EnsureVisible and showEvent run
 * it first while it is pending.
 */
#include "platform/qt/memo_view.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/cp1251.h"
#include "platform/qt/qt_text.h"

namespace platform {

namespace {

constexpr int kMargin = 2;  // left of the text and above the first line

// Space and the bytes tab through carriage return are blanks; every byte of 128 or above counts as
// part of a word.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// lines_ must be set before MeasureFont, which hands the lines to widths_; the I-beam goes on the
// viewport because that is the widget the text covers.
MemoView::MemoView(QWidget* parent, const MemoLines* lines) : QAbstractScrollArea(parent), lines_(lines) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  MeasureFont();
}

// --- Lines -------------------------------------------------------------------

void MemoView::Cleared() {
  widths_.Measure(*lines_, 0);
  anchor_ = cursor_ = Position{};
  // The scroll bars are resized at once, not scheduled; UpdateScrollBars clears updatePending_, so
  // a call queued by an earlier Added then finds nothing to do.
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void MemoView::Added(std::size_t first) {
  // Only the lines from `first` on are measured; scroll bars and repaint wait for ScheduleUpdate,
  // so a run of Added calls costs one update.
  widths_.Measure(*lines_, first);
  ScheduleUpdate();
}

// Adding lines one by one during a search must stay cheap: the scroll bars
// and the screen catch up once, when the event loop runs or the view shows.
void MemoView::ScheduleUpdate() {
  // At most one queued call is outstanding; later calls before it runs return here.
  if (updatePending_) return;
  updatePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Checked again when the queued call runs, because Cleared, resizeEvent, showEvent or
        // EnsureVisible may have updated the scroll bars meanwhile and cleared the flag.
        if (!updatePending_) return;
        UpdateScrollBars();
        viewport()->update();
      },
      Qt::QueuedConnection);
}

// --- Selection -----------------------------------------------------------------

void MemoView::SelectAll() {
  anchor_ = Position{};
  // The caret goes after the last byte of the last line; with no lines both ends stay at the
  // start, so nothing is selected.
  cursor_ = Count() == 0 ? Position{} : Position{Count() - 1, Line(Count() - 1).size()};
  SelectionChanged();
  viewport()->update();
}

void MemoView::Copy() const {
  // With an empty selection the clipboard keeps what it had.
  if (anchor_ != cursor_) QGuiApplication::clipboard()->setText(SelectedText());
}

// As every text view under X11: what is selected can be pasted elsewhere
// with the middle mouse button.
void MemoView::SelectionChanged() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Only a clipboard with a selection mode gets it; elsewhere, and for an empty selection, nothing
  // is set.
  if (anchor_ != cursor_ && clipboard->supportsSelection()) {
    clipboard->setText(SelectedText(), QClipboard::Selection);
  }
}

// Copy is enabled only with a selection and Select All only with lines; the menu is a child of the
// view, so it cannot outlive the captured this.
QMenu* MemoView::CreateContextMenu() {
  // Qt's own texts of a read-only text view, in its translation.
  auto* menu = new QMenu(this);
  QAction* copy =
      menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] { Copy(); });
  // The shortcuts are shown in the menu; keyPressEvent handles the same keys itself.
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(anchor_ != cursor_);
  menu->addSeparator();
  QAction* all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                                 [this] { SelectAll(); });
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(Count() > 0);
  return menu;
}

QString MemoView::SelectedText() const {
  // Position compares line first, then column, so begin is the earlier end whichever way the
  // selection was made.
  const Position begin = std::min(anchor_, cursor_);
  const Position end = std::max(anchor_, cursor_);
  std::string text;
  // Example: from {1,3} to {2,2} over lines "abcdef" and "xyz" gives "def\nxy"; the Count() check
  // stops at the lines present.
  for (std::size_t i = begin.line; i <= end.line && i < Count(); ++i) {
    const std::string_view line = Line(i);
    // Columns past a line's end are clamped to its length, so substr never throws.
    const std::size_t from = i == begin.line ? std::min(begin.column, line.size()) : 0;
    const std::size_t to = i == end.line ? std::min(end.column, line.size()) : line.size();
    if (i != begin.line) text += '\n';
    text.append(line.substr(from, to - from));
  }
  return ToQString(text);
}

// --- Geometry ------------------------------------------------------------------

void MemoView::MeasureFont() {
  // font_ is a copy; without kerning and shaping, each character is drawn at the sum of the
  // advances before it, which is what widths_ computes.
  font_ = font();
  font_.setKerning(false);
  font_.setStyleStrategy(QFont::PreferNoShaping);
  const QFontMetricsF metrics(font_, viewport());
  // Each of the 256 bytes gets the advance of its Unicode character from the code page table, so a
  // line's width is a sum of lookups, never a font call.
  std::array<double, 256> advance{};
  for (int byte = 0; byte < 256; ++byte) {
    advance[byte] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(cp1251::kToUnicode[byte])));
  }
  // Rounded up and held at least 1, since FullLines and HitTest divide by it.
  lineHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
  ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
  widths_.SetAdvances(advance, *lines_);
}

// Only whole lines count: a 100-pixel viewport with 16-pixel lines gives (100 - 2) / 16 = 6, and
// at least 1 so paging always moves.
int MemoView::FullLines() const { return std::max(1, (viewport()->height() - kMargin) / lineHeight_); }

// Scrolling right by 30 puts the first character at x = -28 in the viewport.
qreal MemoView::TextLeft() const { return kMargin - horizontalScrollBar()->value(); }

void MemoView::UpdateScrollBars() {
  updatePending_ = false;
  const int page = FullLines();
  const int lines = static_cast<int>(std::min<std::size_t>(Count(), std::numeric_limits<int>::max()));
  // The top value can go just far enough to show the last line at the bottom: 50 lines with 6 full
  // on screen give a range of 0 to 44.
  verticalScrollBar()->setRange(0, std::max(0, lines - page));
  verticalScrollBar()->setPageStep(page);
  verticalScrollBar()->setSingleStep(1);
  // Room for the caret after the widest line.
  const int width = static_cast<int>(std::ceil(widths_.Widest())) + 2 * kMargin + 1;
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  // One step scrolls by the advance of 'x', at least one pixel.
  horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(widths_.Advance('x'))));
}

MemoView::Position MemoView::HitTest(const QPoint& point) const {
  if (Count() == 0) return {};
  // floor keeps points above the text negative: a drag to y = -20 with 16-pixel lines gives row
  // -2, two lines above the top one, and the clamp keeps the line between 0 and the last.
  const auto row = static_cast<long long>(std::floor(static_cast<double>(point.y() - kMargin) / lineHeight_));
  const long long line =
      std::clamp<long long>(verticalScrollBar()->value() + row, 0, static_cast<long long>(Count()) - 1);
  const std::string_view text = Line(static_cast<std::size_t>(line));
  const qreal x = point.x() - TextLeft();
  qreal left = 0;
  std::size_t column = 0;
  // The column is the byte boundary nearest x: with 8-pixel characters, x = 11 passes the first
  // (11 is not below 4) and stops at the second (11 < 12), giving 1; x past the end gives the
  // line's length.
  for (; column < text.size(); ++column) {
    const qreal advance = widths_.Advance(text[column]);
    if (x < left + advance / 2) break;
    left += advance;
  }
  return {static_cast<std::size_t>(line), column};
}

void MemoView::MoveCursor(Position position, bool extend) {
  cursor_ = position;
  // Without extend the anchor follows and the selection collapses; with it the anchor stays.
  if (!extend) anchor_ = position;
  EnsureVisible(position);
  viewport()->update();
}

void MemoView::EnsureVisible(Position position) {
  // Stale scroll bars are updated first, or a freshly added last line would lie past the old range
  // and setValue would stop short of it.
  if (updatePending_) UpdateScrollBars();
  QScrollBar* vertical = verticalScrollBar();
  const int line = static_cast<int>(std::min<std::size_t>(position.line, std::numeric_limits<int>::max()));
  if (line < vertical->value()) {
    vertical->setValue(line);
  } else if (line >= vertical->value() + FullLines()) {
    vertical->setValue(line - FullLines() + 1);
  }
  QScrollBar* horizontal = horizontalScrollBar();
  // x is measured from the line's start, the same unscrolled units as the scroll value; visible
  // leaves out the margins and the caret's pixel.
  const int x = static_cast<int>(widths_.Width(Line(position.line).substr(0, position.column)));
  const int visible = viewport()->width() - 2 * kMargin - 1;
  if (x < horizontal->value()) {
    horizontal->setValue(x);
  } else if (x > horizontal->value() + visible) {
    horizontal->setValue(x - visible);
  }
}

// --- Events --------------------------------------------------------------------

void MemoView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setFont(font_);
  // The palette group follows the widget's state, so an unfocused or disabled view takes the
  // theme's inactive or disabled colors.
  const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
                                     : hasFocus() ? QPalette::Active
                                                  : QPalette::Inactive;
  const QColor textColor = palette().color(group, QPalette::Text);
  // As in a standard edit box, the selection shows only while the view has the focus.
  const bool showSelection = hasFocus() && anchor_ != cursor_;
  const Position begin = std::min(anchor_, cursor_);
  const Position end = std::max(anchor_, cursor_);
  const qreal left = TextLeft();
  const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
  const int height = viewport()->height();

  int y = kMargin;
  // Only lines from the top scroll value down to the viewport's bottom are converted and drawn.
  for (std::size_t i = first; i < Count() && y < height; ++i, y += lineHeight_) {
    const std::string_view line = Line(i);
    const QString text = ToQString(line);
    // drawText takes a baseline, so the line's top is moved down by the ascent.
    const QPointF baseline(left, y + ascent_);
    painter.setPen(textColor);
    painter.drawText(baseline, text);
    // The selection is painted over the plain text: the highlight first, then the same text
    // clipped to it in the highlighted color, so characters keep their place as their color
    // changes at the edge.
    if (showSelection && i >= begin.line && i <= end.line) {
      const std::size_t from = i == begin.line ? std::min(begin.column, line.size()) : 0;
      const std::size_t to = i == end.line ? std::min(end.column, line.size()) : line.size();
      const qreal x0 = left + widths_.Width(line.substr(0, from));
      const qreal x1 = left + widths_.Width(line.substr(0, to));
      const QRectF area(x0, y, x1 - x0, lineHeight_);
      painter.fillRect(area, palette().brush(group, QPalette::Highlight));
      // save and restore keep the clip and pen from reaching the following lines.
      painter.save();
      painter.setClipRect(area);
      painter.setPen(palette().color(group, QPalette::HighlightedText));
      painter.drawText(baseline, text);
      painter.restore();
    }
  }

  // The caret is a 1-pixel bar before cursor_.column, drawn only with focus; a row off the screen
  // lands outside the viewport and is clipped.
  if (hasFocus()) {
    const long long row = static_cast<long long>(cursor_.line) - static_cast<long long>(first);
    const qreal x = left + widths_.Width(Line(cursor_.line).substr(0, cursor_.column));
    painter.fillRect(QRectF(x, kMargin + row * lineHeight_, 1, lineHeight_), textColor);
  }
}

void MemoView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Page size and ranges depend on the viewport's size, so they are recomputed at once.
  UpdateScrollBars();
}

void MemoView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  // Catches up before the first paint instead of waiting for the queued call.
  if (updatePending_) UpdateScrollBars();
}

void MemoView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // A new font changes every advance, the line height and therefore the scroll ranges.
  if (event->type() == QEvent::FontChange) {
    MeasureFont();
    UpdateScrollBars();
  }
}

void MemoView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // Caret, selection and palette group all depend on the focus, so the view is drawn again.
  viewport()->update();
}

void MemoView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

// Copy and Select All work even with no lines; other keys on an empty view go to the base class,
// since every move below reads a line.
void MemoView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
    return;
  }
  if (Count() == 0) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  // Shift extends the selection; Control only changes Home and End, to the start of the text or
  // the end of the last line.
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  const std::size_t last = Count() - 1;
  const auto page = static_cast<std::size_t>(FullLines());
  Position to = cursor_;
  const auto lineEnd = [this](std::size_t line) { return Line(line).size(); };
  switch (event->key()) {
    case Qt::Key_Left:
      if (to.column > 0) {
        --to.column;
      } else if (to.line > 0) {
        --to.line;
        to.column = lineEnd(to.line);
      }
      break;
    case Qt::Key_Right:
      if (to.column < lineEnd(to.line)) {
        ++to.column;
      } else if (to.line < last) {
        ++to.line;
        to.column = 0;
      }
      break;
    case Qt::Key_Up:
      // Up and Down keep the column number, which is clamped after the switch and not remembered
      // across shorter lines.
      to.line = to.line > 0 ? to.line - 1 : 0;
      break;
    case Qt::Key_Down:
      to.line = std::min(to.line + 1, last);
      break;
    case Qt::Key_PageUp:
      to.line = to.line > page ? to.line - page : 0;
      break;
    case Qt::Key_PageDown:
      to.line = std::min(to.line + page, last);
      break;
    case Qt::Key_Home:
      to = control ? Position{} : Position{to.line, 0};
      break;
    case Qt::Key_End:
      to = control ? Position{last, lineEnd(last)} : Position{to.line, lineEnd(to.line)};
      break;
    default:
      // Other keys go to the base class and leave the caret where it is.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // Example: column 10 moved onto a 3-byte line becomes 3.
  to.column = std::min(to.column, lineEnd(to.line));
  MoveCursor(to, extend);
  // Only extending moves publish the selection; a plain move collapses it.
  if (extend) SelectionChanged();
}

void MemoView::mousePressEvent(QMouseEvent* event) {
  // Shift with the click extends from the current anchor instead of starting anew.
  if (event->button() != Qt::LeftButton) return;
  selecting_ = true;
  MoveCursor(HitTest(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void MemoView::mouseMoveEvent(QMouseEvent* event) {
  // selecting_ ignores drags that did not start with a left press in this view.
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
  MoveCursor(HitTest(event->position().toPoint()), true);
}

void MemoView::mouseReleaseEvent(QMouseEvent* event) {
  // The selection is published once, when the drag ends, not on every move.
  if (event->button() != Qt::LeftButton || !selecting_) return;
  selecting_ = false;
  SelectionChanged();
}

void MemoView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Example: in "ab cd" a hit at column 4 selects "cd" (3 to 5); a hit at column 2, just before
  // the blank, selects "ab"; a hit between two blanks selects nothing.
  if (event->button() != Qt::LeftButton || Count() == 0) return;
  // The word under the pointer: the run of non-blank characters around it.
  const Position at = HitTest(event->position().toPoint());
  const std::string_view line = Line(at.line);
  std::size_t from = at.column;
  std::size_t to = at.column;
  while (from > 0 && !IsBlank(line[from - 1])) --from;
  while (to < line.size() && !IsBlank(line[to])) ++to;
  anchor_ = {at.line, from};
  cursor_ = {at.line, to};
  EnsureVisible(cursor_);
  SelectionChanged();
  viewport()->update();
}

void MemoView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu();
  // The menu deletes itself on closing, so each right click builds a new one with the current
  // enabled states.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// Nothing is moved in pixels; paintEvent reads both scroll values and draws the visible text
// again.
void MemoView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace platform

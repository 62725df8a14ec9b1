// The widget behind TMemo: a read-only view of many lines of Windows-1251
// text, which the memo keeps (MemoLines); widths come from a table of the 256 characters' advances, so adding
// a line costs a copy and a sum, and only the lines in sight are converted and drawn.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <array>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memo_lines.h"

class QMenu;

namespace platform {

class MemoView : public QAbstractScrollArea {
 public:
  /// A place in the text: a line and a byte in it.
  struct Position {
    std::size_t line = 0;
    std::size_t column = 0;
    auto operator<=>(const Position&) const = default;
  };

  /// Shows `lines`, which the memo keeps.
  MemoView(QWidget* parent, const MemoLines* lines);

  /// The lines were cleared.
  void Cleared();
  /// The lines from `first` on are new.
  void Added(std::size_t first);
  std::size_t Count() const { return lines_->Count(); }
  std::string_view Line(std::size_t index) const { return lines_->Line(index); }

  void SelectAll();
  /// The selected text, lines joined by line feeds.
  QString SelectedText() const;
  /// Puts the selected text on the clipboard.
  void Copy() const;

  /// The menu of the right mouse button: "Copy" and "Select All" in Qt's
  /// own words (Russian once its translations are loaded). The caller owns it.
  QMenu* CreateContextMenu();
  Position Cursor() const { return cursor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void MeasureFont();
  int FullLines() const;
  qreal TextLeft() const;
  void UpdateScrollBars();
  void ScheduleUpdate();
  Position HitTest(const QPoint& point) const;
  void MoveCursor(Position position, bool extend);
  void EnsureVisible(Position position);
  void SelectionChanged();

  const MemoLines* lines_;
  LineWidths widths_;

  QFont font_;  // the widget's font without kerning or shaping, so widths add up
  int lineHeight_ = 1;
  int ascent_ = 0;

  Position anchor_;  // where the selection began
  Position cursor_;  // where it ends, and the caret
  bool selecting_ = false;
  bool updatePending_ = false;
};

}  // namespace platform

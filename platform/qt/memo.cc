// The memo on Qt: our own view of the memo's lines (memo_view.h).
#include "platform/qt/memo_view.h"
#include "platform/qt/widgets.h"

namespace platform {
namespace {

// Forwards the memo's notices about its lines to the MemoView, which reads the lines itself;
// Widgeted applies bounds, visibility, enabling and focus to that same view.
struct QtMemo : qt::Widgeted<NativeMemo> {
  explicit QtMemo(MemoView* view) : Widgeted(view), view(view) {}

  void LinesAdded(std::size_t first) override { view->Added(first); }
  void LinesCleared() override { view->Cleared(); }
  void ApplyScrollBars(bool horizontal, bool vertical) override {
    view->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }

  MemoView* view;
};

}  // namespace

std::unique_ptr<NativeMemo> MakeMemo(TForm* owner, const MemoLines* lines) {
  // The view becomes a child of the form's client area, which deletes it; QtMemo keeps only a raw
  // pointer.
  return std::make_unique<QtMemo>(new MemoView(qt::ClientArea(owner), lines));
}

}  // namespace platform

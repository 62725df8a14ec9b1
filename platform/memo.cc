#include "platform/memo.h"

#include <QScrollBar>

#include "platform/memo_view.h"

void TStrings::Clear() { view_->Clear(); }
void TStrings::Add(std::string_view line) { view_->Add(line); }
std::size_t TStrings::Count() const { return view_->Count(); }
std::string TStrings::Strings(std::size_t index) const { return std::string(view_->Line(index)); }

TMemo::TMemo(TForm* owner)
    : TControl(owner, new platform::MemoView(owner->ClientArea())),
      lines_(static_cast<platform::MemoView*>(Widget())) {}

QAbstractScrollArea* TMemo::View() const { return static_cast<QAbstractScrollArea*>(Widget()); }

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
  const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
  View()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  View()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

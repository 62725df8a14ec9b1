#include "platform/memo.h"

#include "platform/qt/memo_view.h"
#include "platform/qt/widgets.h"

namespace {

platform::MemoView* ViewOf(const TMemo* memo) {
  return static_cast<platform::MemoView*>(platform::qt::View(memo));
}

}  // namespace

void TStrings::Clear() { ViewOf(memo_)->Clear(); }
void TStrings::Add(std::string_view line) { ViewOf(memo_)->Add(line); }
std::size_t TStrings::Count() const { return ViewOf(memo_)->Count(); }
std::string TStrings::Strings(std::size_t index) const { return std::string(ViewOf(memo_)->Line(index)); }

TMemo::TMemo(TForm* owner)
    : TControl(owner, std::make_unique<platform::NativeControl>(
                          new platform::MemoView(platform::qt::ClientArea(owner)))),
      lines_(this) {}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
  const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
  QAbstractScrollArea* view = platform::qt::View(this);
  view->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// What the controls do the same way on every backend.
#include "platform/controls.h"

#include <algorithm>

void TButton::Click() {
  if (OnClick) OnClick();
}

void TProgressBar::SetMin(std::int64_t min) {
  min_ = min;
  position_ = std::clamp(position_, min_, std::max(min_, max_));
  ShowRange();
}

void TProgressBar::SetMax(std::int64_t max) {
  max_ = max;
  position_ = std::clamp(position_, min_, std::max(min_, max_));
  ShowRange();
}

#include "platform/controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <optional>

#include "base/cp1251.h"
#include "base/tick_count.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

using namespace platform::qt;

namespace {

/// Keeps out of an edit every character the code page lacks, typed, pasted
/// or dropped (the edit refuses the change), so that its text is exactly the
/// text the program gets; with `upperCase`, makes every letter a capital.
class CodePageValidator : public QValidator {
 public:
  explicit CodePageValidator(QObject* parent) : QValidator(parent) {}

  bool upperCase = false;

  State validate(QString& input, int& /*position*/) const override {
    for (QChar& c : input) {
      const auto byte = c.isSurrogate() ? std::nullopt : cp1251::FromUnicode(c.unicode());
      if (!byte) return Invalid;
      if (upperCase) c = QChar(static_cast<char16_t>(cp1251::kToUnicode[cp1251::UpperByte(*byte)]));
    }
    return Acceptable;
  }
};

/// A line edit that reports each typed character to its TEdit first.
class EditWidget : public QLineEdit {
 public:
  EditWidget(QWidget* parent, TEdit* edit) : QLineEdit(parent), edit_(edit) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = event->text();
    const auto codePoints = typed.toUcs4();
    if (codePoints.size() != 1 || !edit_->OnKeyPress) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    const auto byte = cp1251::FromUnicode(codePoints[0]);
    if (!byte) {  // refused, as the validator refuses it
      event->accept();
      return;
    }
    char key = static_cast<char>(*byte);
    platform::RunHandler([&] { edit_->OnKeyPress(key); });
    if (key == 0) {
      event->accept();
      return;
    }
    const QString passed = platform::ToQString(std::string_view(&key, 1));
    if (passed == typed) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), passed, event->isAutoRepeat(),
                      static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&changed);
    event->setAccepted(changed.isAccepted());
  }

 private:
  TEdit* edit_;
};

Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    case taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

Qt::Alignment VerticalAlignment(TTextLayout layout) {
  switch (layout) {
    case tlCenter:
      return Qt::AlignVCenter;
    case tlBottom:
      return Qt::AlignBottom;
    case tlTop:
      break;
  }
  return Qt::AlignTop;
}

// Moving a bar on screen costs a repaint; a scan reports progress thousands
// of times a second, and no screen shows more than one frame in this time.
constexpr std::int64_t kFrameMs = 15;

/// A progress bar's widget and what it shows of the bar's 64-bit range.
struct NativeProgressBar : platform::NativeControl {
  explicit NativeProgressBar(QProgressBar* bar) : NativeControl(bar), pending(new QTimer(bar)) {}

  int shift = 0;               // the bar's int range holds (value - min) >> shift
  std::int64_t shownAtMs = 0;  // when the bar last moved on screen
  QTimer* pending;             // shows a position held back by the frame limit
};

NativeProgressBar& Shown(const TProgressBar* bar) { return static_cast<NativeProgressBar&>(bar->Native()); }

}  // namespace

// ---------------------------------------------------------------------------

TLabel::TLabel(TForm* owner)
    : TControl(owner, std::make_unique<platform::NativeControl>(new QLabel(ClientArea(owner)))) {
  Label(this)->setTextFormat(Qt::PlainText);
  ApplyAlignment();
}

void TLabel::SetCaption(std::string_view caption) {
  Label(this)->setText(platform::ToQString(caption));
  AdjustSize();
}

std::string TLabel::Caption() const { return platform::FromQString(Label(this)->text()); }

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  ApplyAlignment();
}

void TLabel::SetLayout(TTextLayout layout) {
  layout_ = layout;
  ApplyAlignment();
}

void TLabel::SetWordWrap(bool wordWrap) {
  Label(this)->setWordWrap(wordWrap);
  AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TLabel::ApplyAlignment() {
  Label(this)->setAlignment(HorizontalAlignment(alignment_) | VerticalAlignment(layout_));
}

void TLabel::AdjustSize() {
  if (!autoSize_) return;
  QLabel* label = Label(this);
  if (label->wordWrap()) {
    label->resize(label->width(), label->heightForWidth(label->width()));
  } else {
    label->resize(label->sizeHint());
  }
}

// ---------------------------------------------------------------------------

TButton::TButton(TForm* owner)
    : TControl(owner, std::make_unique<platform::NativeControl>(new QPushButton(ClientArea(owner)))) {
  // Enter clicks the button that has the focus, as Space does.
  Button(this)->setAutoDefault(true);
  QObject::connect(Button(this), &QPushButton::clicked, Button(this),
                   [this] { platform::RunHandler([this] { Click(); }); });
}

void TButton::SetCaption(std::string_view caption) { Button(this)->setText(platform::ToQString(caption)); }

std::string TButton::Caption() const { return platform::FromQString(Button(this)->text()); }

// ---------------------------------------------------------------------------

TEdit::TEdit(TForm* owner)
    : TControl(owner, std::make_unique<platform::NativeControl>(new EditWidget(ClientArea(owner), this))) {
  Edit(this)->setValidator(new CodePageValidator(Edit(this)));
  // Qt keeps 32767 characters by default and drops the rest of a paste unseen.
  Edit(this)->setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::SetText(std::string_view text) { Edit(this)->setText(platform::ToQString(text)); }

std::string TEdit::Text() const { return platform::FromQString(Edit(this)->text()); }

void TEdit::SetCharCase(TEditCharCase charCase) {
  charCase_ = charCase;
  auto* validator = static_cast<CodePageValidator*>(const_cast<QValidator*>(Edit(this)->validator()));
  validator->upperCase = charCase == ecUpperCase;
}

void TEdit::SetMaxLength(int maxLength) { Edit(this)->setMaxLength(maxLength > 0 ? maxLength : 32767); }

void TEdit::SetAlignment(TAlignment alignment) { Edit(this)->setAlignment(HorizontalAlignment(alignment)); }

void TEdit::SetColor(TColor color) {
  if (color == clWindow) {
    Edit(this)->setPalette(QPalette());  // the application's again
    return;
  }
  QPalette palette = Edit(this)->palette();
  palette.setColor(QPalette::Base,
                   QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                          static_cast<int>((color >> 16) & 0xFF)));
  Edit(this)->setPalette(palette);
}

void TEdit::SetTextHint(std::string_view hint) { Edit(this)->setPlaceholderText(platform::ToQString(hint)); }

std::string TEdit::TextHint() const { return platform::FromQString(Edit(this)->placeholderText()); }

// ---------------------------------------------------------------------------

TProgressBar::TProgressBar(TForm* owner)
    : TControl(owner, std::make_unique<NativeProgressBar>(new QProgressBar(ClientArea(owner)))) {
  Bar(this)->setTextVisible(false);
  QTimer* pending = Shown(this).pending;
  pending->setSingleShot(true);
  pending->setInterval(static_cast<int>(kFrameMs));
  QObject::connect(pending, &QTimer::timeout, Bar(this), [this] { ShowPosition(); });
  ShowRange();
}

void TProgressBar::SetPosition(std::int64_t position) {
  position_ = std::clamp(position, min_, std::max(min_, max_));
  if (position_ == min_ || TickCountMs() - Shown(this).shownAtMs >= kFrameMs) {
    ShowPosition();
  } else if (!Shown(this).pending->isActive()) {
    Shown(this).pending->start();
  }
}

void TProgressBar::ShowRange() {
  // An int range holds the span scaled down by a power of two; an empty span
  // gets a range of 1 (0..0 would make Qt show a busy indicator).
  const std::uint64_t span =
      max_ > min_ ? static_cast<std::uint64_t>(max_) - static_cast<std::uint64_t>(min_) : 0;
  int& shift = Shown(this).shift;
  shift = 0;
  while ((span >> shift) > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) ++shift;
  Bar(this)->setRange(0, span == 0 ? 1 : static_cast<int>(span >> shift));
  ShowPosition();
}

void TProgressBar::ShowPosition() {
  NativeProgressBar& shown = Shown(this);
  shown.pending->stop();
  const std::uint64_t offset = static_cast<std::uint64_t>(position_) - static_cast<std::uint64_t>(min_);
  Bar(this)->setValue(max_ > min_ ? static_cast<int>(offset >> shown.shift) : 0);
  shown.shownAtMs = TickCountMs();
}

// The standard controls on Qt: a label, a push button, a line edit and a
// progress bar.
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <QValidator>
#include <limits>

#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace platform {
namespace {

// By TAlignment and TTextLayout.
constexpr Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
// Indexed by the enum's value: kHorizontal by TAlignment (left, right, centre) and kVertical by
// TTextLayout (top, centre, bottom), so those enum orders must stay.
constexpr Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

struct QtLabel : qt::Widgeted<NativeLabel> {
  // Plain text, so a caption containing '<' or '&' shows as written and is not taken as markup.
  explicit QtLabel(QLabel* label) : Widgeted(label), label(label) { label->setTextFormat(Qt::PlainText); }

  void ApplyCaption(std::string_view caption) override { label->setText(ToQString(caption)); }
  void ApplyAlignment(TAlignment alignment, TTextLayout layout) override {
    label->setAlignment(kHorizontal[alignment] | kVertical[layout]);
  }
  void ApplyWordWrap(bool wordWrap) override { label->setWordWrap(wordWrap); }
  // With word wrap the width is the one given and the height is what Qt needs at that width;
  // without it, both come from the label's one-line size hint.
  Extent TextExtent(bool wordWrap, int width) const override {
    if (wordWrap) return {width, label->heightForWidth(width)};
    const QSize size = label->sizeHint();
    return {size.width(), size.height()};
  }

  QLabel* label;
};

struct QtButton : qt::Widgeted<NativeButton> {
  explicit QtButton(QPushButton* button) : Widgeted(button), button(button) {
    // Enter clicks the button that has the focus, as Space does.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
      if (clicked) clicked();
    });
  }

  void ApplyCaption(std::string_view caption) override { button->setText(ToQString(caption)); }

  QPushButton* button;
};

/// Lets into an edit only what the edit's rules admit, typed, pasted or
/// dropped, so that its text is exactly the text the program gets.
class AdmittingValidator : public QValidator {
 public:
  AdmittingValidator(QObject* parent, const NativeEdit* edit) : QValidator(parent), edit_(edit) {}

  // The cursor is counted in code points: for "a😀b" with position 3 (UTF-16 units), left(3) is
  // "a😀", so cursor is 2. The admitted text is Windows-1251, which has only BMP characters, so
  // admitted.cursor is also a valid UTF-16 position.
  State validate(QString& input, int& position) const override {
    const std::u32string text = input.toStdU32String();
    const auto cursor = static_cast<std::size_t>(input.left(position).toStdU32String().size());
    const AdmittedText admitted = edit_->admit(text, cursor);
    const QString shown = ToQString(admitted.text);
    // The input and the cursor are replaced only when the rules changed the text, so an unchanged
    // input keeps Qt's own cursor.
    if (shown != input) {
      input = shown;
      position = static_cast<int>(admitted.cursor);
    }
    // The result is always Acceptable, because the input now holds exactly what the rules admit.
    return Acceptable;
  }

 private:
  const NativeEdit* edit_;
};

/// A line edit whose typed characters go through the edit's rules first.
class EditWidget : public QLineEdit {
 public:
  EditWidget(QWidget* parent, NativeEdit* edit) : QLineEdit(parent), edit_(edit) {}

 protected:
  // Keys whose text is not exactly one code point (arrows, Backspace, shortcuts) go to QLineEdit
  // unchanged.
  void keyPressEvent(QKeyEvent* event) override {
    const auto codePoints = event->text().toUcs4();
    if (codePoints.size() != 1) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    const char key = edit_->typed(codePoints[0]);
    // A character the rules refuse is accepted here, so it neither reaches the text nor passes to
    // the parent widget.
    if (key == 0) {
      event->accept();
      return;
    }
    // The key as the rules leave it (a capital, another letter).
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), ToQString(std::string_view(&key, 1)),
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&changed);
    // The original event takes on whatever QLineEdit did with the substitute.
    event->setAccepted(changed.isAccepted());
  }

 private:
  NativeEdit* edit_;
};

struct QtEdit : qt::Widgeted<NativeEdit> {
  explicit QtEdit(QWidget* parent) : Widgeted(new EditWidget(parent, this)) {
    // The validator is a child of the line edit, so Qt deletes it with the widget; each change
    // goes through `admit`.
    edit()->setValidator(new AdmittingValidator(edit(), this));
  }

  // Widget() is the EditWidget made in the constructor, so the cast holds.
  QLineEdit* edit() const { return static_cast<QLineEdit*>(Widget()); }

  std::string Text() const override { return FromQString(edit()->text()); }
  void ApplyText(std::string_view text) override { edit()->setText(ToQString(text)); }
  void ApplyMaxLength(int maxLength) override {
    // Qt's own default is 32767, which would cut a longer paste unseen.
    edit()->setMaxLength(maxLength > 0 ? maxLength : std::numeric_limits<int>::max());
  }
  // Qt changes the alignment of the same widget, so the hint is not needed here.
  void ApplyAlignment(TAlignment alignment, std::string_view) override {
    edit()->setAlignment(kHorizontal[alignment]);
  }
  void ApplyColor(TColor color) override {
    // clWindow goes back to the default palette and sets no fixed colour.
    if (color == clWindow) {
      edit()->setPalette(QPalette());  // the application's again
      return;
    }
    QPalette palette = edit()->palette();
    // TColor keeps red in its low byte, then green, then blue: 0x0000FF gives QColor(255, 0, 0).
    palette.setColor(QPalette::Base,
                     QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                            static_cast<int>((color >> 16) & 0xFF)));
    edit()->setPalette(palette);
  }
  void ApplyHint(std::string_view hint) override { edit()->setPlaceholderText(ToQString(hint)); }
};

struct QtProgressBar : qt::Widgeted<NativeProgressBar> {
  // The timer is a child of the bar, so it stops and is deleted with the bar.
  explicit QtProgressBar(QProgressBar* bar) : Widgeted(bar), bar(bar), pending(new QTimer(bar)) {
    bar->setTextVisible(false);
    pending->setSingleShot(true);
    QObject::connect(pending, &QTimer::timeout, bar, [this] {
      if (due) due();
    });
  }

  void ApplyRange(int max) override { bar->setRange(0, max); }
  void ApplyValue(int value) override { bar->setValue(value); }
  void CallLater(int ms) override {
    // A pending call is not restarted: CallLater(100) followed 50 ms later by CallLater(500) still
    // fires once, 100 ms after the first.
    if (!pending->isActive()) pending->start(ms);
  }
  void CancelCall() override { pending->stop(); }

  QProgressBar* bar;
  QTimer* pending;
};

}  // namespace

std::unique_ptr<NativeLabel> MakeLabel(TForm* owner) {
  return std::make_unique<QtLabel>(new QLabel(qt::ClientArea(owner)));
}

std::unique_ptr<NativeButton> MakeButton(TForm* owner) {
  return std::make_unique<QtButton>(new QPushButton(qt::ClientArea(owner)));
}

// Only the parent is passed, because QtEdit makes its own EditWidget and hands it itself.
std::unique_ptr<NativeEdit> MakeEdit(TForm* owner) { return std::make_unique<QtEdit>(qt::ClientArea(owner)); }

std::unique_ptr<NativeProgressBar> MakeProgressBar(TForm* owner) {
  return std::make_unique<QtProgressBar>(new QProgressBar(qt::ClientArea(owner)));
}

}  // namespace platform

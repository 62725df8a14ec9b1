// The form layer's own rules, through the window driver on every backend:
// what an entry lets in and how it aligns, a label's size, a bottom-aligned
// control on resize, the choices a user makes, the memo's lines, the menu's
// disabled commands and a drawn control.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "platform/paint_box.h"
#include "platform/sysutils.h"
#include "tests/ui/window_driver.h"

namespace {

namespace drive = window_driver;

// Fixture giving each test a fresh 400 by 300 form; the tests never delete the controls they
// create with `form` as owner, only the form itself in TearDown.
class FormLayerTest : public testing::Test {
 protected:
  void SetUp() override {
    // CreateForm fills `form`, which starts as nullptr, so every later use in a test depends on
    // this call having run first.
    Application->CreateForm(form);
    // The anchor and label numbers below are worked from this 400 by 300 size.
    form->SetBounds(0, 0, 400, 300);
  }
  void TearDown() override { delete form; }

  // Each call adds another entry at (8, 8), 300 wide (the width the alignment ranges assume),
  // first in the tab order, and shows the form again.
  TEdit* ShownEdit() {
    auto* edit = new TEdit(form);
    edit->SetBounds(8, 8, 300, 24);
    edit->SetTabOrder(0);
    form->Show();
    return edit;
  }

  /// Whether `condition` holds within half a second, the events run meanwhile.
  static bool SoonTrue(const std::function<bool()>& condition) {
    // Up to 100 rounds of 5 ms, checking before each sleep and running the pending events after
    // it.
    for (int i = 0; i < 100 && !condition(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      drive::ProcessEvents();
    }
    // Checked once more after the loop, so a condition that turns true in the last round still
    // counts.
    return condition();
  }

  TForm* form = nullptr;
};

TEST_F(FormLayerTest, EditLengthLimitHoldsForTypingPastingAndSettingAndZeroIsNone) {
  TEdit* edit = ShownEdit();
  // A limit of 3 cuts typing, pasting and SetText alike to the first three characters; 0 then
  // lifts it.
  edit->SetMaxLength(3);
  drive::Type(edit, "кошка"_cp1251);
  EXPECT_EQ(edit->Text(), "кош"_cp1251);
  drive::Clear(edit);
  // Paste takes UTF-8, so "собака" is given without the cp1251 suffix and is converted on the way
  // in.
  drive::Paste(edit, "собака");
  EXPECT_EQ(edit->Text(), "соб"_cp1251);
  edit->SetText("мышонок"_cp1251);
  EXPECT_EQ(edit->Text(), "мыш"_cp1251);

  edit->SetMaxLength(0);
  drive::Clear(edit);
  std::string longWord;
  // Each "а" here is two UTF-8 bytes, so 80000 bytes are pasted and 40000 single cp1251 bytes must
  // come out.
  for (int i = 0; i < 40000; ++i) longWord += "а";
  drive::Paste(edit, longWord);
  EXPECT_EQ(edit->Text(), std::string(40000, "а"_cp1251[0]));
}

TEST_F(FormLayerTest, EditReportsEachTypedCharacterInWindows1251AndRefusesOthers) {
  TEdit* edit = ShownEdit();
  std::string keys;
  edit->OnKeyPress = [&](char& key) { keys += key; };
  // 'ą', the emoji and the CJK character are expected to be refused before OnKeyPress, so neither
  // the handler nor the text sees them.
  drive::TypeUtf8(edit, "Жa ą😀中b");
  // Enter reaches OnKeyPress as '\r' but adds nothing to the entry's text.
  drive::Press(edit, drive::Key::Enter);
  EXPECT_EQ(keys, "Жa b\r"_cp1251);
  EXPECT_EQ(edit->Text(), "Жa b"_cp1251);
}

TEST_F(FormLayerTest, EditHandlerCanChangeOrDropTheKey) {
  TEdit* edit = ShownEdit();
  // Setting the key to 0 drops it and assigning another character replaces it, so "1a2" ends as
  // "б2".
  edit->OnKeyPress = [](char& key) {
    if (key == '1') key = 0;
    if (key == 'a') key = "б"_cp1251[0];
  };
  drive::Type(edit, "1a2");
  EXPECT_EQ(edit->Text(), "б2"_cp1251);
}

TEST_F(FormLayerTest, EditKeepsTheCaseTypedOrCapitalisesWhereTheCursorIs) {
  TEdit* normal = ShownEdit();
  drive::Type(normal, "кот"_cp1251);
  EXPECT_EQ(normal->Text(), "кот"_cp1251);

  TEdit* capitals = ShownEdit();
  capitals->SetCharCase(ecUpperCase);
  // Upper case covers Cyrillic, ё and Latin letters; the space, '-' and digit pass unchanged.
  drive::Type(capitals, "кот ёжz-1"_cp1251);
  EXPECT_EQ(capitals->Text(), "КОТ ЁЖZ-1"_cp1251);
  // Inserting at index 1 must capitalise the new letter too and leave the cursor just after it, at
  // 2.
  drive::PlaceCursor(capitals, 1);
  drive::Type(capitals, "и"_cp1251);
  EXPECT_EQ(capitals->Text(), "КИОТ ЁЖZ-1"_cp1251);
  EXPECT_EQ(drive::CursorPosition(capitals), 2);
}

// One paste into "кот" with the cursor after its first letter.
struct PasteCase {
  const char* name;
  const char* pasted;  // UTF-8
  TEditCharCase charCase;
  const char* shown;  // UTF-8
  // One plus the characters that went in: "ар" gives 3, and a paste where nothing fits leaves 1.
  int cursor;         // after the paste
  bool beeps;         // the warning sounds: something did not go in
};

// Lets gtest name a failing case by its `name` instead of dumping its bytes.
void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class EditPasteTest : public FormLayerTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(EditPasteTest, KeepsTheCharactersTheCodePageHasWhereTheCursorIs) {
  const PasteCase& c = GetParam();
  TEdit* edit = ShownEdit();
  edit->SetCharCase(c.charCase);
  edit->SetText("кот"_cp1251);
  drive::PlaceCursor(edit, 1);
  // Read before the paste so only this paste's beeps count; the cases expect exactly one beep
  // however many characters are refused.
  const int beeps = Application->BeepCount();
  drive::Paste(edit, c.pasted);
  EXPECT_EQ(edit->Text(), cp1251::FromUtf8(c.shown));
  EXPECT_EQ(drive::CursorPosition(edit), c.cursor);
  EXPECT_EQ(Application->BeepCount() - beeps, c.beeps ? 1 : 0);
}

// "SomeOutsideInCapitals" keeps only the "а" of "ä😀а", upper-cased to "КАОТ" with the cursor at 2;
// "SignsOfTheCodePage" keeps all three signs, cursor 1 + 3 = 4.
INSTANTIATE_TEST_SUITE_P(
    Pastes, EditPasteTest,
    testing::Values(PasteCase{"Letters", "ар", ecNormal, "карот", 3, false},
                    PasteCase{"LettersInCapitals", "ар", ecUpperCase, "КАРОТ", 3, false},
                    PasteCase{"SomeOutsideTheCodePage", "а😀р中", ecNormal, "карот", 3, true},
                    PasteCase{"SomeOutsideInCapitals", "ä😀а", ecUpperCase, "КАОТ", 2, true},
                    PasteCase{"AllOutsideTheCodePage", "😀中", ecNormal, "кот", 1, true},
                    PasteCase{"SignsOfTheCodePage", "№«»", ecNormal, "к№«»от", 4, false}),
    [](const testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

struct AlignmentCase {
  const char* name;
  TAlignment alignment;
  // The ranges leave slack for frame and font: the middle of 300 is 150, so a narrow centred
  // letter is expected from 125 to 160.
  int from, to;  // where the first character may show, in a 300-pixel entry
};

void PrintTo(const AlignmentCase& c, std::ostream* out) { *out << c.name; }

class EditAlignmentTest : public FormLayerTest, public testing::WithParamInterface<AlignmentCase> {};

// Set on an entry that already shows and holds a text, as a Балда cell is.
TEST_P(EditAlignmentTest, ShowsTheTextAlignedAndKeepsTheEntrysTextFocusAndRules) {
  const AlignmentCase& c = GetParam();
  TEdit* edit = ShownEdit();
  edit->SetMaxLength(2);
  edit->SetCharCase(ecUpperCase);
  edit->SetText("ж"_cp1251);
  // Alignment is changed last, on an entry already shown with text, limit and case set, so the
  // test checks that the change keeps all of them and the focus.
  edit->SetAlignment(c.alignment);
  // Lets the realignment take effect before TextStart is read.
  drive::ProcessEvents();
  EXPECT_GE(drive::TextStart(edit), c.from);
  EXPECT_LE(drive::TextStart(edit), c.to);
  EXPECT_EQ(edit->Text(), "Ж"_cp1251);
  EXPECT_TRUE(drive::Focused(edit));
  drive::PlaceCursor(edit, 1);
  // With the limit of 2 and "Ж" already there, only "у" of "ука" goes in, upper-cased.
  drive::Type(edit, "ука"_cp1251);
  EXPECT_EQ(edit->Text(), "ЖУ"_cp1251);
}

INSTANTIATE_TEST_SUITE_P(Alignments, EditAlignmentTest,
                         testing::Values(AlignmentCase{"Left", taLeftJustify, -5, 10},
                                         AlignmentCase{"Centre", taCenter, 125, 160},
                                         AlignmentCase{"Right", taRightJustify, 270, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// As a Балда cell: one letter, a hint that is never text, a colour shown.
TEST_F(FormLayerTest, EditOfOneLetterWithAHintAndAColour) {
  auto* edit = new TEdit(form);
  edit->SetBounds(8, 200, 32, 32);
  edit->SetMaxLength(1);
  form->Show();
  // Near the corner, away from the letter on either backend.
  const auto shown = [edit] { return drive::ShownColor(edit, 24, 24); };
  // The colour before any SetColor, so the later clWindow can be compared with what the entry
  // first showed.
  const TColor plain = shown();
  // A limit of 1 keeps only the "ж" of "жк".
  drive::Type(edit, "жк"_cp1251);
  EXPECT_EQ(edit->Text(), "ж"_cp1251);
  // The hint is set while text is present; the text stays "ж" and the hint reads back unchanged.
  edit->SetTextHint("Л"_cp1251);
  EXPECT_EQ(edit->TextHint(), "Л"_cp1251);
  EXPECT_EQ(edit->Text(), "ж"_cp1251);
  // Each colour must show at the sample point right after SetColor, with no event processing in
  // between.
  for (const TColor color : {clYellow, clAqua}) {
    edit->SetColor(color);
    EXPECT_EQ(shown(), color);
  }
  edit->SetColor(clWindow);
  EXPECT_EQ(shown(), plain);
}

// A label with AutoSize off keeps its set bounds; the default label grows from 5 by 5 to its text;
// a word-wrapped one keeps its width of 60 and grows in height.
TEST_F(FormLayerTest, LabelAutoSizeFollowsTheText) {
  const std::string longCaption("Очень длинная подпись в несколько строк"_cp1251);
  auto* fixed = new TLabel(form);
  fixed->SetAutoSize(false);
  fixed->SetBounds(10, 10, 60, 13);
  fixed->SetWordWrap(true);
  fixed->SetCaption(longCaption);

  auto* single = new TLabel(form);
  single->SetBounds(10, 200, 5, 5);
  single->SetCaption("Подпись"_cp1251);

  auto* wrapped = new TLabel(form);
  wrapped->SetBounds(10, 40, 60, 13);
  wrapped->SetWordWrap(true);
  wrapped->SetCaption(longCaption);
  form->Show();

  EXPECT_EQ(drive::ShownBounds(fixed), (drive::Bounds{10, 10, 60, 13}));
  const drive::Bounds line = drive::ShownBounds(single);
  // The shown size must equal Width() and Height(), so auto size updates the properties as well as
  // the window.
  EXPECT_EQ(line, (drive::Bounds{10, 200, single->Width(), single->Height()}));
  EXPECT_GT(line.width, 5);
  EXPECT_GT(line.height, 5);
  // Word wrap keeps the width and grows downwards, a line at a time.
  const drive::Bounds lines = drive::ShownBounds(wrapped);
  EXPECT_EQ(lines.width, 60);
  EXPECT_EQ(lines.height, wrapped->Height());
  // More than two single-line heights, so the caption wrapped to at least three lines in 60
  // pixels.
  EXPECT_GT(lines.height, 2 * line.height);
}

TEST_F(FormLayerTest, BottomAlignedControlFollowsResizeOthersStay) {
  auto* button = new TButton(form);
  button->SetBounds(10, 10, 80, 30);
  auto* bar = new TProgressBar(form);
  bar->SetBounds(0, 140, 292, 25);
  // alBottom overrides the set bounds (0, 140, 292): the bar takes the full client width and the
  // bottom 25 pixels.
  bar->SetAlign(alBottom);
  form->Show();
  EXPECT_EQ(drive::ShownBounds(bar), (drive::Bounds{0, form->ClientHeight() - 25, form->ClientWidth(), 25}));
  const int width = form->ClientWidth();

  drive::ResizeBy(form, 50, 30);
  // The client width grows by the same 50 as the outer width, so the frame size stays fixed.
  EXPECT_EQ(form->ClientWidth(), width + 50);
  EXPECT_EQ(drive::ShownBounds(bar), (drive::Bounds{0, form->ClientHeight() - 25, form->ClientWidth(), 25}));
  // The unaligned button must not move or resize.
  EXPECT_EQ(drive::ShownBounds(button), (drive::Bounds{10, 10, 80, 30}));
}

TEST_F(FormLayerTest, CheckBoxRunsOnClickForTheUsersChoiceOnly) {
  auto* box = new TCheckBox(form);
  box->SetBounds(8, 170, 200, 24);
  box->SetCaption("Слова и по диагонали"_cp1251);
  box->SetTabOrder(0);
  int clicks = 0;
  box->OnClick = [&] { ++clicks; };
  form->Show();
  // A change from code runs no OnClick; only the user's Toggle counts, once.
  box->SetChecked(true);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks, 0);
  drive::Toggle(box);
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormLayerTest, ComboBoxShowsTheFirstItemAndRunsOnChangeForTheUsersChoiceOnly) {
  auto* box = new TComboBox(form);
  box->SetBounds(8, 8, 120, 24);
  box->SetTabOrder(0);
  // Items are written in UTF-8 and converted before they are added.
  for (const char* item : {"5 на 5", "6 на 6", "7 на 7"}) box->AddItem(cp1251::FromUtf8(item));
  int changes = 0;
  box->OnChange = [&] { ++changes; };
  form->Show();
  // Showing the box selects the first item without being asked.
  EXPECT_EQ(box->ItemIndex(), 0);
  box->SetItemIndex(1);
  EXPECT_EQ(box->ItemIndex(), 1);
  EXPECT_EQ(changes, 0);
  drive::Choose(box, 2);
  EXPECT_EQ(box->ItemIndex(), 2);
  EXPECT_EQ(changes, 1);
  // Index 3 is past the three items, so the selection is cleared to -1.
  box->SetItemIndex(3);
  EXPECT_EQ(box->ItemIndex(), -1);
}

TEST_F(FormLayerTest, ListBoxRunsOnClickForTheUsersChoiceOnly) {
  auto* list = new TListBox(form);
  list->SetBounds(8, 40, 200, 120);
  for (const char* item : {"ПАРУС", "КОТ"}) list->AddItem(cp1251::FromUtf8(item));
  int clicks = 0;
  list->OnClick = [&] { ++clicks; };
  form->Show();
  list->SetItemIndex(0);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicks, 0);
  drive::Choose(list, 1);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->Item(1), "КОТ"_cp1251);
  // Reading past either end gives an empty string instead of failing.
  EXPECT_EQ(list->Item(2), "");
  EXPECT_EQ(list->Item(-1), "");
  // Clear resets the index to -1 without running OnClick.
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(clicks, 1);
}

// Each control laid out at (10, 20), 100 by 50, in a form of 400 by 300.
struct AnchorCase {
  TAnchors anchors;
  // Left and top edges move by the growth: top-right gives 10 + 40 = 50, left-bottom gives 20 + 30
  // = 50.
  drive::Bounds grown;   // the window 40 wider, 30 higher
  // Taken from the layout, not from the grown size: 10 - 150 = -140 and 20 - 100 = -80.
  drive::Bounds shrunk;  // the window 150 narrower, 100 lower
};

TEST_F(FormLayerTest, AnchoredControlsFollowTheClientAreaFromTheirLayout) {
  // All four anchors stretch: 100 + 40 = 140 by 50 + 30 = 80 when grown, while 100 - 150 and 50 -
  // 100 fall below zero and stay at 0.
  const AnchorCase cases[] = {
      {akLeft | akTop, {10, 20, 100, 50}, {10, 20, 100, 50}},
      {akTop | akRight, {50, 20, 100, 50}, {-140, 20, 100, 50}},
      {akLeft | akBottom, {10, 50, 100, 50}, {10, -80, 100, 50}},
      // Stretched, never to less than nothing.
      {akLeft | akTop | akRight | akBottom, {10, 20, 140, 80}, {10, 20, 0, 0}},
  };
  std::vector<TButton*> buttons;
  for (const AnchorCase& c : cases) {
    buttons.push_back(new TButton(form));
    buttons.back()->SetBounds(10, 20, 100, 50);
    buttons.back()->SetAnchors(c.anchors);
  }
  form->Show();
  // Events run before the first resize so the anchors measure their distances from the layout as
  // shown.
  drive::ProcessEvents();
  drive::ResizeBy(form, 40, 30);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    EXPECT_EQ(drive::ShownBounds(buttons[i]), cases[i].grown) << "anchors " << cases[i].anchors;
  // -190 and -130 from the grown size are 150 narrower and 100 lower than the start.
  drive::ResizeBy(form, -190, -130);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    EXPECT_EQ(drive::ShownBounds(buttons[i]), cases[i].shrunk) << "anchors " << cases[i].anchors;
  // Placed and anchored while the window has another size: the distances
  // it then has are kept.
  auto* late = new TButton(form);
  // The window is now 250 by 200, and the button's distance to the right edge is taken from that
  // size.
  late->SetBounds(10, 20, 100, 50);
  late->SetAnchors(akTop | akRight);
  // Re-laying out the stretched button at 30 by 40 in the small window: growing by 150 and 100
  // gives 180 by 140.
  buttons[3]->SetBounds(10, 20, 30, 40);
  EXPECT_EQ(drive::ShownBounds(late), (drive::Bounds{10, 20, 100, 50}));
  drive::ResizeBy(form, 150, 100);
  // Anchored top-right, the button follows the 150 of growth from 10 to 160.
  EXPECT_EQ(drive::ShownBounds(late), (drive::Bounds{160, 20, 100, 50}));
  EXPECT_EQ(drive::ShownBounds(buttons[3]), (drive::Bounds{10, 20, 180, 140}));
}

TEST_F(FormLayerTest, MemoShowsItsLinesAndALinePastTheEndIsEmpty) {
  auto* memo = new TMemo(form);
  memo->SetBounds(8, 8, 200, 200);
  form->Show();
  EXPECT_EQ(memo->Lines->Count(), 0u);
  memo->Lines->Add("КОТ"_cp1251);
  memo->Lines->Add("");  // an empty line is a line
  // Both "\r\n" and a bare "\n" break lines, so three Adds give five lines.
  memo->Lines->Add("a\r\nb\nc");
  drive::ProcessEvents();
  EXPECT_EQ(drive::ListLines(memo), (std::vector<std::string>{std::string("КОТ"_cp1251), "", "a", "b", "c"}));
  EXPECT_EQ(memo->Lines->Count(), 5u);
  EXPECT_EQ(memo->Lines->Strings(1), "");
  EXPECT_EQ(memo->Lines->Strings(4), "c");
  // Index 5 is one past the last line and reads as empty.
  EXPECT_EQ(memo->Lines->Strings(5), "");
  memo->Lines->Clear();
  drive::ProcessEvents();
  EXPECT_TRUE(drive::ListLines(memo).empty());
  EXPECT_EQ(memo->Lines->Count(), 0u);
  // After Clear even index 0 is past the end and reads as empty.
  EXPECT_EQ(memo->Lines->Strings(0), "");
}

// Chosen through the menu, a command lower down in the second menu is
// reached past a greyed one; a greyed command runs nothing, nor another.
TEST_F(FormLayerTest, DisabledMenuCommandDoesNothing) {
  auto* bar = new TMainMenu(form);
  auto* file = new TMenuItem(bar, "Файл"_cp1251);
  auto* open = new TMenuItem(file, "Открыть"_cp1251);
  auto* exit = new TMenuItem(file, "Выход"_cp1251);
  auto* game = new TMenuItem(bar, "Игра"_cp1251);
  auto* fresh = new TMenuItem(game, "Новая"_cp1251);
  auto* hint = new TMenuItem(game, "Подсказка"_cp1251);
  std::string chosen;
  // The structured binding `mark` cannot be captured as it stands, so the init-capture copies it;
  // `chosen` is shared by reference and collects one mark per run.
  for (auto [command, mark] : {std::pair{open, 'o'}, {exit, 'x'}, {fresh, 'n'}, {hint, 'h'}})
    command->OnClick = [&chosen, mark = mark] { chosen += mark; };
  form->SetMenu(bar);
  form->Show();
  drive::Choose(exit);
  drive::Choose(hint);
  // Each enabled command, reached through its menu, runs its own handler once.
  EXPECT_EQ(chosen, "xh");
  exit->SetEnabled(false);
  fresh->SetEnabled(false);
  drive::Choose(exit);
  drive::Choose(fresh);
  // Neither greyed command ran, nor did any command near them.
  EXPECT_EQ(chosen, "xh");
  // A greyed command stays listed under its own caption.
  EXPECT_EQ(drive::MenuTexts(file),
            (std::vector<std::string>{std::string("Открыть"_cp1251), std::string("Выход"_cp1251)}));
  // "Подсказка" is reached past the greyed "Новая", and "Открыть" in the same menu as the greyed
  // "Выход".
  drive::Choose(hint);
  drive::Choose(open);
  EXPECT_EQ(chosen, "xhho");
  exit->SetEnabled(true);
  // Enabling again restores the handler.
  drive::Choose(exit);
  EXPECT_EQ(chosen, "xhhox");
}

TEST_F(FormLayerTest, ExceptionFromAHandlerIsShownAndTheApplicationGoesOn) {
  auto* button = new TButton(form);
  button->SetBounds(10, 10, 80, 30);
  form->Show();
  button->OnClick = [] { throw Exception(std::string("Сбой чтения"_cp1251)); };
  {
    // One Ok queued for the one dialog expected; Seen records the text and title of each dialog
    // shown.
    drive::DialogAnswers answers({TMsgResult::Ok});
    drive::Click(button);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].text, "Сбой чтения"_cp1251);
    // The handler's cp1251 message is shown unchanged, under the title "Ошибка".
    EXPECT_EQ(answers.Seen()[0].title, "Ошибка"_cp1251);
  }
  // A library's exception speaks ASCII.
  button->OnClick = [] { throw std::runtime_error("disk full"); };
  {
    drive::DialogAnswers answers({TMsgResult::Ok});
    drive::Click(button);
    ASSERT_EQ(answers.Seen().size(), 1u);
    // A std::exception's what() is shown as it is.
    EXPECT_EQ(answers.Seen()[0].text, "disk full");
  }
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  // After two failing clicks the button still runs its handler.
  drive::Click(button);
  EXPECT_EQ(clicks, 1);
  // A click from code is the caller's: its exception reaches the caller.
  button->OnClick = [] { throw Exception("x"); };
  // No answers queued: a click from code must show no dialog and throw to the caller.
  drive::DialogAnswers none({});
  EXPECT_THROW(button->Click(), Exception);
  EXPECT_TRUE(none.Seen().empty());
}

// The client area is the size laid out less the design's frame (8 by 27,
// and 19 more for a menu bar), as a control aligned to its bottom shows.
TEST_F(FormLayerTest, ClientAreaIsTheOuterSizeLessTheDesignFrame) {
  // A second form with a menu, deleted by hand at the end because the fixture only deletes `form`.
  TForm* withMenu = nullptr;
  Application->CreateForm(withMenu);
  auto* menu = new TMainMenu(withMenu);
  new TMenuItem(menu, "Файл"_cp1251);
  withMenu->SetMenu(menu);
  // Without a menu 200 - 8 - 19 = 173, and 19 less with one, 154; the width is 300 - 8 = 292 in
  // both.
  for (const auto& [shown, height] : {std::pair{form, 200 - 8 - 19}, {withMenu, 200 - 8 - 19 - 19}}) {
    shown->SetBounds(100, 50, 300, 200);
    auto* bar = new TProgressBar(shown);
    bar->SetBounds(0, 140, 292, 25);
    bar->SetAlign(alBottom);
    shown->Show();
    EXPECT_EQ(shown->ClientWidth(), 300 - 8);
    EXPECT_EQ(shown->ClientHeight(), height);
    // The bar sits at the bottom of that client area, e.g. 173 - 25 = 148 from the top.
    EXPECT_EQ(drive::ShownBounds(bar), (drive::Bounds{0, height - 25, 300 - 8, 25}));
  }
  delete withMenu;
}

TEST_F(FormLayerTest, CloseRunsOnCloseHidesAndEndsTheApplicationForTheMainForm) {
  int closes = 0;
  form->OnClose = [&] { ++closes; };
  form->Show();
  // Asserted first because the application only ends when the closed form is the main form.
  ASSERT_EQ(Application->MainForm(), form);
  form->Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormLayerTest, TitleBarCloseIsIgnoredWhileDisabled) {
  int closes = 0;
  form->OnClose = [&] { ++closes; };
  form->Show();
  form->SetEnabled(false);
  // A disabled form must neither run OnClose nor hide.
  drive::CloseByTitleBar(form);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(form->Visible());
  form->SetEnabled(true);
  drive::CloseByTitleBar(form);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(form->Visible());
}

struct BarCase {
  const char* name;
  // 64-bit so ranges past int, such as 5 GB and 1 TB, can be set.
  std::int64_t max;
  std::int64_t position;
  // Compared against the shown position over the shown maximum, within one unit.
  double shownFraction;  // how full the bar looks
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

class ProgressBarTest : public FormLayerTest, public testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarTest, RunsFromEmptyToFullOverAnyRange) {
  const BarCase& c = GetParam();
  auto* bar = new TProgressBar(form);
  bar->SetBounds(0, 0, 200, 20);
  form->Show();
  // Max first, so the position is checked against the new maximum and not cut by an earlier,
  // smaller one.
  bar->SetMax(c.max);
  bar->SetMin(0);
  bar->SetPosition(c.position);
  // A move within a frame of the last shows when the frame is over.
  const auto shown = [&] {
    // The shown maximum need not equal Max, so the position is checked as a fraction of it: 2.5e9
    // of 5e9 must show within one unit of half.
    return std::abs(static_cast<double>(drive::ShownPosition(bar)) -
                    static_cast<double>(drive::ShownMaximum(bar)) * c.shownFraction) <= 1.0;
  };
  // The shown position is waited for, not read at once.
  EXPECT_TRUE(SoonTrue(shown)) << drive::ShownPosition(bar) << " of " << drive::ShownMaximum(bar);
  // Never an empty range, which some systems show as a busy indicator.
  EXPECT_GT(drive::ShownMaximum(bar), 0);
  // Max keeps the full value even where the shown range is different.
  EXPECT_EQ(bar->Max(), c.max);
}

// "EmptyFilePastEnd" has its 1000 cut to a max of 0, so it must look empty like "EmptyFile".
INSTANTIATE_TEST_SUITE_P(Ranges, ProgressBarTest,
                         testing::Values(BarCase{"Percent", 100, 50, 0.5},
                                         BarCase{"FileOf2GiB", INT_MAX, INT_MAX, 1.0},
                                         BarCase{"FileOf5GBFull", 5'000'000'000, 5'000'000'000, 1.0},
                                         BarCase{"FileOf5GBHalf", 5'000'000'000, 2'500'000'000, 0.5},
                                         BarCase{"FileOf1TBStart", 1'000'000'000'000, 0, 0.0},
                                         BarCase{"FileOf1TBFull", 1'000'000'000'000, 1'000'000'000'000, 1.0},
                                         BarCase{"EmptyFile", 0, 0, 0.0},
                                         BarCase{"EmptyFilePastEnd", 0, 1000, 0.0}),
                         [](const testing::TestParamInfo<BarCase>& info) { return info.param.name; });

TEST_F(FormLayerTest, ProgressShownCatchesUpWithRapidMovesAndTheStartAtOnce) {
  auto* bar = new TProgressBar(form);
  bar->SetBounds(0, 0, 200, 20);
  bar->SetMax(1000);
  form->Show();
  // 999 moves in a burst, with no events run between them.
  for (int i = 1; i < 1000; ++i) bar->SetPosition(i);
  EXPECT_EQ(bar->Position(), 999);
  // Integer arithmetic: a shown maximum of 100 makes the target 100 * 999 / 1000 = 99.
  const auto atLast = [bar] { return drive::ShownPosition(bar) == drive::ShownMaximum(bar) * 999 / 1000; };
  EXPECT_TRUE(SoonTrue(atLast)) << drive::ShownPosition(bar) << " of " << drive::ShownMaximum(bar);
  bar->SetPosition(0);
  // Read with no waiting and no event processing, so a move back to the start must show at once.
  EXPECT_EQ(drive::ShownPosition(bar), 0);
}

TEST_F(FormLayerTest, ProgressPositionStaysWithinTheRange) {
  auto* bar = new TProgressBar(form);
  bar->SetMax(1000);
  bar->SetPosition(5000);
  // The position is held in [0, Max]: 5000 becomes 1000 and -5 becomes 0.
  EXPECT_EQ(bar->Position(), 1000);
  bar->SetPosition(-5);
  EXPECT_EQ(bar->Position(), 0);
  bar->SetPosition(800);
  bar->SetMax(500);
  // Lowering Max below the position pulls the position down, 800 to 500.
  EXPECT_EQ(bar->Position(), 500);
}

TEST_F(FormLayerTest, PaintBoxDrawsAndAnswersTheMouseAndTheKeys) {
  // Red is in the low byte, as both kRed and the red test on drawn pixels below take it.
  constexpr TColor kWhite = 0x00FFFFFF, kBlack = 0, kRed = 0x000000FF;
  auto* box = new TPaintBox(form);
  box->SetBounds(10, 10, 140, 60);
  box->SetTabOrder(0);
  int cell = 0;  // the left of the yellow cell
  std::vector<TKey> keys;
  std::string typed;
  // Paints a white ground, a black frame, a yellow 20 by 20 cell at `cell` and a red letter at
  // (100, 20).
  box->OnPaint = [&](TCanvas& canvas) {
    canvas.SetBrushColor(kWhite);
    canvas.FillRect(0, 0, 140, 60);
    canvas.SetPenColor(kBlack);
    canvas.FrameRect(0, 0, 140, 60);
    canvas.SetBrushColor(clYellow);
    canvas.FillRect(cell, 20, cell + 20, 40);
    canvas.SetFontColor(kRed);
    canvas.TextOut(100, 20, "Ж"_cp1251);
    // Measured inside the paint handler, where the canvas is in use.
    EXPECT_GT(canvas.TextWidth("ЖЖ"_cp1251), canvas.TextWidth("Ж"_cp1251));
  };
  box->OnMouseDown = [&](int x, int /*y*/) {
    // Integer division snaps to the 20-pixel column: x = 45 gives 45 / 20 * 20 = 40, a cell from
    // 40 to 60.
    cell = x / 20 * 20;
    box->Invalidate();
  };
  box->OnKeyDown = [&](TKey key) {
    keys.push_back(key);
    if (key == keyRight) cell += 20;
    box->Invalidate();
  };
  box->OnKeyPress = [&](char key) { typed += key; };
  form->Show();
  drive::ProcessEvents();
  // At the start the cell spans 0 to 20 across and 20 to 40 down, so (5, 30) is inside it; the
  // next three points lie on the frame.
  EXPECT_EQ(drive::ShownColor(box, 5, 30), clYellow);
  EXPECT_EQ(drive::ShownColor(box, 0, 5), kBlack);
  EXPECT_EQ(drive::ShownColor(box, 139, 5), kBlack);
  EXPECT_EQ(drive::ShownColor(box, 30, 59), kBlack);
  EXPECT_EQ(drive::ShownColor(box, 30, 30), kWhite);
  bool textDrawn = false;
  // A 15 by 15 area from the letter's origin is searched for one strongly red pixel, since which
  // pixels the glyph covers depends on the font.
  for (int x = 100; x < 115; ++x) {
    for (int y = 20; y < 35; ++y) {
      const TColor color = drive::ShownColor(box, x, y);
      textDrawn = textDrawn || ((color & 0xFF) > 0xC0 && (color >> 8 & 0xFF) < 0x60 && (color >> 16) < 0x60);
    }
  }
  EXPECT_TRUE(textDrawn);

  // The click also gives the box focus, so the keys below go to it.
  drive::ClickAt(box, 45, 25);
  EXPECT_TRUE(drive::Focused(box));
  drive::ProcessEvents();
  EXPECT_EQ(drive::ShownColor(box, 45, 30), clYellow);
  EXPECT_EQ(drive::ShownColor(box, 5, 30), kWhite);
  // Right moves the cell from 40 to 60; Enter reaches OnKeyDown as keyReturn but moves nothing.
  drive::Press(box, drive::Key::Right);
  drive::Press(box, drive::Key::Enter);
  drive::ProcessEvents();
  EXPECT_EQ(drive::ShownColor(box, 65, 30), clYellow);
  drive::Type(box, "жz1"_cp1251);
  // Typing the characters adds nothing to OnKeyDown, and Enter adds nothing to `typed`: each
  // handler sees only its own kind of key.
  EXPECT_EQ(keys, (std::vector<TKey>{keyRight, keyReturn}));
  EXPECT_EQ(typed, "жz1"_cp1251);
}

}  // namespace

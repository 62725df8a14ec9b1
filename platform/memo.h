// The memo: a multi-line text box holding a list of lines.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms.h"
#include "platform/memo_lines.h"

class TMemo;

/// The lines of a memo.
class TStrings {
 public:
  void Clear();
  /// Appends a line at the end (a line feed inside starts another).
  void Add(std::string_view line);
  std::size_t Count() const;
  /// The line; an empty one past the end.
  std::string Strings(std::size_t index) const;

 private:
  friend class TMemo;
  explicit TStrings(TMemo* memo) : memo_(memo) {}

  TMemo* memo_;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

/// A read-only memo: the user can scroll, select and copy, not edit. Lines
/// are added in constant time and only the lines in sight are drawn, so it
/// takes a million lines without delay.
class TMemo : public TControl {
 public:
  explicit TMemo(TForm* owner);

  /// ssBoth: both scroll bars always shown (greyed while there is nothing to
  /// scroll); lines are never wrapped.
  void SetScrollBars(TScrollStyle scrollBars);

 private:
  friend class TStrings;
  /// The lines are there before the native side that shows them.
  TMemo(TForm* owner, std::unique_ptr<platform::MemoLines> lines);

  std::unique_ptr<platform::MemoLines> lines_;
  TStrings strings_;

 public:
  TStrings* const Lines = &strings_;
};

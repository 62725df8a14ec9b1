/*
 * Builds the messages shown to the player as Windows-1251 strings, joining literal pieces with
 * words, numbers and quoted letters or file names. CountForm picks the noun form that follows a
 * number in Russian; each message passes the three forms that fit what stands before its number.
 * FileProblemText chooses among three wordings by which fields of the problem are set.
 */
#include "slova/texts.h"

#include "base/cp1251.h"
#include "base/cp1251_literal.h"

namespace slova {

namespace {

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted += "«"_cp1251;
  quoted += text;
  quoted += "»"_cp1251;
  return quoted;
}

/// A file's name as the program shows it, quoted.
std::string QuotedPath(const std::filesystem::path& path) {
  // The path's UTF-8 bytes are converted to Windows-1251 so a file name shows in the same encoding
  // as the rest of the message.
  const std::u8string utf8 = path.u8string();
  return Quoted(cp1251::FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size())));
}

std::string Letter(unsigned char letter) { return Quoted(std::string(1, static_cast<char>(letter))); }

/// `parts` one after another.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  // The views are read only here, so temporaries passed in, such as a Letter(...) result, live
  // long enough: they last until the end of the caller's full expression.
  for (const auto part : parts) text += part;
  return text;
}

}  // namespace

std::string_view CountForm(long long count, std::string_view one, std::string_view few,
                           std::string_view many) {
  // The last two digits are checked for 11 to 14 before the last digit, so 11 and 112 take many
  // while 1 and 101 take one; 23 gives tens 23, units 3, and so few.
  const long long tens = count % 100, units = count % 10;
  if (tens >= 11 && tens <= 14) return many;
  if (units == 1) return one;
  if (units >= 2 && units <= 4) return few;
  return many;
}

std::string VerdictText(const Verdict& verdict, std::string_view longWord, const Rules& rules) {
  using Kind = Verdict::Kind;
  switch (verdict.kind) {
    case Kind::kTaken:
      return Joined({"Есть: "_cp1251, verdict.word});
    case Kind::kEmpty:
      return Joined({"Введите слово"_cp1251});
    case Kind::kGivenUp:
      return Joined({"Игра окончена: вы сдались"_cp1251});
    case Kind::kTooShort:
      // "не меньше N букв": the genitive plural for every N from 2 to 5
      return Joined({"Слишком короткое слово: нужно не меньше "_cp1251, std::to_string(rules.minLength),
                     " букв"_cp1251});
    case Kind::kTheWordItself:
      return Joined({"Само слово "_cp1251, longWord, " не считается"_cp1251});
    case Kind::kAlreadyFound:
      return Joined({"Слово "_cp1251, verdict.word, " уже найдено"_cp1251});
    case Kind::kLetterMissing:
      return Joined({"В слове "_cp1251, longWord, " нет буквы "_cp1251, Letter(verdict.letter)});
    // The available count picks the form: 2 gives "раза", while 1 and 5 both give "раз", since the
    // one and many forms are the same word here.
    case Kind::kTooFewOfLetter:
      return Joined({"Буква "_cp1251, Letter(verdict.letter), " есть в слове "_cp1251, longWord,
                     " только "_cp1251, std::to_string(verdict.available), " "_cp1251,
                     CountForm(verdict.available, "раз"_cp1251, "раза"_cp1251, "раз"_cp1251)});
    case Kind::kNotInDictionary:
      return Joined({"Слова "_cp1251, verdict.word, " нет в словаре"_cp1251});
  }
  // Reached only for a value outside the Kind enum, since every listed kind returns from its case.
  return "";
}

std::string HintText(const Hint& hint) {
  // "из N букв": the genitive plural for every length from 2 to 20
  return Joined(
      {"Слово на "_cp1251, Letter(hint.first), " из "_cp1251, std::to_string(hint.length), " "_cp1251,
       CountForm(static_cast<long long>(hint.length), "буквы"_cp1251, "букв"_cp1251, "букв"_cp1251)});
}

std::string GroupText(const LengthGroup& group) {
  const auto length = static_cast<long long>(group.length);
  // The noun follows the length: 1 буква, 3 буквы, 5 букв; the found and total counts take no
  // noun.
  return Joined({std::to_string(length), " "_cp1251,
                 CountForm(length, "буква"_cp1251, "буквы"_cp1251, "букв"_cp1251), ": найдено "_cp1251,
                 std::to_string(group.found.size()), " из "_cp1251, std::to_string(group.total())});
}

std::string TotalText(std::size_t found, std::size_t total) {
  // "из N" takes the genitive: из 21 слова, из 25 слов.
  return Joined({"Найдено "_cp1251, std::to_string(found), " из "_cp1251, std::to_string(total), " "_cp1251,
                 CountForm(static_cast<long long>(total), "слова"_cp1251, "слов"_cp1251, "слов"_cp1251)});
}

std::string FileProblemText(const FileProblem& problem, std::string_view reason) {
  const std::string file = QuotedPath(problem.file);
  // No damage text means the file could not be read or moved at all, and reason is the system's
  // message.
  if (problem.damage.empty())
    return Joined({"Файл сохранённой игры "_cp1251, file, " не читается: "_cp1251, reason});
  const std::string damaged =
      Joined({"Файл сохранённой игры "_cp1251, file, " повреждён: "_cp1251, problem.damage});
  // A damaged file that was moved aside is named at its new place; otherwise the message says why
  // it stayed and that nothing will be saved over it.
  if (!problem.keptAs.empty())
    return Joined({damaged, ". Он отложен как "_cp1251, QuotedPath(problem.keptAs), "."});
  return Joined(
      {damaged, ". Отложить его не удалось ("_cp1251, reason, "); в него ничего не будет записано."_cp1251});
}

}  // namespace slova

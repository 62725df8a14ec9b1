#include "search/scan/stretch_scan.h"

#include <algorithm>
#include <optional>
#include <string>

#include "search/text_encoding.h"

namespace scan {
namespace {

// Whether a mapped file shrank under the bytes just scanned, which may then
// have been seen as zeros past its new end, or half zeroed: by a fault there
// (the window is cut), by the file's size now, or by a found word (from
// `foundFrom` on) holding a zero byte, which no composable word holds. The
// words found past the new end, and the damaged ones, are dropped.
bool Shrank(const MappedWindow& window, StretchResult& out, std::size_t foundFrom) {
  bool shrank = window.cut();
  if (const std::optional<std::uint64_t> end = window.ShrunkEnd()) {
    out.DropFoundPast(foundFrom, *end);
    shrank = true;
  }
  return out.DropDamagedFound(foundFrom) || shrank;
}

}  // namespace

void ScanStretch(ScanInput& input, const Stretch& stretch, StretchScanner& reader, MappedWindow* window,
                 EncodingChoice& encoding, AtFirstNonAscii atFirstNonAscii, StretchResult& out,
                 const std::function<void()>& afterRead) {
  std::error_code error;
  // Whether the stretch begins inside a word, and where that word began.
  std::string before(static_cast<std::size_t>(
                         std::min<std::uint64_t>(reader.lookBehind(), stretch.begin - stretch.dataStart)),
                     '\0');
  if (input.Read(stretch.begin - before.size(), before.data(), before.size(), error) < before.size()) {
    // The data ends (or fails) before the stretch; the stretch before says so.
    out.SetEnd(error);
    return;
  }
  reader.Start(stretch.begin, before);

  for (std::uint64_t offset = stretch.begin; offset < stretch.end;) {
    // Mapped bytes are scanned where they lie; the others are read into the
    // reader's buffer: a short read there is the data's end or a failure.
    std::string_view bytes;
    std::size_t want = 0;
    if (window != nullptr && reader.allScanned()) {
      want = static_cast<std::size_t>(std::min<std::uint64_t>(reader.inPlaceSize(), stretch.end - offset));
      bytes = window->View(offset, want);
    }
    const bool mapped = !bytes.empty();
    if (!mapped) {
      want = static_cast<std::size_t>(std::min<std::uint64_t>(reader.spaceSize(), stretch.end - offset));
      bytes = {reader.space(), input.Read(offset, reader.space(), want, error)};
    }
    if (!encoding.known()) {
      if (const std::size_t ascii = FirstNonAscii(bytes); ascii < bytes.size()) {
        if (atFirstNonAscii == AtFirstNonAscii::kStop) {
          out.SetStoppedForEncoding();
          return;
        }
        using ReadEnd = EncodingChoice::ReadEnd;
        encoding.Decide(input, offset + ascii, bytes.substr(ascii),
                        mapped || bytes.size() == want ? ReadEnd::kMore
                        : error                        ? ReadEnd::kFailure
                                                       : ReadEnd::kDataEnds);
        reader.Rebind(encoding.scanner());
      }
    }
    const std::size_t foundBefore = out.found().size();
    if (mapped) {
      reader.ScanInPlace(bytes, out);
    } else {
      reader.Commit(bytes.size(), out);
    }
    offset += bytes.size();
    bool ended = !mapped && bytes.size() < want;
    if (window != nullptr && !error && Shrank(*window, out, foundBefore)) {
      error = FileShrankError();
      ended = true;
    }
    if (ended) {
      const std::size_t foundBeforeEnd = out.found().size();
      reader.Finish(error, out);
      if (window != nullptr && !error && Shrank(*window, out, foundBeforeEnd)) out.SetEnd(FileShrankError());
    }
    if (afterRead) afterRead();
    if (ended) return;
  }
}

}  // namespace scan

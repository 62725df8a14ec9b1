#include "search/scan/stretch_scan.h"

#include <algorithm>
#include <string>

#include "search/text_encoding.h"

namespace scan {

void ScanStretch(ScanInput& input, const Stretch& stretch, StretchScanner& reader, EncodingChoice& encoding,
                 AtFirstNonAscii atFirstNonAscii, StretchResult& out,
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
    const auto want =
        static_cast<std::size_t>(std::min<std::uint64_t>(reader.spaceSize(), stretch.end - offset));
    const std::size_t got = input.Read(offset, reader.space(), want, error);
    if (!encoding.known()) {
      const std::string_view read(reader.space(), got);
      if (const std::size_t ascii = FirstNonAscii(read); ascii < got) {
        if (atFirstNonAscii == AtFirstNonAscii::kStop) {
          out.SetStoppedForEncoding();
          return;
        }
        using ReadEnd = EncodingChoice::ReadEnd;
        encoding.Decide(input, offset + ascii, read.substr(ascii),
                        got == want ? ReadEnd::kMore
                        : error     ? ReadEnd::kFailure
                                    : ReadEnd::kDataEnds);
        reader.Rebind(encoding.scanner());
      }
    }
    reader.Commit(got, out);
    offset += got;
    if (got < want) reader.Finish(error, out);
    if (afterRead) afterRead();
    if (got < want) return;
  }
}

}  // namespace scan

// Plain character-by-character readings, the yardsticks of the tests of the
// readers' mask-based searches and counts.
#pragma once

#include <cstdint>
#include <string_view>

namespace testsupport {

// Line ends in a span: a carriage return followed by a line feed, a lone
// carriage return and a lone line feed each count once.
inline std::uint64_t PlainLineEnds(std::string_view span, bool afterCarriageReturn) {
  std::uint64_t count = 0;
  bool carriageReturnBefore = afterCarriageReturn;
  for (const char c : span) {
    if (c == '\r' || (c == '\n' && !carriageReturnBefore)) ++count;
    carriageReturnBefore = c == '\r';
  }
  return count;
}

}  // namespace testsupport

#include "coe/coe_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "coe/byte_runs.h"
#include "coe/checks.h"
#include "coe/reporter.h"
#include "coe/scanner.h"
#include "memread/input_file.h"
#include "rules/number_text.h"

namespace coe {

namespace {

// Finds the line ends of one block: the next carriage return and the next
// line feed, each searched for again only once it has been passed.
class LineEndFinder {
 public:
  LineEndFinder(const char* data, std::size_t size)
      : data_(data), size_(size), nextCarriageReturn_(Find('\r', 0)), nextLineFeed_(Find('\n', 0)) {}

  // The position of the first carriage return or line feed at or after
  // `from`, or the block's size when there is none.
  std::size_t Next(std::size_t from) {
    if (nextCarriageReturn_ < from) nextCarriageReturn_ = Find('\r', from);
    if (nextLineFeed_ < from) nextLineFeed_ = Find('\n', from);
    return std::min(nextCarriageReturn_, nextLineFeed_);
  }

 private:
  std::size_t Find(char c, std::size_t from) const {
    const void* found = std::memchr(data_ + from, c, size_ - from);
    return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - data_) : size_;
  }

  const char* data_;
  std::size_t size_;
  std::size_t nextCarriageReturn_;
  std::size_t nextLineFeed_;
};

// Feeds the file to the scanner line by line as it streams in. A carriage
// return followed by a line feed, a lone carriage return and a lone line feed
// each end a line; the last line needs no line end.
void ScanFile(memread::InputFile& file, Scanner& scanner) {
  std::vector<char> buffer(memread::kReadBlockSize);
  bool inLine = false;
  bool afterCarriageReturn = false;
  for (std::size_t count = file.Read(buffer); count > 0; count = file.Read(buffer)) {
    LineEndFinder lineEnds(buffer.data(), count);
    std::size_t i = 0;
    if (afterCarriageReturn && buffer[0] == '\n') i = 1;  // the LF of a CR LF split between blocks
    afterCarriageReturn = false;
    while (i < count) {
      if (!inLine && buffer[i] == '\n') {
        // A run of lone line feeds: empty lines, counted in one go.
        const std::size_t run = RunLength(std::string_view(buffer.data() + i, count - i), '\n');
        scanner.EmptyLines(run);
        i += run;
        continue;
      }
      const std::size_t end = lineEnds.Next(i);
      if (!inLine) scanner.BeginLine();
      inLine = true;
      scanner.Feed(std::string_view(buffer.data() + i, end - i));
      if (scanner.LineSettled()) {
        scanner.EndLine();
        return;
      }
      if (end == count) break;  // the line goes on in the next block
      scanner.EndLine();
      inLine = false;
      if (scanner.Failed()) return;
      i = end + 1;
      if (buffer[end] == '\r') {
        if (i == count) {
          afterCarriageReturn = true;
        } else if (buffer[i] == '\n') {
          ++i;
        }
      }
    }
  }
  if (inLine) scanner.EndLine();
}

HeaderRecord Applied(const ScannedRecord& record) {
  // A clean file's values are all short enough to be kept whole.
  return {record.line, record.keyword, record.value.Kept()};
}

CoeFileContents Contents(const ScannedFile& file, const ValuesInUse& inUse) {
  CoeFileContents contents;
  contents.compName = Applied(file.record(HeaderKeyword::CompName));
  contents.addressWidth = Applied(file.record(HeaderKeyword::AddressWidth));
  contents.depth = Applied(file.record(HeaderKeyword::Depth));
  contents.dataWidth = Applied(file.record(HeaderKeyword::DataWidth));
  contents.radix = Applied(file.record(HeaderKeyword::Radix));
  contents.defaultValue = Applied(file.record(HeaderKeyword::Default));
  contents.isSigned = Applied(file.record(HeaderKeyword::Signed));
  // By value, as the depth list writes it: "064" selects "64".
  contents.depthInUse = std::to_string(static_cast<long long>(NumericValue(*inUse.depth)));
  contents.radixIsHex = inUse.radixIsHex;
  contents.valuesSigned = inUse.isSigned;
  contents.initValues.fill(rules::TruncateLeadingZerosAndSpaces(inUse.defaultValue));
  contents.valueLines.fill(contents.defaultValue.line);
  for (std::size_t i = 0; i < file.dataValues.size(); ++i) {
    contents.initValues[i] = rules::TruncateLeadingZerosAndSpaces(file.dataValues[i].text.Kept());
    contents.valueLines[i] = file.dataValues[i].line;
  }
  return contents;
}

const rules::WidthTables& StandardTables() {
  static const rules::WidthTables tables = rules::FilledWidthTables();
  return tables;
}

}  // namespace

std::optional<CoeFileContents> ReadCoeFile(const memread::ReadContext& context, const memread::MessageSink& sink) {
  Reporter reporter(sink, context.path);
  Scanner scanner(reporter);
  {
    memread::InputFile file(context.path, context.read);
    ScanFile(file, scanner);
  }  // closed before any check shows a message

  const rules::WidthTables& tables = context.tables != nullptr ? *context.tables : StandardTables();
  Checks checks(context, tables, scanner.file(), reporter, scanner.Failed());
  if (!checks.errorFound()) checks.HeaderChecks();
  checks.CountCheck();
  if (!checks.errorFound()) checks.DataChecks();
  if (checks.errorFound()) return std::nullopt;
  return Contents(scanner.file(), checks.inUse());
}

}  // namespace coe

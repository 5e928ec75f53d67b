#include "coe/coe_reader.h"

#include <optional>
#include <string_view>

#include "coe/byte_runs.h"
#include "coe/checks.h"
#include "coe/reporter.h"
#include "coe/scanner.h"
#include "memread/input_file.h"
#include "memread/line_ends.h"
#include "memread/vector_kernels.h"
#include "rules/number_text.h"

namespace coe {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The ";" of the comment line that starts at `from`: blanks, then ";" (what
// follows on its line does not count).
std::optional<std::size_t> CommentLineMark(std::string_view block, std::size_t from) {
  while (from < block.size() && IsBlank(block[from])) ++from;
  if (from == block.size() || block[from] != ';') return std::nullopt;
  return from;
}

// Feeds the file to the scanner line by line as it streams in. A carriage
// return followed by a line feed, a lone carriage return and a lone line feed
// each end a line; the last line needs no line end.
void ScanFile(memread::InputFile& file, Scanner& scanner) {
  bool inLine = false;
  bool afterCarriageReturn = false;
  for (std::string_view buffer = file.Read(); !buffer.empty(); buffer = file.Read()) {
    const std::size_t count = buffer.size();
    memread::LineEndFinder lineEnds(buffer);
    std::size_t i = 0;
    if (afterCarriageReturn && buffer[0] == '\n') i = 1;  // the LF of a CR LF split between blocks
    afterCarriageReturn = false;
    // Past the line end at `end`; a CR LF counts as one.
    const auto pastLineEnd = [&](std::size_t end) {
      std::size_t next = end + 1;
      if (buffer[end] == '\r') {
        if (next == count) {
          afterCarriageReturn = true;
        } else if (buffer[next] == '\n') {
          ++next;
        }
      }
      return next;
    };
    while (i < count) {
      if (!inLine) {
        if (buffer[i] == '\n') {
          // A run of lone line feeds: empty lines, counted in one go.
          const std::size_t run = RunLength(buffer.substr(i), '\n');
          scanner.EmptyLines(run);
          i += run;
          continue;
        }
        // Comment lines, the commonest lines of a large file, are only counted,
        // with the lines after them that start with ";" in one go.
        const auto mark = scanner.CommentLinesPass() ? CommentLineMark(buffer, i) : std::nullopt;
        if (mark) {
          const memread::PrefixedLines run =
              memread::Kernels().passPrefixedLines(buffer.data(), count, *mark + 1, ";", 1);
          if (run.end < count) {
            scanner.CommentLines(run.lineEnds + 1);
            i = pastLineEnd(run.end);
            continue;
          }
          // The run's last line goes on in the next block: it is read as any other line.
          scanner.CommentLines(run.lineEnds);
          if (run.lineEnds > 0) i = run.lastLineStart;
        }
      }
      const std::size_t end = lineEnds.Next(i);
      if (!inLine) scanner.BeginLine();
      inLine = true;
      scanner.Feed(buffer.substr(i, end - i));
      if (scanner.LineSettled()) {
        scanner.EndLine();
        return;
      }
      if (end == count) break;  // the line goes on in the next block
      scanner.EndLine();
      inLine = false;
      if (scanner.Failed()) return;
      i = pastLineEnd(end);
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

/*
 * Reads COE fixtures for the tests. ReadLines joins lines with CR LF, ReadBytes writes the bytes
 * into a temporary folder, and ReadFile reads that path through coe::ReadCoeFile. ReadFile
 * collects each message's box text and line into the result. Expand turns the "{Pn}" markers of
 * expected messages into the reader's line prefix, using the path the read used.
 */
#include "tests/coe/coe_test_support.h"

namespace coetest {

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line, the last included, ends in CR LF.
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

ReadResult ReadLines(const std::vector<std::string>& lines, memread::ReadContext context) {
  return ReadBytes(CrLfLines(lines), std::move(context));
}

ReadResult ReadFile(const std::string& path, memread::ReadContext context) {
  ReadResult result;
  result.path = path;
  // The context gets the same path that is recorded in the result, which Expand later needs.
  context.path = path;
  std::vector<toolkit::FileMessage> messages;
  result.contents = coe::ReadCoeFile(context, Collect(messages));
  for (const auto& message : messages) {
    result.messages.push_back(toolkit::BoxText(message));
    // lines stays parallel to messages, one entry for each.
    result.lines.push_back(message.line);
  }
  return result;
}

ReadResult ReadBytes(const std::string& bytes, memread::ReadContext context) {
  // The folder lives only for this call; the result keeps the path as text.
  const testsupport::TempFolder folder;
  return ReadFile(folder.Write("values.coe", bytes), std::move(context));
}

std::string Expand(const std::string& expected, const std::string& path) {
  std::string text = expected;
  // The search resumes after the inserted prefix, so a "{P" inside the path is not expanded again.
  for (std::size_t at = text.find("{P"); at != std::string::npos; at = text.find("{P", at)) {
    const std::size_t close = text.find('}', at);
    // For "{P12}" the text between "{P" and "}" is "12".
    const std::string line = text.substr(at + 2, close - at - 2);
    const std::string prefix = "error on line " + line + " of file " + path + "\n";
    text.replace(at, close - at + 1, prefix);
    at += prefix.size();
  }
  return text;
}

std::vector<std::string> Expand(const std::vector<std::string>& expected, const std::string& path) {
  std::vector<std::string> texts;
  for (const auto& text : expected) texts.push_back(Expand(text, path));
  return texts;
}

}  // namespace coetest

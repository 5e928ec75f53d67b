#include "tests/coe/coe_test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace coetest {

const rules::WidthTables& Tables() {
  static const rules::WidthTables tables = rules::FilledWidthTables();
  return tables;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "coe_test_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = path_ + "/" + name;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

coe::CoeReadContext DialogContext(const std::string& path) {
  coe::CoeReadContext context;
  context.path = path;
  context.appTitle = "brelt";
  context.reservedName = "BRELT";
  context.addressWidth = "5";
  context.dataWidth = "8";
  context.depth = "32";
  context.tables = &Tables();
  return context;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

ReadResult ReadLines(const std::vector<std::string>& lines, coe::CoeReadContext context) {
  return ReadBytes(CrLfLines(lines), std::move(context));
}

ReadResult ReadBytes(const std::string& bytes, coe::CoeReadContext context) {
  const TempFolder folder;
  ReadResult result;
  result.path = folder.Write("values.coe", bytes);
  context.path = result.path;
  testsupport::RecordingPlatform platform;
  result.contents = coe::ReadCoeFile(context, platform);
  for (const auto& box : platform.boxes) {
    if (box.title != context.appTitle) throw std::runtime_error("box titled " + box.title);
    result.messages.push_back(box.text);
  }
  return result;
}

std::string Expand(const std::string& expected, const std::string& path) {
  std::string text = expected;
  for (std::size_t at = text.find("{P"); at != std::string::npos; at = text.find("{P", at)) {
    const std::size_t close = text.find('}', at);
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

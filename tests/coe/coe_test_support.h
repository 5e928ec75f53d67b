// Helpers for the coefficient-file tests: a temporary folder, fixture files
// written into it, and reading a file with a recording platform.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "rules/width_tables.h"
#include "tests/support/recording_platform.h"

namespace coetest {

const rules::WidthTables& Tables();

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // Writes the bytes unchanged and returns the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// The dialog of brelt right after start-up: address width 5, depth 32, data width 8.
coe::CoeReadContext DialogContext(const std::string& path);

struct ReadResult {
  std::optional<coe::CoeFileContents> contents;
  std::vector<std::string> messages;
  std::string path;
};

// Writes the text as a file and reads it; lines are joined with CR LF.
ReadResult ReadLines(const std::vector<std::string>& lines, coe::CoeReadContext context = DialogContext(""));
ReadResult ReadBytes(const std::string& bytes, coe::CoeReadContext context = DialogContext(""));

// Replaces every "{Pn}" in an expected message with the line prefix of line n.
std::string Expand(const std::string& expected, const std::string& path);
std::vector<std::string> Expand(const std::vector<std::string>& expected, const std::string& path);

// The text of a file's lines, each followed by CR LF.
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace coetest

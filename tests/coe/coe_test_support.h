// Helpers for the coefficient-file tests: fixture files written into a
// temporary folder, and reading a file with its messages collected.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "tests/memread/read_test_support.h"
#include "tests/support/temp_folder.h"

namespace coetest {

// The dialog's context, the sink and the descriptor count every reader's tests use.
using readtest::Collect;
using readtest::DialogContext;
using readtest::OpenDescriptors;
using readtest::Tables;

struct ReadResult {
  std::optional<coe::CoeFileContents> contents;
  std::vector<std::string> messages;  // the texts of their boxes
  std::vector<long> lines;            // the line each is about, 0 for the whole file
  std::string path;
};

// Reads the file at the path, collecting its messages.
ReadResult ReadFile(const std::string& path, memread::ReadContext context = DialogContext(""));
// Writes the text as a file and reads it; lines are joined with CR LF.
ReadResult ReadLines(const std::vector<std::string>& lines, memread::ReadContext context = DialogContext(""));
ReadResult ReadBytes(const std::string& bytes, memread::ReadContext context = DialogContext(""));

// Replaces every "{Pn}" in an expected message with the line prefix of line n.
std::string Expand(const std::string& expected, const std::string& path);
std::vector<std::string> Expand(const std::vector<std::string>& expected, const std::string& path);

// The text of a file's lines, each followed by CR LF.
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace coetest

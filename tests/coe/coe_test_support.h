// Helpers for the coefficient-file tests: a temporary folder, fixture files
// written into it, and reading a file with its messages collected.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "coe/message_sink.h"
#include "rules/width_tables.h"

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
  // A file of `size` bytes: the head, then the pattern over and over, the last
  // copy cut short where the size ends. Written in large blocks.
  std::string WriteRepeated(const std::string& name, const std::string& pattern, std::uint64_t size,
                            const std::string& head = "") const;
  // A file of `size` NUL bytes that takes no room on disk.
  std::string WriteNulBytes(const std::string& name, std::uint64_t size) const;

 private:
  std::string path_;
};

// The dialog of brelt right after start-up: address width 5, depth 32, data width 8.
coe::CoeReadContext DialogContext(const std::string& path);

// A sink that appends each message to the list.
coe::MessageSink Collect(std::vector<coe::FileMessage>& messages);

struct ReadResult {
  std::optional<coe::CoeFileContents> contents;
  std::vector<std::string> messages;  // their texts
  std::vector<long> lines;            // the line each is about, 0 for the whole file
  std::string path;
};

// Reads the file at the path, collecting its messages.
ReadResult ReadFile(const std::string& path, coe::CoeReadContext context = DialogContext(""));
// Writes the text as a file and reads it; lines are joined with CR LF.
ReadResult ReadLines(const std::vector<std::string>& lines, coe::CoeReadContext context = DialogContext(""));
ReadResult ReadBytes(const std::string& bytes, coe::CoeReadContext context = DialogContext(""));

// Replaces every "{Pn}" in an expected message with the line prefix of line n.
std::string Expand(const std::string& expected, const std::string& path);
std::vector<std::string> Expand(const std::vector<std::string>& expected, const std::string& path);

// The number of file descriptors this process has open.
int OpenDescriptors();

// The text of a file's lines, each followed by CR LF.
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace coetest

// Where the commands get their files: each FILE read through the dialog with
// the command line's fields and choices, and "-" standard input, copied once
// into an unnamed temporary file that the dialog reads as any other.
#pragma once

#include <cstdio>
#include <istream>
#include <string>

#include "memfile/command_line.h"
#include "memfile/dialog_reading.h"

namespace memfile {

class FileSource {
 public:
  FileSource(const CommandLine& line, std::istream& in) : line_(line), in_(in) {}
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  ~FileSource();

  // The file read as the dialog reads it, with the format and layout the
  // command line chose. Standard input that cannot be copied is not loaded,
  // with one message that says why.
  FileReading Read(const std::string& name);

 private:
  const CommandLine& line_;
  std::istream& in_;
  std::FILE* copy_ = nullptr;  // of standard input, once read
};

}  // namespace memfile

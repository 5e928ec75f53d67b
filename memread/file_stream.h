// Streams a memory file to a scanner one character at a time, read in blocks
// of 64 KiB, so that a file of any size is read in bounded memory.
#pragma once

#include "memread/read_context.h"

namespace memread {

// What reads the characters. Every line end (CR LF, a lone CR or a lone LF)
// arrives as one '\n'.
class CharacterScanner {
 public:
  virtual ~CharacterScanner() = default;
  virtual void Feed(char c) = 0;
  // The file has ended; not called once the scanner has stopped.
  virtual void EndFile() = 0;
  // The scanner has found a problem: no further character is wanted.
  virtual bool Stopped() const = 0;
};

// Opens the regular file at the context's path, feeds it to the scanner until
// it ends or the scanner stops, and closes it. A UTF-8 byte order mark at the
// very start of the file is passed over. Reads with the context's read
// function (POSIX read when none). Throws ReadFailure when the file cannot
// be opened or read; a path that names no regular file fails as InputFile
// describes.
void StreamFile(const ReadContext& context, CharacterScanner& scanner);

}  // namespace memread

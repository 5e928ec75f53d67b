// Whether a file is one binary word per line and nothing else, as the
// simulation memory files some tools write without any CONTENT; and those
// words, as values from address 0.
#pragma once

#include <string>
#include <vector>

#include "mif/mif_tokenizer.h"

namespace mif {

class BinaryLines {
 public:
  // The most words kept: one more than the deepest memory, to tell it is too many.
  static constexpr std::size_t kMostWords = 257;

  void Take(const MifToken& token);

  // Every token so far was a word of 0/1 digits alone on its line, all of one length.
  bool holds() const { return holds_ && count_ > 0; }
  std::size_t count() const { return count_; }
  std::size_t wordLength() const { return length_; }
  // The first kMostWords words as hexadecimal values, each with its line.
  const std::vector<std::string>& values() const { return values_; }
  const std::vector<long>& lines() const { return lines_; }

 private:
  bool holds_ = true;
  std::size_t count_ = 0;
  std::size_t length_ = 0;
  long lastLine_ = 0;
  std::vector<std::string> values_;
  std::vector<long> lines_;
};

}  // namespace mif

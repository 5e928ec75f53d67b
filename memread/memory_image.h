// The contents of a memory apart from any file format: what every reader
// gives and every writer takes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace memread {

// A field of the memory and where a file states it.
struct FileField {
  std::string text;  // as the dialog's field holds it; "" where a file read gives none
  long line = 0;     // the line of the statement that gives it; 0 where no file does
  bool stated() const { return line > 0; }
  bool operator==(const FileField&) const = default;
};

struct MemoryImage {
  // How the values are written, and whether the dialog reads them as signed.
  enum class Radix {
    Hex,          // hexadecimal, signed, as a coefficient file without a SIGNED statement
    UnsignedHex,  // hexadecimal, unsigned
    SignedDecimal,
    UnsignedDecimal,
  };

  FileField name;  // the component name; "" for none
  FileField addressWidth;
  FileField dataWidth;
  // The depth in use, an entry of the address width's depth list; a file
  // read gives it whether it states it or not.
  FileField depth;
  Radix radix = Radix::Hex;
  // Slot n holds the value of address n as the dialog stores it: no leading
  // zeros, upper-case hexadecimal digits, a leading "-" for a negative signed
  // value; and the line that gives it (0 where no line does).
  std::array<std::string, 256> values;
  std::array<long, 256> valueLines{};

  bool operator==(const MemoryImage&) const = default;
};

// The image of a file that gives only values, read into the dialog's depth
// in hexadecimal: slot n of `values` and `lines` is address n's.
inline MemoryImage ValuesImage(std::uint32_t depth, const std::array<std::string, 256>& values,
                               const std::array<long, 256>& lines) {
  MemoryImage image;
  image.depth.text = std::to_string(depth);
  image.radix = MemoryImage::Radix::Hex;
  image.values = values;
  image.valueLines = lines;
  return image;
}

inline bool IsHex(MemoryImage::Radix radix) {
  return radix == MemoryImage::Radix::Hex || radix == MemoryImage::Radix::UnsignedHex;
}
inline bool IsSigned(MemoryImage::Radix radix) {
  return radix == MemoryImage::Radix::Hex || radix == MemoryImage::Radix::SignedDecimal;
}

}  // namespace memread

#include "memfile/help_text.h"

#include <algorithm>

#include "memformats/format_texts.h"

namespace memfile {

namespace {

constexpr std::size_t kColumns = 100;

// The text in lines of at most kColumns, each ended by a line feed: a blank
// becomes a line feed where the word after it would run past the last column.
std::string Wrapped(std::string text) {
  std::size_t lineStart = 0;
  for (std::size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
    const std::size_t wordEnd = std::min(text.find(' ', blank + 1), text.size());
    if (wordEnd - lineStart > kColumns) {
      text[blank] = '\n';
      lineStart = blank + 1;
    }
  }
  return text + '\n';
}

bool KeepsNoShape(const memformats::FileFormat& format) {
  return !format.keeps.shape;
}

}  // namespace

std::string HelpText() {
  return "Usage: memfile check [--json] [OPTION ...] FILE...\n"
         "       memfile show [OPTION ...] FILE\n"
         "       memfile convert [OPTION ...] IN OUT\n"
         "       memfile --help | --version\n"
         "\n" +
         Wrapped("Reads memory files as the memory dialog's Load Init Values... does: " +
                 memformats::ReadingByExtension("any other file") + ". Nothing but OUT is ever written.") +
         "\n"
         "Commands:\n"
         "  check    Prints each problem as FILE:LINE: message (FILE: message when it is about no line),\n"
         "           and FILE: ok (DEPTH words of WIDTH bits, RADIX) for a file that loads.\n"
         "  show     Prints FILE's values: address in decimal and hexadecimal, the value as the dialog\n"
         "           holds it, its unsigned decimal value, and * where it is too wide for the data width.\n"
         "  convert  Writes IN's contents to OUT in the format OUT's extension names (" +
         memformats::ExtensionList() +
         "),\n"
         "           replacing OUT whole or not at all.\n"
         "\n"
         "Options:\n"
         "  --json               check: one JSON object a line per file.\n"
         "  --program NAME       The dialog to read with: brelt (the default), twinox or clavo; the\n"
         "                       component name a file may not take is the program's name.\n"
         "  --address-width N    The dialog's fields before the file is loaded; a field not given keeps\n"
         "  --depth N            its start-up value (address width 5, depth 32, data width 8). The file's\n"
         "  --data-width N       own widths and depth replace them; a " +
         memformats::ExtensionList(KeepsNoShape) +
         " file has none. The address\n"
         "                       width is 4 through 8, the depth an entry of its depth list, the data\n"
         "                       width 2 through 31.\n"
         "  --help               Prints this text.\n"
         "  --version            Prints the version.\n"
         "\n"
         "Exit status:\n"
         "  0  every file loaded (values too wide for the data width are reported but load)\n"
         "  1  a file was not loaded\n"
         "  2  the command line is wrong\n"
         "  3  convert: OUT could not be written\n"
         "  5  standard output could not be written\n"
         "  6  an unexpected error\n"
         "\n"
         "Examples:\n"
         "  memfile check roms/*.coe roms/*.mif\n"
         "  memfile check --json --address-width 6 --depth 64 table.mem\n"
         "  memfile show rom.mif\n"
         "  memfile convert rom.coe rom.mif\n";
}

}  // namespace memfile

// The memory-file formats, told apart by the file name's extension or named
// by the user. The dialogs read the first three; memfile reads and writes
// every one, the firmware images too.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace memformats {

enum class FileFormat { Coefficient, Mif, Mem, IntelHex, SRecord, Binary };

// A format as users name it and its file names end.
struct FormatNames {
  FileFormat format;
  std::string name;                     // "coe", "mif", "mem", "ihex", "srec", "bin"
  std::vector<std::string> extensions;  // ".coe", ...: the first one is the format's own
  bool firmwareImage;                   // bytes at addresses, which the dialogs do not read
};

// Every format, in the order help texts list them.
const std::vector<FormatNames>& AllFormats();

// .coe, .mif or .mem, in any letter case; none for any other extension or
// none. The dialogs read a file by it.
std::optional<FileFormat> FormatNamedBy(const std::string& path);

// Any format's extension in any letter case, a firmware image's too; none for
// any other extension or none.
std::optional<FileFormat> AnyFormatNamedBy(const std::string& path);

// The format of a name of AllFormats(); none for any other name.
std::optional<FileFormat> FormatCalled(const std::string& name);

bool IsFirmwareImage(FileFormat format);

}  // namespace memformats

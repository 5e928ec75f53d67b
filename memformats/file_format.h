// The memory-file formats, one descriptor each in one table: what a format is
// called, the extensions that choose it, its reader and its writer. Every
// place that offers, names or picks a format derives it from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"

namespace memformats {

// Returns the memory of a clean file; every message goes to the sink and
// nothing is returned for a refused one. Throws memread::ReadFailure when the
// file cannot be opened or read.
using Reader = std::optional<memread::MemoryImage> (*)(const memread::ReadContext& context,
                                                       const memread::MessageSink& sink);
using Writer = std::string (*)(const memread::MemoryImage& image);

// What a format's files keep of a memory image beside its values. A file
// without the shape is read with the dialog's widths and depth; one without
// the radix reads back as signed hexadecimal.
struct Keeps {
  bool name = false;   // the component name
  bool shape = false;  // the address width, the data width and the depth
  bool radix = false;  // decimal or hexadecimal, signed or not
};

// True when the file at the path is written in the format: how a format that
// shares its extension with another tells its files apart.
using Claim = bool (*)(const std::string& path);

struct FileFormat {
  std::string_view name;                     // "mif": its folder, and how tools and tests name it
  std::vector<std::string_view> extensions;  // ".mif", matched in any letter case
  std::string_view caption;                  // the file dialog's filter: "Memory Initialization Files"
  std::string_view kind;                     // what help texts read its files as: "a memory initialization file"
  Reader read;
  Writer write;
  Keeps keeps;
  // None for a format its extension alone chooses. A format with a claim
  // reads the files of an extension another format offers, only those it
  // claims; the file dialog and the help texts name it through that one.
  Claim claims = nullptr;
};

// Every format. The first is the dialogs' own, the coefficient file: every
// file whose extension names no format is read as one.
const std::vector<FileFormat>& Formats();

// The format the path's extension names, the one without a claim; none for
// another extension or none. It is the format a file of that name is written in.
const FileFormat* FormatNamedBy(const std::string& path);

// The format named by its name ("mif"); none for another name.
const FileFormat* FormatCalled(std::string_view name);

// The format a file is read as: one of its extension that claims the file,
// else the one its extension names, else the first.
const FileFormat& FormatToRead(const std::string& path);

}  // namespace memformats

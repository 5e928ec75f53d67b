// The memory-file formats, one descriptor each in one table: what a format is
// called, the extensions that choose it, its reader and its writer. Every
// place that offers, names or picks a format derives it from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "firmware/image_bytes.h"
#include "memread/byte_layout.h"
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

// A firmware image's file of a memory image, its words laid out as the layout
// says; or the problem that keeps the image from the format.
using FileBytes = firmware::ImageFile;
using ImageWriter = FileBytes (*)(const memread::MemoryImage& image, const memread::ByteLayout& layout);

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
  Writer write;  // none for a firmware image
  Keeps keeps;
  // None for a format its extension alone chooses. A format with a claim
  // reads the files of an extension another format offers, only those it
  // claims; the file dialog and the help texts name it through that one.
  Claim claims = nullptr;
  // A firmware image's writer: bytes at addresses, which memfile alone reads
  // and writes; the dialogs neither offer nor read such a format. None for
  // the formats the dialogs read.
  ImageWriter writeImage = nullptr;
};

// The formats the dialogs read: every format of the table but the firmware
// images. The first is the dialogs' own, the coefficient file: every file
// whose extension names no format is read as one.
const std::vector<FileFormat>& Formats();

// The whole table: the formats the dialogs read, then the firmware images,
// which memfile reads and writes too.
const std::vector<FileFormat>& AllFormats();

bool IsFirmwareImage(const FileFormat& format);

// The format the path's extension names, the one without a claim; none for
// another extension or none. It is the format a file of that name is written in.
const FileFormat* FormatNamedBy(const std::string& path);

// The format of AllFormats() named by its name ("mif", "ihex"); none for another name.
const FileFormat* FormatCalled(std::string_view name);

// The format a file is read as: one of its extension that claims the file,
// else the one its extension names, else the first.
const FileFormat& FormatToRead(const std::string& path);

// As FormatNamedBy, among all formats: a firmware image's extension names it too.
const FileFormat* AnyFormatNamedBy(const std::string& path);

// The format memfile reads a file as, among all formats: as FormatToRead,
// with `format`, when given, in place of the one the path's extension names
// (a format with a claim on that format's extension still reads the files it
// claims).
const FileFormat& AnyFormatToRead(const std::string& path, const FileFormat* format = nullptr);

// The file of the image in the format: its writer's text, or a firmware
// image's bytes at the layout (or the problem that keeps the image from it).
FileBytes WrittenFile(const FileFormat& format, const memread::MemoryImage& image, const memread::ByteLayout& layout);

}  // namespace memformats

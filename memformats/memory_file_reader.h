// Reading any memory file the memory dialog loads: the reader is chosen by the
// file name's extension in any letter case. ".mif" is read as a memory
// initialization file, ".mem" as memory text, and every other file as a
// coefficient file. memfile chooses among all formats, firmware images too.
#pragma once

#include <optional>

#include "coe/coe_reader.h"
#include "memformats/file_format.h"
#include "memread/message_sink.h"

namespace memformats {

// What the chosen reader returns, says and throws.
std::optional<coe::CoeFileContents> ReadMemoryFile(const memread::ReadContext& context,
                                                   const memread::MessageSink& sink);

// The same with the reader of the format given, whatever the file's name.
std::optional<coe::CoeFileContents> ReadMemoryFileAs(FileFormat format, const memread::ReadContext& context,
                                                     const memread::MessageSink& sink);

}  // namespace memformats

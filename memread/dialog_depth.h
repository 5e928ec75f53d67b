// The depth a file without one of its own is read with: the dialog's.
#pragma once

#include <cstdint>
#include <optional>

#include "memread/read_context.h"
#include "memread/refusal.h"

namespace memread {

// The dialog's depth, 1 to 256; none, and the file refused, when the dialog
// shows none it can use (it shows "---" while its address width is illegal).
std::optional<std::uint32_t> DialogDepth(const ReadContext& context, Refusal& refusal);

}  // namespace memread

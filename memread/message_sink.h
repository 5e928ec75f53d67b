// What a memory-file reader says about a file: one message each, in order.
#pragma once

#include <functional>

#include "toolkit/file_message.h"

namespace memread {

using MessageSink = std::function<void(const toolkit::FileMessage&)>;

}  // namespace memread

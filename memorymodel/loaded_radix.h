// How the loaded initialization values are written, as one: the state record
// keeps it as two flags, RadixIsHex and ValuesSigned, each unset (false)
// until a file is loaded.
#pragma once

#include "memorymodel/memory_dialog_state.h"
#include "memread/memory_image.h"

namespace memorymodel {

using Radix = memread::MemoryImage::Radix;

// Hexadecimal whatever the signedness, as memfile has always converted it
// (never UnsignedHex, which the coefficient-file writer would keep as
// SIGNED = FALSE), else signed or unsigned decimal.
inline Radix LoadedRadix(const MemoryDialogState& state) {
  if (state.RadixIsHex.value_or(false)) return Radix::Hex;
  return state.ValuesSigned.value_or(false) ? Radix::SignedDecimal : Radix::UnsignedDecimal;
}

}  // namespace memorymodel

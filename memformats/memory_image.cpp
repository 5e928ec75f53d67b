/*
 * Gives the word count from an image's depth text, capped at 256: "300" gives 256, and zero or
 * less gives 0.
 */
#include "memformats/memory_image.h"

#include <algorithm>

#include "rules/field_rules.h"

namespace memformats {

int DepthCount(const MemoryImage& image) {
  const double depth = rules::LeadingNumberValue(image.depth);
  return depth > 0 ? static_cast<int>(std::min(depth, 256.0)) : 0;
}

}  // namespace memformats

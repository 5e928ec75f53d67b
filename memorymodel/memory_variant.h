// The constants that tell the three memory programs apart.
#pragma once

#include <string>
#include <vector>

namespace memorymodel {

struct MemoryVariant {
  std::string FormName;
  std::string Caption;
  std::string ReservedName;
  bool InitValuesRequired = false;  // Generate refuses without a loaded coefficient file
  std::string NoFileCaption;
  std::string ErrorTitle;  // title of Generate's error box
  std::string AppTitle;    // title of every other box
};

extern const MemoryVariant kBreltVariant;
extern const MemoryVariant kTwinoxVariant;
extern const MemoryVariant kClavoVariant;

// Every variant, in the order the programs are listed.
const std::vector<const MemoryVariant*>& MemoryVariants();

}  // namespace memorymodel

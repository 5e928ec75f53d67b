/*
 * Defines the constants of the three memory programs and lists them in one fixed order.
 */
#include "memorymodel/memory_variant.h"

namespace memorymodel {

// The registered ROM alone requires loaded initialization values, so its caption for a missing
// file promises no default of zeros.
const MemoryVariant kBreltVariant{
    .FormName = "FrmBrelt",
    .Caption = "Registered ROM",
    .ReservedName = "BRELT",
    .InitValuesRequired = true,
    .NoFileCaption = "no init values read",
    .ErrorTitle = "Error: Registered ROM",
    .AppTitle = "brelt",
};

// The two RAM variants differ only in their names, captions and titles.
const MemoryVariant kTwinoxVariant{
    .FormName = "FrmTwinox",
    .Caption = "Dual Port Synchronous RAM",
    .ReservedName = "TWINOX",
    .InitValuesRequired = false,
    .NoFileCaption = "no init values read - will default to all 0's",
    .ErrorTitle = "Error: Dual Port Synchronous RAM",
    .AppTitle = "twinox",
};

const MemoryVariant kClavoVariant{
    .FormName = "FrmClavo",
    .Caption = "Synchronous RAM",
    .ReservedName = "CLAVO",
    .InitValuesRequired = false,
    .NoFileCaption = "no init values read - will default to all 0's",
    .ErrorTitle = "Error: Synchronous RAM",
    .AppTitle = "clavo",
};

const std::vector<const MemoryVariant*>& MemoryVariants() {
  // The list is built on the first call from the variants' addresses, so every caller shares the
  // same three objects.
  static const std::vector<const MemoryVariant*> variants = {&kBreltVariant, &kTwinoxVariant, &kClavoVariant};
  return variants;
}

}  // namespace memorymodel

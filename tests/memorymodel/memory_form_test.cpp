/*
 * Checks the form built for kClavoVariant: its eight tab stops by control name, the default and
 * cancel buttons, the component name's accessible name, and the warning frame's missing border and
 * its container.
 */
#include "memorymodel/memory_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MemoryForm, ControlsCarryTheirNamesInTabOrder) {
  const memorymodel::MemoryForm form(memorymodel::kClavoVariant);
  std::vector<std::string> byTab(8);
  for (const auto& control : form.controls()) {
    const int tab = control->definition().tabIndex;
    // Controls with a negative tab index have no tab stop and are skipped; an index of 8 or more
    // makes at() throw.
    if (tab >= 0) byTab.at(static_cast<std::size_t>(tab)) = control->name();
  }
  EXPECT_EQ(byTab, (std::vector<std::string>{"TxtComponentName", "CboAddressWidth", "CboDepth", "CboDataWidth",
                                             "CmdLoadInitValues", "CmdShowInitValues", "CmdGenerate", "CmdCancel"}));
  EXPECT_TRUE(form.CmdGenerate.definition().isDefault);
  EXPECT_TRUE(form.CmdCancel.definition().isCancel);
  EXPECT_EQ(form.TxtComponentName.definition().accessibleName, "Component Name:");
  EXPECT_FALSE(form.FrameWarning.definition().border);
  EXPECT_EQ(form.FrameWarning.definition().container, "FrameInitValues");
}

}  // namespace

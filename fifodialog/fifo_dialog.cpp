#include "fifodialog/fifo_dialog.h"

#include "rules/field_rules.h"
#include "rules/generate_messages.h"
#include "rules/handoff_file.h"

namespace fifodialog {

FifoDialog::FifoDialog(toolkit::Platform& platform) : platform_(platform) {
  Form.TxtComponentName.Change = [this] { TxtComponentName_Change(); };
  Form.TxtComponentName.KeyPress = [this](int& key) { TxtComponentName_KeyPress(key); };
  Form.CboDataWidth.Change = [this] { CboDataWidth_Change(); };
  Form.CboDataWidth.Click = [this] { CboDataWidth_Click(); };
  Form.CboDataWidth.KeyPress = [this](int& key) { CboDataWidth_KeyPress(key); };
  Form.CboMemoryDepth.Change = [this] { CboMemoryDepth_Change(); };
  Form.CboMemoryDepth.Click = [this] { CboMemoryDepth_Click(); };
  Form.CmdGenerate.Click = [this] { CmdGenerate_Click(); };
  Form.CmdCancel.Click = [this] { CmdCancel_Click(); };
}

void FifoDialog::Form_Load() {
  Form.move(4000, 1400);
  State.ReservedName = "FIFO";
  State.ComponentName = "";
  State.ArgsFilePath = rules::ArgsFilePathFor(platform_.CommandLineText());
  State.MaxDepth = 256;
  State.MinDepth = 16;
  State.MaxDataWidth = 80;
  State.MinDataWidth = 4;
  State.ErrorColor = toolkit::kRed;
  State.NormalColor = toolkit::kSystemWindowText;
  FillDepthPowerTable();
  for (int depth = State.MinDepth; depth <= State.MaxDepth; depth += 16) {
    Form.CboMemoryDepth.addItem(std::to_string(depth));
  }
  Form.CboMemoryDepth.setText(Form.CboMemoryDepth.items()[1]);
  CboMemoryDepth_Change();
  for (int width = State.MinDataWidth; width <= State.MaxDataWidth; ++width) {
    Form.CboDataWidth.addItem(std::to_string(width));
  }
  Form.OptSinglePortRAM.select();
  Form.CboDataWidth.setText(Form.CboDataWidth.items()[12]);
  Form.TxtComponentName.setText("");
  for (toolkit::Control* field : {&Form.TxtComponentName, &Form.CboMemoryDepth, &Form.CboDataWidth}) {
    field->setForeColor(toolkit::kBlack);
  }
  rules::WriteCancelledFile(platform_, AppTitle(), State.ArgsFilePath);
}

void FifoDialog::FillDepthPowerTable() {
  State.DepthPowerTable = {4, 5, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8};
}

void FifoDialog::TxtComponentName_Change() {
  State.ComponentName = Form.TxtComponentName.text();
  if (State.ComponentName.empty()) return;
  const bool kosher = rules::KosherComponentName(State.ComponentName, State.ReservedName) != 0;
  Form.TxtComponentName.setForeColor(kosher ? State.NormalColor : State.ErrorColor);
}

void FifoDialog::TxtComponentName_KeyPress(int& keyAscii) {
  if (rules::RejectComponentNameKey(State.ComponentName, keyAscii)) platform_.Beep();
}

void FifoDialog::CboDataWidth_Change() {
  State.DataWidth = Form.CboDataWidth.text();
  if (State.DataWidth.empty()) return;
  const bool kosher = rules::KosherDataWidth(State.DataWidth, State.MinDataWidth, State.MaxDataWidth) != 0;
  Form.CboDataWidth.setForeColor(kosher ? State.NormalColor : State.ErrorColor);
}

void FifoDialog::CboDataWidth_Click() { CboDataWidth_Change(); }

void FifoDialog::CboDataWidth_KeyPress(int& keyAscii) {
  if (rules::RejectWidthKey(keyAscii)) platform_.Beep();
}

void FifoDialog::CboMemoryDepth_Change() {
  State.MemoryDepth = Form.CboMemoryDepth.text();
  // The list holds only multiples of 16 from 16 to 256, so k is 1 to 16.
  const auto k = static_cast<std::size_t>(rules::LeadingNumberValue(State.MemoryDepth)) / 16;
  if (k >= 1 && k <= State.DepthPowerTable.size()) State.MemoryDepthPower = State.DepthPowerTable[k - 1];
}

void FifoDialog::CboMemoryDepth_Click() { CboMemoryDepth_Change(); }

void FifoDialog::CmdGenerate_Click() {
  std::string message = rules::ComponentNameFailure(State.ComponentName, State.ReservedName);
  const std::string width = rules::WidthFailure(State.DataWidth, "data width", State.MinDataWidth, State.MaxDataWidth);
  if (!width.empty()) rules::AddFailure(message, width);
  if (!message.empty()) {
    platform_.MessageBox("Error: FIFO", message);
    return;
  }
  const auto lines = rules::FifoGenerateLines(State.ComponentName, State.DataWidth, State.MemoryDepth,
                                              State.MemoryDepthPower, Form.OptSinglePortRAM.selected());
  if (!rules::WriteHandOffFile(platform_, AppTitle(), State.ArgsFilePath, lines)) return;
  platform_.EndProgram(toolkit::ExitStatus::Done);
}

void FifoDialog::CmdCancel_Click() {
  if (!rules::WriteCancelledFile(platform_, AppTitle(), State.ArgsFilePath)) return;
  platform_.EndProgram(toolkit::ExitStatus::Done);
}

toolkit::SnapshotObject FifoDialog::StateSnapshot() const {
  return {
      {"ComponentName", State.ComponentName},
      {"MemoryDepth", State.MemoryDepth},
      {"MemoryDepthPower", State.MemoryDepthPower},
      {"DataWidth", State.DataWidth},
      {"ArgsFilePath", State.ArgsFilePath},
      {"MaxDepth", State.MaxDepth},
      {"MinDepth", State.MinDepth},
      {"MaxDataWidth", State.MaxDataWidth},
      {"MinDataWidth", State.MinDataWidth},
      {"ErrorColor", State.ErrorColor},
      {"NormalColor", State.NormalColor},
      {"ReservedName", State.ReservedName},
      {"DepthPowerTable", toolkit::SnapshotArrayOf(State.DepthPowerTable)},
  };
}

}  // namespace fifodialog

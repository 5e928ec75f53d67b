/*
 * Checks that a snapshot of a form's controls, serialised to JSON, lists each control under its
 * name in the order it was added. Each entry carries only the properties that its kind reports.
 */
#include "toolkit/snapshot.h"

#include <gtest/gtest.h>

#include "frontend/batch/json_writer.h"
#include "toolkit/controls.h"

namespace {

using batch::ToJson;

class SmallForm : public toolkit::Form {
 public:
  SmallForm() : Form({"F", "F", 100, 100}) {}
  toolkit::Control& Frame = add({.kind = toolkit::ControlKind::Frame, .name = "Frame"});
  toolkit::Control& Label = add({.kind = toolkit::ControlKind::Label, .name = "Label", .caption = "Hi"});
  toolkit::Control& Text = add({.kind = toolkit::ControlKind::TextBox, .name = "Text"});
  toolkit::Control& Combo = add({.kind = toolkit::ControlKind::ComboBox, .name = "Combo"});
  toolkit::Control& Button = add({.kind = toolkit::ControlKind::CommandButton, .name = "Button"});
  toolkit::Control& Option = add({.kind = toolkit::ControlKind::OptionButton, .name = "Option"});
};

TEST(Snapshot, DescribesEachControlByItsKind) {
  SmallForm form;
  form.Combo.addItem("4");
  form.Text.setForeColor(toolkit::kRed);
  // Colours appear in decimal: 12632256 is kLightGray 0x00C0C0C0, 2147483656 is kSystemWindowText
  // 0x80000008, and 255 is kRed, which was set on Text only.
  EXPECT_EQ(ToJson(toolkit::SnapshotOfControls(form)),
            R"({"Frame": {"backColor": 12632256, "visible": true}, )"
            R"("Label": {"caption": "Hi", "foreColor": 2147483656}, )"
            R"("Text": {"text": "", "foreColor": 255}, )"
            R"("Combo": {"text": "", "foreColor": 2147483656, "items": ["4"]}, )"
            R"("Button": {"enabled": true}, "Option": {"selected": false}})");
}

}  // namespace

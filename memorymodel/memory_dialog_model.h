// The memory dialog of brelt, twinox and clavo: the per-program constants,
// the one state record every procedure works on, and the form with its
// controls. Data only; the procedures live in memdialog/ and initvalues/.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/width_tables.h"
#include "toolkit/controls.h"
#include "toolkit/platform.h"

namespace memdialog {

// The constants that tell the three memory programs apart.
struct MemoryVariant {
  std::string FormName;
  std::string Caption;
  std::string ReservedName;
  bool InitValuesRequired = false;  // Generate refuses without a loaded coefficient file
  std::string NoFileCaption;
  std::string ErrorTitle;  // title of Generate's error box
  std::string AppTitle;    // title of every other box
};

inline const MemoryVariant kBreltVariant{
    .FormName = "FrmBrelt",
    .Caption = "Registered ROM",
    .ReservedName = "BRELT",
    .InitValuesRequired = true,
    .NoFileCaption = "no init values read",
    .ErrorTitle = "Error: Registered ROM",
    .AppTitle = "brelt",
};

inline const MemoryVariant kTwinoxVariant{
    .FormName = "FrmTwinox",
    .Caption = "Dual Port Synchronous RAM",
    .ReservedName = "TWINOX",
    .InitValuesRequired = false,
    .NoFileCaption = "no init values read - will default to all 0's",
    .ErrorTitle = "Error: Dual Port Synchronous RAM",
    .AppTitle = "twinox",
};

inline const MemoryVariant kClavoVariant{
    .FormName = "FrmClavo",
    .Caption = "Synchronous RAM",
    .ReservedName = "CLAVO",
    .InitValuesRequired = false,
    .NoFileCaption = "no init values read - will default to all 0's",
    .ErrorTitle = "Error: Synchronous RAM",
    .AppTitle = "clavo",
};

inline constexpr std::size_t kInitValueSlots = 256;

// The text shown by the depth list while the address width is invalid.
inline const std::string kNoDepth = "---";

// One per running program. Before start-up every text is empty, every flag
// false and every number 0. Slot i of the tables (counted from 0) belongs to
// memory address i.
struct MemoryDialogState {
  std::string ComponentName;
  std::string AddressWidth;
  std::string DataWidth;
  std::string Depth;
  std::string ArgsFilePath;
  int MaxAddressWidth = 0;
  int MinAddressWidth = 0;
  int MaxDataWidth = 0;
  int MinDataWidth = 0;
  toolkit::Color ErrorColor = 0;
  toolkit::Color NormalColor = 0;
  toolkit::Color GrayColor = 0;
  std::string ReservedName;
  std::array<std::string, kInitValueSlots> InitValues;
  std::array<std::string, kInitValueSlots> InitValueMarks;  // "" or " *"
  bool InitValuesLoaded = false;
  rules::WidthTables WidthTables;
  std::string FileComponentName;
  std::string FileAddressWidth;
  std::string FileDataWidth;
  std::string FileDepth;
  std::string CoeFileName;
  std::optional<bool> RadixIsHex;    // unset until a file is loaded; unset counts as false
  std::optional<bool> ValuesSigned;  // likewise
};

// The dialog window, identical in the three programs but for its name and
// caption. Positions in twips inside the container.
class MemoryForm : public toolkit::Form {
 public:
  explicit MemoryForm(const MemoryVariant& variant)
      : Form({.name = variant.FormName, .caption = variant.Caption, .width = 5205, .height = 3285,
              .backColor = toolkit::kLightGray}) {}

  using Kind = toolkit::ControlKind;

  toolkit::Control& Frame1 = add({.kind = Kind::Frame, .name = "Frame1", .rect = {0, 0, 5175, 3255}});
  toolkit::Control& LblComponentName = add({.kind = Kind::Label,
                                            .name = "LblComponentName",
                                            .container = "Frame1",
                                            .rect = {240, 240, 1575, 255},
                                            .caption = "Component Name:",
                                            .alignment = toolkit::Alignment::Right});
  toolkit::Control& TxtComponentName = add({.kind = Kind::TextBox,
                                            .name = "TxtComponentName",
                                            .container = "Frame1",
                                            .rect = {1920, 240, 3015, 285},
                                            .tabIndex = 0,
                                            .backColor = toolkit::kWhite,
                                            .accessibleName = "Component Name:"});
  toolkit::Control& LblDepthPower = add({.kind = Kind::Label,
                                         .name = "LblDepthPower",
                                         .container = "Frame1",
                                         .rect = {240, 600, 1575, 255},
                                         .caption = "Address Width:",
                                         .alignment = toolkit::Alignment::Right});
  toolkit::Control& CboAddressWidth = add({.kind = Kind::ComboBox,
                                           .name = "CboAddressWidth",
                                           .container = "Frame1",
                                           .rect = {1920, 600, 975, 315},
                                           .tabIndex = 1,
                                           .backColor = toolkit::kWhite,
                                           .accessibleName = "Address Width:"});
  toolkit::Control& LabelDepth = add({.kind = Kind::Label,
                                      .name = "LabelDepth",
                                      .container = "Frame1",
                                      .rect = {3240, 600, 615, 255},
                                      .caption = "Depth:",
                                      .alignment = toolkit::Alignment::Right});
  toolkit::Control& CboDepth = add({.kind = Kind::DropDownList,
                                    .name = "CboDepth",
                                    .container = "Frame1",
                                    .rect = {3960, 600, 975, 315},
                                    .tabIndex = 2,
                                    .backColor = toolkit::kWhite,
                                    .accessibleName = "Depth:"});
  toolkit::Control& LblDataWidth = add({.kind = Kind::Label,
                                        .name = "LblDataWidth",
                                        .container = "Frame1",
                                        .rect = {120, 960, 1695, 255},
                                        .caption = "Data Width:",
                                        .alignment = toolkit::Alignment::Right});
  toolkit::Control& CboDataWidth = add({.kind = Kind::ComboBox,
                                        .name = "CboDataWidth",
                                        .container = "Frame1",
                                        .rect = {1920, 960, 975, 315},
                                        .tabIndex = 3,
                                        .backColor = toolkit::kWhite,
                                        .accessibleName = "Data Width:"});
  toolkit::Control& FrameInitValues = add({.kind = Kind::Frame,
                                           .name = "FrameInitValues",
                                           .container = "Frame1",
                                           .rect = {120, 1320, 4935, 1095}});
  toolkit::Control& CmdLoadInitValues = add({.kind = Kind::CommandButton,
                                             .name = "CmdLoadInitValues",
                                             .container = "FrameInitValues",
                                             .rect = {360, 240, 1935, 375},
                                             .caption = "Load Init Values...",
                                             .tabIndex = 4});
  toolkit::Control& CmdShowInitValues = add({.kind = Kind::CommandButton,
                                             .name = "CmdShowInitValues",
                                             .container = "FrameInitValues",
                                             .rect = {2640, 240, 1935, 375},
                                             .caption = "Show Init Values...",
                                             .tabIndex = 5});
  // Lies behind CmdShowInitValues, so its background shows as a rim around
  // the button: red while an initialization value is too wide.
  toolkit::Control& FrameWarning = add({.kind = Kind::Frame,
                                        .name = "FrameWarning",
                                        .container = "FrameInitValues",
                                        .rect = {2580, 180, 2025, 465},
                                        .foreColor = toolkit::kLightGray,
                                        .border = false});
  toolkit::Control& LabelCoeFile = add({.kind = Kind::Label,
                                        .name = "LabelCoeFile",
                                        .container = "FrameInitValues",
                                        .rect = {120, 720, 735, 255},
                                        .caption = ".coe file"});
  toolkit::Control& LblFilename = add({.kind = Kind::Label,
                                       .name = "LblFilename",
                                       .container = "FrameInitValues",
                                       .rect = {960, 720, 3855, 255},
                                       .backColor = toolkit::kWhite,
                                       .accessibleName = ".coe file"});
  toolkit::Control& CmdGenerate = add({.kind = Kind::CommandButton,
                                       .name = "CmdGenerate",
                                       .container = "Frame1",
                                       .rect = {1320, 2640, 975, 375},
                                       .caption = "Generate",
                                       .tabIndex = 6,
                                       .backColor = toolkit::kSystemWindow,
                                       .isDefault = true});
  toolkit::Control& CmdCancel = add({.kind = Kind::CommandButton,
                                     .name = "CmdCancel",
                                     .container = "Frame1",
                                     .rect = {2880, 2640, 975, 375},
                                     .caption = "Cancel",
                                     .tabIndex = 7,
                                     .backColor = toolkit::kSystemWindow,
                                     .isCancel = true});
};

// Everything a procedure of the memory dialog works on.
struct MemoryDialogModel {
  MemoryDialogModel(const MemoryVariant& v, toolkit::Platform& p) : variant(v), platform(p), form(v) {}

  const MemoryVariant& variant;
  toolkit::Platform& platform;
  MemoryDialogState state;
  MemoryForm form;
};

}  // namespace memdialog

// Plain-value controls: the dialog procedures read and write these, and a
// front end (the Qt window, batch mode, a test) mirrors them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

using Color = std::uint32_t;

inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kRed = 0x000000FF;
inline constexpr Color kLightGray = 0x00C0C0C0;
inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kSystemWindowText = 0x80000008;  // the platform's window-text colour
inline constexpr Color kSystemWindow = 0x80000005;      // the platform's window background

// Key code a key-press handler receives; 8 is backspace.
inline constexpr int kBackspace = 8;

enum class ControlKind { Frame, Label, TextBox, ComboBox, DropDownList, CommandButton, OptionButton };

// Position and size in twips (1/1440 inch) inside the container.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class Alignment { Left, Right };

class Form;

struct ControlDefinition {
  ControlKind kind = ControlKind::Label;
  std::string name;
  std::string container;  // name of the holding frame; empty for the form itself
  Rect rect;
  std::string caption;
  int tabIndex = -1;  // -1: takes no focus
  Color foreColor = kSystemWindowText;
  Color backColor = kLightGray;
  Alignment alignment = Alignment::Left;
  bool border = true;      // frames: a borderless frame shows only its background
  bool isDefault = false;  // command button run by Enter
  bool isCancel = false;   // command button run by Escape
  bool enabled = true;
  std::string accessibleName;  // the label text that names the control
};

// One control of a form. The kind decides which properties and events apply:
// - TextBox, ComboBox: setText runs Change when the text actually changes;
//   pressKey runs KeyPress, which may replace the code by 0.
// - ComboBox, DropDownList: pick runs Click; a DropDownList has no Change of
//   its own, and setting its text to one of its entries selects it and runs Click.
// - CommandButton: click runs Click while enabled.
// - OptionButton: select clears the other option buttons of the same container.
class Control {
 public:
  Control(Form& owner, ControlDefinition definition);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const ControlDefinition& definition() const { return definition_; }
  ControlKind kind() const { return definition_.kind; }
  const std::string& name() const { return definition_.name; }

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { caption_ = caption; }

  Color foreColor() const { return foreColor_; }
  void setForeColor(Color color) { foreColor_ = color; }
  Color backColor() const { return backColor_; }
  void setBackColor(Color color) { backColor_ = color; }

  // A field whose handlers judged its value invalid (and showed it in the
  // error colour); a front end says so in words as well.
  bool invalid() const { return invalid_; }
  void setInvalid(bool invalid) { invalid_ = invalid; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // The rule a field's value must follow, in one line: its tooltip while the
  // field is invalid.
  void setRule(const std::string& rule) { rule_ = rule; }
  // The text a window shows where the pointer rests on the control: the rule
  // of an invalid field, else the text given here ("" for none).
  std::string toolTip() const { return invalid_ && !rule_.empty() ? rule_ : toolTip_; }
  void setToolTip(const std::string& toolTip) { toolTip_ = toolTip; }

  // List entries (combo boxes and drop-down lists), indexed from 0 in the
  // order they were added.
  const std::vector<std::string>& items() const { return items_; }
  void addItem(const std::string& item) { items_.push_back(item); }
  void clear();
  int listIndex() const { return listIndex_; }
  void pick(int index);

  // Runs KeyPress and returns the code the field then receives (0: discarded).
  int pressKey(int keyAscii);
  // A typed character as the plain-value model applies it: KeyPress, then the
  // character is appended (backspace removes the last one) and Change runs.
  void type(int keyAscii);

  void click();

  bool selected() const { return selected_; }
  void select();

  std::function<void()> Change;
  std::function<void()> Click;
  std::function<void(int& keyAscii)> KeyPress;

 private:
  Form& owner_;
  ControlDefinition definition_;
  std::string text_;
  std::string caption_;
  Color foreColor_;
  Color backColor_;
  bool enabled_;
  bool invalid_ = false;
  bool visible_ = true;
  bool selected_ = false;
  std::string rule_;
  std::string toolTip_;
  std::vector<std::string> items_;
  int listIndex_ = -1;

  friend class Form;
};

// A fixed-size dialog window and its controls, in the order they were added.
struct FormDefinition {
  std::string name;
  std::string caption;
  int width = 0;  // client size in twips
  int height = 0;
  Color backColor = kLightGray;
};

class Form {
 public:
  explicit Form(FormDefinition definition) : definition_(std::move(definition)) {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const FormDefinition& definition() const { return definition_; }
  const std::string& caption() const { return definition_.caption; }

  // Window position in twips from the screen's top-left corner.
  int left() const { return left_; }
  int top() const { return top_; }
  void move(int left, int top) {
    left_ = left;
    top_ = top;
  }

  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  Control* find(const std::string& name) const;

 protected:
  Control& add(ControlDefinition definition);

 private:
  friend class Control;
  void clearOtherOptions(const Control& selected);

  FormDefinition definition_;
  int left_ = 0;
  int top_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace toolkit

/*
 * Builds one Qt widget for each control of a toolkit form, kept in widgets_ by control, and copies
 * the controls' state onto those widgets. The constructor builds every widget, then links labels
 * to fields, assigns mnemonics and sets the tab order, and only then runs the first Refresh, which
 * reads the maps those steps fill. User actions reach the controls only through Forward, which
 * runs the control's call and then refreshes every widget. Refresh blocks each widget's signals,
 * so its own updates are not sent back as user events. Key presses in text fields pass through
 * eventFilter, where the control may let a character through, replace it or swallow it.
 */
#include "frontend/qt/form_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "frontend/qt/captioned_label.h"
#include "frontend/qt/colors.h"
#include "frontend/qt/form_font.h"
#include "frontend/qt/mnemonics.h"

namespace qtfrontend {

using toolkit::Control;
using toolkit::ControlDefinition;
using toolkit::ControlKind;

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// What a screen reader adds to the name of a field its handlers judged invalid.
const QString kInvalidDescription = QStringLiteral("invalid value");

// One palette change for all the roles: each change is passed on to the
// widget's children and repaints it.
void SetColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, toolkit::Color color) {
  QPalette palette = widget->palette();
  const QColor shown = ToQColor(color, QGuiApplication::palette());
  for (const auto role : roles) palette.setColor(role, shown);
  widget->setPalette(palette);
}

void SetForeColor(QWidget* widget, toolkit::Color color) {
  SetColor(widget, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, color);
}

void SetBackColor(QWidget* widget, toolkit::Color color) {
  widget->setAutoFillBackground(true);
  SetColor(widget, {QPalette::Window}, color);
}

bool IsField(const Control& control) {
  return control.kind() == ControlKind::TextBox || control.kind() == ControlKind::ComboBox ||
         control.kind() == ControlKind::DropDownList;
}

// An invalid field, shown in red by its handlers, told in words as well.
void ShowValidity(QWidget* field, const Control& control) {
  const QString description = control.invalid() ? kInvalidDescription : QString();
  if (field->accessibleDescription() != description) field->setAccessibleDescription(description);
}

QStringList Items(const Control& control) {
  QStringList items;
  for (const auto& item : control.items()) items << Text(item);
  return items;
}

}  // namespace

FormWindow::FormWindow(toolkit::Form& form, QWidget* parent) : QDialog(parent), form_(form) {
  setObjectName(Text(form.definition().name));
  setWindowTitle(Text(form.caption()));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // The form's size is in twips, for example 4800 twips wide gives 320 pixels.
  setFixedSize(Pixels(form.definition().width), Pixels(form.definition().height));
  SetBackColor(this, form.definition().backColor);
  setFont(FormFont());

  for (const auto& control : form.controls()) {
    const std::string& container = control->definition().container;
    // widgets_.at throws std::out_of_range when the container has not been built, so
    // form.controls() must list each container before the controls it holds.
    QWidget* holder = container.empty() ? this : widgets_.at(form.find(container));
    widgets_[control.get()] = Build(*control, holder);
  }
  // Frames are backgrounds: everything else stands in front of them.
  for (const auto& [control, widget] : widgets_) {
    // lower() puts the frame beneath its sibling widgets, so controls drawn over it stay visible
    // whatever their order in the form.
    if (control->kind() == ControlKind::Frame) widget->lower();
  }
  // This must run before AssignMnemonics: the entries it adds to mnemonics_ are what mark field
  // labels for a letter.
  LinkLabelsToFields();
  AssignMnemonics();
  SetTabOrder();
  Refresh();
}

QWidget* FormWindow::Build(Control& control, QWidget* parent) {
  const auto& definition = control.definition();
  QWidget* widget = nullptr;
  switch (definition.kind) {
    case ControlKind::Frame:
      widget = BuildFrame(definition, parent);
      break;
    case ControlKind::Label:
      widget = BuildLabel(definition, parent);
      break;
    case ControlKind::TextBox:
      widget = BuildTextBox(control, parent);
      break;
    case ControlKind::ComboBox:
    case ControlKind::DropDownList:
      widget = BuildComboBox(control, parent);
      break;
    case ControlKind::CommandButton:
      widget = BuildCommandButton(control, parent);
      break;
    case ControlKind::OptionButton:
      widget = BuildOptionButton(control, parent);
      break;
  }
  widget->setObjectName(Text(definition.name));
  if (!definition.accessibleName.empty()) widget->setAccessibleName(Text(definition.accessibleName));
  Place(widget, definition);
  // A negative tab index keeps the widget out of keyboard focus; frames keep Qt's default policy.
  if (definition.tabIndex < 0 && definition.kind != ControlKind::Frame) widget->setFocusPolicy(Qt::NoFocus);
  return widget;
}

QWidget* FormWindow::BuildFrame(const ControlDefinition& definition, QWidget* parent) {
  // A frame with a caption becomes a titled group box, and its border setting is then not used.
  if (!definition.caption.empty()) return new QGroupBox(Text(definition.caption), parent);
  auto* frame = new QFrame(parent);
  frame->setFrameShape(definition.border ? QFrame::Box : QFrame::NoFrame);
  return frame;
}

QWidget* FormWindow::BuildLabel(const ControlDefinition& definition, QWidget* parent) {
  // A label with a name of its own shows a value under that caption.
  QLabel* label = definition.accessibleName.empty() ? new QLabel(parent) : new CaptionedLabel(parent);
  label->setAlignment((definition.alignment == toolkit::Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
                      Qt::AlignVCenter);
  // Plain text, so a caption holding markup characters shows as typed.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* FormWindow::BuildTextBox(Control& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  // textEdited comes only from the user's typing, not from setText in Refresh. The lambda keeps a
  // reference to control, so the form's controls must outlive this window.
  connect(edit, &QLineEdit::textEdited, this,
          [this, &control](const QString& text) { Forward([&] { control.setText(text.toStdString()); }); });
  WatchKeys(edit, control);
  return edit;
}

QWidget* FormWindow::BuildComboBox(Control& control, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setMaxVisibleItems(16);
  if (control.kind() == ControlKind::ComboBox) {
    // NoInsert keeps Enter from adding the typed text as a new item, and with no completer nothing
    // is filled in for the user.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this, &control](const QString& text) { Forward([&] { control.setText(text.toStdString()); }); });
    WatchKeys(combo->lineEdit(), control);
    // The line edit hands the focus to its box, which then takes the keys.
    WatchKeys(combo, control);
  }
  // activated comes only from a user's pick, so setting the current index in Refresh calls no
  // pick.
  connect(combo, &QComboBox::activated, this, [this, &control](int index) { Forward([&] { control.pick(index); }); });
  return combo;
}

QWidget* FormWindow::BuildCommandButton(Control& control, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setDefault(control.definition().isDefault);
  connect(button, &QPushButton::clicked, this, [this, &control] { Forward([&] { control.click(); }); });
  return button;
}

QWidget* FormWindow::BuildOptionButton(Control& control, QWidget* parent) {
  auto* option = new QRadioButton(parent);
  // toggled fires both when an option turns on and when it turns off. Only turning on is
  // forwarded, and not when the control already holds it as selected.
  connect(option, &QRadioButton::toggled, this, [this, &control](bool on) {
    if (on && !control.selected()) Forward([&] { control.select(); });
  });
  return option;
}

void FormWindow::Place(QWidget* widget, const ControlDefinition& definition) {
  QRect geometry(Pixels(definition.rect.left), Pixels(definition.rect.top), Pixels(definition.rect.width),
                 Pixels(definition.rect.height));
  // Fonts here run wider than the ones the form was drawn with: a
  // right-aligned caption keeps its right edge and may use the room on its left.
  if (definition.kind == ControlKind::Label && definition.alignment == toolkit::Alignment::Right) geometry.setLeft(0);
  widget->setGeometry(geometry);
}

void FormWindow::LinkLabelsToFields() {
  for (const auto& named : form_.controls()) {
    const bool captioned = named->kind() == ControlKind::Label;
    // Only fields and labels that have an accessible name are matched. They are matched to labels
    // in the same container whose caption equals that name.
    if ((!IsField(*named) && !captioned) || named->definition().accessibleName.empty()) continue;
    for (const auto& label : form_.controls()) {
      if (label->kind() != ControlKind::Label || label->definition().caption != named->definition().accessibleName ||
          label->definition().container != named->definition().container) {
        continue;
      }
      if (captioned) {
        // When several labels match, the last one in the form's order names the captioned label.
        namingLabels_[named.get()] = label.get();
      } else {
        // Every Label is built as a QLabel or a CaptionedLabel, so the cast holds. The empty QChar
        // only marks the label; AssignMnemonics gives it its letter.
        static_cast<QLabel*>(widgets_.at(label.get()))->setBuddy(widgets_.at(named.get()));
        mnemonics_[label.get()] = {};
      }
    }
  }
}

void FormWindow::AssignMnemonics() {
  // One Mnemonics object serves every button and field label, in the form's order.
  Mnemonics letters;
  for (const auto& control : form_.controls()) {
    const bool button = control->kind() == ControlKind::CommandButton || control->kind() == ControlKind::OptionButton;
    if (button || mnemonics_.contains(control.get()))
      mnemonics_[control.get()] = letters.Take(Text(control->caption()));
  }
  // Button captions never change: they are shown once.
  for (const auto& [control, letter] : mnemonics_) {
    // Labels fail this cast and get their marked text in Refresh instead, since their captions can
    // change.
    if (auto* button = qobject_cast<QAbstractButton*>(widgets_.at(control))) {
      button->setText(Marked(Text(control->caption()), letter));
    }
  }
}

void FormWindow::WatchKeys(QWidget* editor, Control& control) {
  // eventFilter finds the control through this map; an editable combo box is registered both for
  // itself and for its line edit.
  editors_[editor] = &control;
  editor->installEventFilter(this);
}

void FormWindow::SetTabOrder() {
  std::vector<const Control*> order;
  for (const auto& control : form_.controls()) {
    if (control->definition().tabIndex >= 0) order.push_back(control.get());
  }
  // stable_sort keeps the form's order among equal indexes. For example, indexes 2, 0, 2 give the
  // second control, then the first, then the third.
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->definition().tabIndex < b->definition().tabIndex;
  });
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(widgets_.at(order[i - 1]), widgets_.at(order[i]));
  }
  // The first control in tab order takes the focus when the window opens.
  if (!order.empty()) widgets_.at(order.front())->setFocus();
}

template <typename Event>
void FormWindow::Forward(Event event) {
  event();
  // Every widget is refreshed, not only the one acted on, because a handler may change any
  // control.
  Refresh();
}

void FormWindow::Refresh() {
  for (const auto& [control, widget] : widgets_) {
    // Blocks this widget's signals, so setChecked and setCurrentIndex here fire no toggled or
    // index signals back into the controls.
    const QSignalBlocker blocker(widget);
    widget->setEnabled(control->enabled());
    widget->setVisible(control->visible());
    // Each value is compared before it is set, so an unchanged value costs no update.
    if (const QString tip = Text(control->toolTip()); widget->toolTip() != tip) widget->setToolTip(tip);
    switch (control->kind()) {
      case ControlKind::Frame:
        SetBackColor(widget, control->backColor());
        break;
      case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(widget);
        const QString caption = Text(control->caption());
        if (auto* captioned = qobject_cast<CaptionedLabel*>(label)) {
          const auto naming = namingLabels_.find(control);
          // The caption is read again on each refresh from the naming label, so a change to that
          // label's caption reaches the screen reader.
          if (naming != namingLabels_.end()) captioned->ShowCaption(Text(naming->second->caption()));
          captioned->ShowText(caption);
        } else {
          const auto mnemonic = mnemonics_.find(control);
          label->setText(mnemonic == mnemonics_.end() ? caption : Marked(caption, mnemonic->second));
        }
        SetForeColor(label, control->foreColor());
        // Only a label whose colour differs from the form's fills its own background. The others
        // show whatever lies behind them, such as a frame.
        if (control->backColor() != form_.definition().backColor) SetBackColor(label, control->backColor());
        break;
      }
      case ControlKind::TextBox: {
        auto* edit = static_cast<QLineEdit*>(widget);
        // The text is set only when it differs, so the user's cursor stays where it is while
        // typing.
        if (edit->text() != Text(control->text())) edit->setText(Text(control->text()));
        SetForeColor(edit, control->foreColor());
        ShowValidity(edit, *control);
        break;
      }
      case ControlKind::ComboBox:
      case ControlKind::DropDownList: {
        auto* combo = static_cast<QComboBox*>(widget);
        // Also mutes the line edit, whose text changes when the items or the current entry change.
        const QSignalBlocker editorBlocker(combo->lineEdit());
        const QStringList items = Items(*control);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        // The list is rebuilt only when its items differ, because clear() also drops the current
        // entry and the edit text.
        if (shown != items) {
          combo->clear();
          combo->addItems(items);
        }
        if (control->kind() == ControlKind::DropDownList) {
          // A list index of -1 leaves the box with no current entry.
          combo->setCurrentIndex(control->listIndex());
        } else {
          // Qt reports a text that names another entry as that entry's pick
          // when the box loses the focus or takes Enter; keeping the current
          // entry in step with the text leaves only the user's own picks.
          const int entry = combo->findText(Text(control->text()), Qt::MatchExactly | Qt::MatchCaseSensitive);
          if (entry >= 0 && combo->currentIndex() != entry) combo->setCurrentIndex(entry);
          // Setting the current entry also replaces the edit text, so the control's text is
          // written back if it differs.
          if (combo->currentText() != Text(control->text())) combo->setEditText(Text(control->text()));
        }
        SetForeColor(combo, control->foreColor());
        ShowValidity(combo, *control);
        break;
      }
      case ControlKind::CommandButton:
        break;
      case ControlKind::OptionButton:
        // Setting the check here runs under the blocker, so it does not reach the toggled handler.
        static_cast<QRadioButton*>(widget)->setChecked(control->selected());
        break;
    }
  }
}

QWidget* FormWindow::WidgetFor(const std::string& controlName) const {
  const Control* control = form_.find(controlName);
  // Gives nullptr for a name the form does not know. Every control the form knows has had its
  // widget built in the constructor.
  return control == nullptr ? nullptr : widgets_.at(control);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto found = editors_.find(watched);
  if (found == editors_.end()) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  Control& control = *found->second;
  auto* editor = qobject_cast<QLineEdit*>(watched);
  // A watched object that is not a QLineEdit is an editable combo box; its line edit takes any
  // inserted character.
  if (editor == nullptr) editor = static_cast<QComboBox*>(watched)->lineEdit();

  int code = 0;
  if (key->key() == Qt::Key_Backspace) {
    code = toolkit::kBackspace;
  } else {
    // Keys that type no character keep their normal behaviour: arrows,
    // Delete, Home, Tab, Enter, Escape and the Ctrl shortcuts.
    const QString typed = key->text();
    if (typed.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        typed.at(0).unicode() < 32 || typed.at(0).unicode() == 127) {
      return QDialog::eventFilter(watched, event);
    }
    // Characters outside the 8-bit range get a code that every rule rejects.
    code = typed.size() == 1 && typed.at(0).unicode() < 256 ? typed.at(0).unicode() : -1;
  }
  // If the control gives back the same code, Qt handles the key as usual. If it gives another
  // character, that character is inserted instead, for example 65 for 97 puts 'A' in place of 'a'.
  // If it gives 0 or kBackspace for another key, the key is swallowed.
  const int received = control.pressKey(code);
  if (received == code) return QDialog::eventFilter(watched, event);
  if (received != 0 && received != toolkit::kBackspace) {
    editor->insert(QString(QChar(received)));
    // Inserting into the line edit is not a user edit, so the new text is passed to the control
    // here.
    Forward([&] { control.setText(editor->text().toStdString()); });
  }
  return true;
}

// The base reject is never called, so Escape by itself does not close the window; every control
// marked as cancel is clicked, in the form's order.
void FormWindow::reject() {
  // Escape runs the cancel button.
  for (const auto& control : form_.controls()) {
    if (control->definition().isCancel) Forward([&] { control->click(); });
  }
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The close control ends the program without running any procedure: the
  // hand-off file keeps the cancel marker written at start-up.
  event->accept();
  // Going straight to QWidget::closeEvent skips QDialog's own, which would call reject and so run
  // the cancel button.
  QWidget::closeEvent(event);
}

}  // namespace qtfrontend

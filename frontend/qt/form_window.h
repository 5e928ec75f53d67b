// The real window of a dialog: built from its form, a passive mirror of the
// plain-value controls. It forwards edits, picks, clicks and key presses to
// the controls and shows what they hold; it decides nothing itself.
#pragma once

#include <QChar>
#include <QDialog>
#include <map>
#include <string>

#include "toolkit/controls.h"

namespace qtfrontend {

class FormWindow : public QDialog {
  Q_OBJECT

 public:
  explicit FormWindow(toolkit::Form& form, QWidget* parent = nullptr);

  // Shows what every control holds.
  void Refresh();
  QWidget* WidgetFor(const std::string& controlName) const;

  // 15 twips are one pixel at 96 dots per inch; Qt scales for other screens.
  static int Pixels(int twips) { return twips / 15; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* Build(toolkit::Control& control, QWidget* parent);
  static QWidget* BuildFrame(const toolkit::ControlDefinition& definition, QWidget* parent);
  static QWidget* BuildLabel(const toolkit::ControlDefinition& definition, QWidget* parent);
  QWidget* BuildTextBox(toolkit::Control& control, QWidget* parent);
  QWidget* BuildComboBox(toolkit::Control& control, QWidget* parent);
  QWidget* BuildCommandButton(toolkit::Control& control, QWidget* parent);
  QWidget* BuildOptionButton(toolkit::Control& control, QWidget* parent);
  static void Place(QWidget* widget, const toolkit::ControlDefinition& definition);
  // A field's label is its buddy: it names the field and takes its mnemonic;
  // a label that shows a value under a caption is named by the label that
  // shows that caption.
  void LinkLabelsToFields();
  void AssignMnemonics();
  void WatchKeys(QWidget* editor, toolkit::Control& control);
  void SetTabOrder();
  // Runs a user event on the controls, then shows the outcome.
  template <typename Event>
  void Forward(Event event);

  toolkit::Form& form_;
  std::map<const toolkit::Control*, QWidget*> widgets_;
  std::map<QObject*, toolkit::Control*> editors_;
  // The mnemonic letter of each button and field label.
  std::map<const toolkit::Control*, QChar> mnemonics_;
  // The label whose caption names each captioned label (the file label's ".coe file").
  std::map<const toolkit::Control*, const toolkit::Control*> namingLabels_;
};

}  // namespace qtfrontend

// The real window of a dialog: built from its form, a passive mirror of the
// plain-value controls. It forwards edits, picks, clicks and key presses to
// the controls and shows what they hold; it decides nothing itself.
#pragma once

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
  void WatchKeys(QWidget* editor, toolkit::Control& control);
  void SetTabOrder();
  // Runs a user event on the controls, then shows the outcome.
  template <typename Event>
  void Forward(Event event);

  toolkit::Form& form_;
  std::map<const toolkit::Control*, QWidget*> widgets_;
  std::map<QObject*, toolkit::Control*> editors_;
};

}  // namespace qtfrontend

// The yardstick of host mode's time to window: brelt's form as a plain
// QDialog, one stock widget per control at the same place, in the form's
// font, without the dialog's logic, colours or platform.
// Usage: plain_dialog FOLDER (ignored).
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "frontend/qt/form_font.h"
#include "memorymodel/memory_form.h"

namespace {

int Pixels(int twips) {
  return twips / 15;
}

QWidget* StockWidget(const toolkit::ControlDefinition& definition, QWidget* parent) {
  const QString caption = QString::fromStdString(definition.caption);
  switch (definition.kind) {
    case toolkit::ControlKind::Frame:
      return new QGroupBox(caption, parent);
    case toolkit::ControlKind::Label:
      return new QLabel(caption, parent);
    case toolkit::ControlKind::TextBox:
      return new QLineEdit(caption, parent);
    case toolkit::ControlKind::ComboBox: {
      auto* box = new QComboBox(parent);
      box->setEditable(true);
      return box;
    }
    case toolkit::ControlKind::DropDownList:
      return new QComboBox(parent);
    case toolkit::ControlKind::CommandButton:
      return new QPushButton(caption, parent);
    case toolkit::ControlKind::OptionButton:
      return new QRadioButton(caption, parent);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const memorymodel::MemoryForm form(memorymodel::kBreltVariant);
  QDialog dialog;
  dialog.setWindowTitle(QString::fromStdString(form.caption()));
  dialog.setFixedSize(Pixels(form.definition().width), Pixels(form.definition().height));
  dialog.setFont(qtfrontend::FormFont());
  std::map<std::string, QWidget*> containers;
  for (const auto& control : form.controls()) {
    const toolkit::ControlDefinition& definition = control->definition();
    QWidget* parent = definition.container.empty() ? &dialog : containers.at(definition.container);
    QWidget* widget = StockWidget(definition, parent);
    widget->setGeometry(Pixels(definition.rect.left), Pixels(definition.rect.top), Pixels(definition.rect.width),
                        Pixels(definition.rect.height));
    containers[definition.name] = widget;
  }
  dialog.show();
  return QApplication::exec();
}

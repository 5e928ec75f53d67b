#include "frontend/qt/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "frontend/qt/columns_box.h"
#include "frontend/qt/form_window.h"
#include "frontend/qt/remembered_folder.h"
#include "toolkit/system.h"

namespace qtfrontend {

void QtPlatform::MessageBox(const std::string& title, const std::string& text) {
  // The window shows the state the procedure reached before the box appears.
  if (window_ != nullptr) window_->Refresh();
  // Tabs lay a text out in columns, which a proportional font runs together.
  if (text.find('\t') != std::string::npos) {
    ColumnsBox box(QString::fromStdString(title), QString::fromStdString(text), window_);
    box.setObjectName("MessageBox");
    box.exec();
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  window_);
  box.setObjectName("MessageBox");
  box.setTextFormat(Qt::PlainText);  // file text is shown, never interpreted
  box.exec();
}

void QtPlatform::Beep() {
  QApplication::beep();
}

std::optional<std::string> QtPlatform::ShowOpenFileDialog(const toolkit::FileDialogSettings& settings) {
  if (window_ != nullptr) window_->Refresh();
  QFileDialog dialog(window_);
  dialog.setObjectName("FileOpenDialog");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // a typed name that does not exist is reported by the caller
  dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(FolderToOpen(workingFolder_))));
  // Qt reads a filter's patterns from its last parentheses: the caption is
  // kept as it stands and the pattern follows, hidden.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  QStringList filters;
  for (const auto& filter : settings.filters) {
    filters << QString::fromStdString(filter.description + " (" + filter.pattern + ")");
  }
  dialog.setNameFilters(filters);
  if (settings.selectedFilter >= 1 && settings.selectedFilter <= filters.size()) {
    dialog.selectNameFilter(filters.at(settings.selectedFilter - 1));
  }
  if (!settings.initialName.empty()) dialog.selectFile(QString::fromStdString(settings.initialName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().constFirst();
  const std::string path = QFile::encodeName(chosen).toStdString();
  RememberFolderOf(path);
  return path;
}

bool QtPlatform::IsExistingRegularFile(const std::string& path) {
  return toolkit::IsExistingRegularFile(path);
}

std::optional<std::string> QtPlatform::ReplaceFile(const std::string& path, const std::string& bytes) {
  return toolkit::ReplaceFileAtomically(path, bytes);
}

void QtPlatform::EndProgram(toolkit::ExitStatus status) {
  ended_ = status;
  if (window_ != nullptr) window_->hide();
  QCoreApplication::exit(static_cast<int>(status));
}

}  // namespace qtfrontend

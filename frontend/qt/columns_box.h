// A modal message whose lines hold columns parted by tabs: shown in a
// fixed-pitch font with tab stops wide enough for the widest usual entry,
// without wrapping, under its title and with only an OK button.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace qtfrontend {

class ColumnsBox : public QDialog {
  Q_OBJECT

 public:
  // A longer entry pushes only the rest of its own line.
  static constexpr const char* kWidestEntry = "Addr#256 = -1073741824 *";

  ColumnsBox(const QString& title, const QString& text, QWidget* parent);

  // The text as shown.
  QString text() const;

 private:
  QPlainTextEdit* page_;
};

}  // namespace qtfrontend

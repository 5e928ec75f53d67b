// A label that shows a value under a caption of its own, such as the loaded
// file under ".coe file": a screen reader announces the caption (the label's
// accessible name) and then the text the label shows now.
#pragma once

#include <QLabel>

namespace qtfrontend {

class CaptionedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CaptionedLabel(QWidget* parent);

  // Shows the text and tells a screen reader that the name changed.
  void ShowText(const QString& text);
  // Takes the caption as the label's accessible name.
  void ShowCaption(const QString& caption);

  // The name a screen reader announces.
  QString AnnouncedName() const;
};

}  // namespace qtfrontend

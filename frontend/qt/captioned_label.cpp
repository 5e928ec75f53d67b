/*
 * Makes a label that a screen reader announces as "caption: text". Building a label installs a
 * factory that gives Qt an accessible object whose name is AnnouncedName. ShowCaption stores the
 * caption, and ShowText reports a name change whenever the text changes.
 */
#include "frontend/qt/captioned_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qtfrontend {

namespace {

class CaptionedLabelAccessible : public QAccessibleWidget {
 public:
  explicit CaptionedLabelAccessible(CaptionedLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<CaptionedLabel*>(widget())->AnnouncedName();
    return QAccessibleWidget::text(kind);
  }
};

// Returns null for every other class, so Qt goes on to other factories and its own.
QAccessibleInterface* CaptionedLabelFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(CaptionedLabel::staticMetaObject.className())) {
    return new CaptionedLabelAccessible(static_cast<CaptionedLabel*>(object));
  }
  return nullptr;
}

}  // namespace

CaptionedLabel::CaptionedLabel(QWidget* parent) : QLabel(parent) {
  QAccessible::installFactory(CaptionedLabelFactory);  // installed once, however often asked
}

void CaptionedLabel::ShowText(const QString& text) {
  // The event is needed because the announced name contains the text; an unchanged text sends
  // none.
  if (text == this->text()) return;
  setText(text);
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void CaptionedLabel::ShowCaption(const QString& caption) {
  if (caption != accessibleName()) setAccessibleName(caption);  // which tells a screen reader
}

// A caption "Depth" and text "256" give "Depth: 256"; an empty caption still leaves the ": ".
QString CaptionedLabel::AnnouncedName() const {
  return accessibleName() + ": " + text();
}

}  // namespace qtfrontend

#include "frontend/qt/columns_box.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qtfrontend {

ColumnsBox::ColumnsBox(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), page_(new QPlainTextEdit(this)) {
  setWindowTitle(title);
  page_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  page_->setReadOnly(true);
  page_->setLineWrapMode(QPlainTextEdit::NoWrap);
  page_->setFrameShape(QFrame::NoFrame);
  const QFontMetrics metrics(page_->font());
  // Two blanks part a column from the next.
  const int tabStop = metrics.horizontalAdvance(QString(kWidestEntry) + "  ");
  page_->setTabStopDistance(tabStop);
  page_->setPlainText(text);

  // Room for the whole text where the screen has it; scroll bars beyond.
  const QSize textSize = metrics.boundingRect(QRect(), Qt::TextExpandTabs, text, tabStop).size();
  const int margins = 2 * (static_cast<int>(page_->document()->documentMargin()) + page_->frameWidth());
  // One more character and line of slack: the text layout rounds its own way.
  const QSize slack(metrics.averageCharWidth() + margins, metrics.lineSpacing() + margins);
  page_->setMinimumSize((textSize + slack).boundedTo(screen()->availableSize() * 0.9));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString ColumnsBox::text() const { return page_->toPlainText(); }

}  // namespace qtfrontend

#include "frontend/qt/columns_box.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace qtfrontend {

namespace {

// The room a text takes with its tabs expanded to the stops.
QSize TextSize(const QString& text, const QFontMetrics& metrics, int tabStop) {
  const QStringList lines = text.split('\n');
  int width = 0;
  for (const QString& line : lines) {
    const QStringList cells = line.split('\t');
    int x = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
      x += metrics.horizontalAdvance(cells.at(i));
      if (i + 1 < cells.size()) x = (x / tabStop + 1) * tabStop;
    }
    width = std::max(width, x);
  }
  return {width, static_cast<int>(lines.size()) * metrics.lineSpacing()};
}

}  // namespace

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
  const QSize textSize = TextSize(text, metrics, tabStop);
  const int margins = 2 * (static_cast<int>(page_->document()->documentMargin()) + page_->frameWidth());
  // One more character and line of slack: the text layout rounds its own way.
  const QSize slack(metrics.averageCharWidth() + margins, metrics.lineSpacing() + margins);
  const QSize wanted = textSize + slack;
  const QSize shown = wanted.boundedTo(screen()->availableSize() * 0.9);
  page_->setMinimumSize(shown);
  if (shown == wanted) {
    // Each scroll bar would take room from the other and call for it.
    page_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString ColumnsBox::text() const {
  return page_->toPlainText();
}

}  // namespace qtfrontend

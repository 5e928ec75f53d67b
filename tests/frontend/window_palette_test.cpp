// Every text of each window is legible under a light and a dark desktop
// palette. The colours are read from the rendered window, where the text
// meets its background, never from the window's own colour table.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>
#include <map>

#include "frontend/qt/colors.h"
#include "tests/frontend/window_fixture.h"
#include "tests/frontend/window_test_support.h"

using qtfrontend::ContrastRatio;
using windowtest::DialogWindow;

namespace {

// Close to the darker schemes desktops offer: light grey text on dark greys.
QPalette DarkPalette() {
  QPalette palette;
  const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xDC, 0xDC, 0xDC);
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor shownText = group == QPalette::Disabled ? QColor(0x80, 0x80, 0x80) : text;
    palette.setColor(group, QPalette::Window, window);
    palette.setColor(group, QPalette::WindowText, shownText);
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::AlternateBase, window);
    palette.setColor(group, QPalette::Text, shownText);
    palette.setColor(group, QPalette::Button, window);
    palette.setColor(group, QPalette::ButtonText, shownText);
    palette.setColor(group, QPalette::Light, window.lighter(150));
    palette.setColor(group, QPalette::Midlight, window.lighter(125));
    palette.setColor(group, QPalette::Mid, window.darker(150));
    palette.setColor(group, QPalette::Dark, window.darker(200));
    palette.setColor(group, QPalette::Shadow, Qt::black);
    palette.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    palette.setColor(group, QPalette::HighlightedText, Qt::black);
    palette.setColor(group, QPalette::ToolTipBase, window);
    palette.setColor(group, QPalette::ToolTipText, text);
    palette.setColor(group, QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
  }
  return palette;
}

// Where a widget draws its text, in its own coordinates, away from its frame.
QRect TextArea(QWidget* widget) {
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .adjusted(1, 1, -1, -1);
  }
  if (auto* option = qobject_cast<QRadioButton*>(widget)) {
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
  }
  if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    QStyleOptionGroupBox style;
    style.initFrom(box);
    style.text = box->title();
    style.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    style.lineWidth = 1;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &style, QStyle::SC_GroupBoxLabel, box);
  }
  if (qobject_cast<QLabel*>(widget) != nullptr) return widget->rect();
  return widget->rect().adjusted(4, 4, -4, -4);  // line edits and buttons
}

struct Drawn {
  QColor background;  // the colour most of the area shows
  QColor text;        // the colour that stands out most from it: the text's
};

// The colours of a widget's text as the window shows them.
Drawn DrawnColors(const QImage& shot, const QWidget& window, QWidget* widget) {
  const QRect area = TextArea(widget).translated(widget->mapTo(&window, QPoint(0, 0))).intersected(shot.rect());
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
  }
  QRgb background = 0;
  int most = 0;
  for (const auto& [rgb, count] : counts) {
    if (count > most) std::tie(background, most) = std::tie(rgb, count);
  }
  QColor text(background);
  for (const auto& [rgb, count] : counts) {
    if (ContrastRatio(QColor(rgb), QColor(background)) > ContrastRatio(text, QColor(background))) text = QColor(rgb);
  }
  return {QColor(background), text};
}

QString Describe(const QColor& color) {
  return color.name();
}

bool IsRed(const QColor& color) {
  const int hue = color.hsvHue();
  return color.hsvSaturationF() >= 0.4 && (hue <= 15 || hue >= 345);
}

}  // namespace

class WindowPaletteTest : public QObject {
  Q_OBJECT

 private:
  QPalette desktop;
  std::unique_ptr<DialogWindow> open;

  // Builds the program's window under the palette named by the row.
  void Open() {
    QFETCH(QString, program);
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? DarkPalette() : desktop);
    open = std::make_unique<DialogWindow>(program);
    QVERIFY(QTest::qWaitForWindowExposed(open->window.get()));
  }

  template <typename T = QWidget>
  T* Find(const char* name) {
    return windowtest::Find<T>(*open->window, name);
  }

  // The text cursor is drawn in a colour of its own: no field keeps the focus.
  void LeaveTheFields() { Find("CmdCancel")->setFocus(); }

  bool IsMemoryWindow() const { return open->dialog->form().find("CboAddressWidth") != nullptr; }

  static void AddRows() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("dark");
    for (const char* program : {"brelt", "quenta"}) {
      QTest::addRow("%s light", program) << program << false;
      QTest::addRow("%s dark", program) << program << true;
    }
  }

 private slots:
  void initTestCase() { desktop = QApplication::palette(); }

  void cleanup() {
    open.reset();
    QApplication::setPalette(desktop);
    QTRY_COMPARE(windowtest::LeftTopLevelWidgets(), QStringList{});
  }

  void contrastFollowsTheWcagFormula() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    // The lightest grey that passes on white, as the guidelines give it.
    QCOMPARE(qRound(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) * 100), 454);
  }

  void everyTextStandsOutFromItsBackground_data() { AddRows(); }

  // 4.5:1 for every text a user reads; disabled controls are exempt, as in
  // the guidelines.
  void everyTextStandsOutFromItsBackground() {
    Open();
    QTest::keyClicks(Find<QLineEdit>("TxtComponentName"), "ram1");  // an empty field shows no text
    LeaveTheFields();
    const QImage shot = open->window->grab().toImage();
    int measured = 0;
    for (QWidget* widget : open->window->findChildren<QWidget*>()) {
      const bool showsText = qobject_cast<QLabel*>(widget) != nullptr || qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QComboBox*>(widget) != nullptr ||
                             qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QGroupBox*>(widget) != nullptr;
      // A combo box's own line edit is measured with its box.
      if (!showsText || !widget->isVisible() || !widget->isEnabled() || widget->objectName().isEmpty()) continue;
      const Drawn drawn = DrawnColors(shot, *open->window, widget);
      const double contrast = ContrastRatio(drawn.text, drawn.background);
      QVERIFY2(contrast >= 4.5,
               qPrintable(QString("%1: %2 on %3 is %4:1")
                              .arg(widget->objectName(), Describe(drawn.text), Describe(drawn.background))
                              .arg(contrast, 0, 'f', 2)));
      ++measured;
    }
    // Six labels, four fields and three buttons; four labels, three fields, the group, two options and two buttons.
    QCOMPARE(measured, IsMemoryWindow() ? 13 : 12);
  }

  void theErrorRedReadsAndDiffersFromNormalText_data() { AddRows(); }

  // 3:1 for the error red, and a red, where the normal text is not.
  void theErrorRedReadsAndDiffersFromNormalText() {
    Open();
    auto* name = Find<QLineEdit>("TxtComponentName");
    QTest::keyClicks(name, "ram1");
    LeaveTheFields();
    const QColor normal = DrawnColors(open->window->grab().toImage(), *open->window, name).text;
    QVERIFY2(!IsRed(normal), qPrintable(Describe(normal)));

    QTest::keyClicks(name, "-");  // ends in "-": still a name
    name->clear();
    QTest::keyClicks(name, "1st");  // no name starts with a digit
    QStringList invalid{"TxtComponentName"};
    QTest::keyClicks(windowtest::SelectAll(Find<QComboBox>("CboDataWidth")), IsMemoryWindow() ? "40" : "3");
    invalid << "CboDataWidth";
    if (IsMemoryWindow()) {
      QTest::keyClicks(windowtest::SelectAll(Find<QComboBox>("CboAddressWidth")), "9");
      invalid << "CboAddressWidth";
    }
    LeaveTheFields();
    const QImage shot = open->window->grab().toImage();
    for (const QString& field : invalid) {
      QCOMPARE(open->Control(qPrintable(field)).foreColor(), toolkit::kRed);  // the number stays as the dialog set it
      const Drawn drawn = DrawnColors(shot, *open->window, Find(qPrintable(field)));
      const QString seen = field + ": " + Describe(drawn.text) + " on " + Describe(drawn.background);
      QVERIFY2(ContrastRatio(drawn.text, drawn.background) >= 3, qPrintable(seen));
      QVERIFY2(IsRed(drawn.text), qPrintable(seen));
    }
  }
};

QTEST_MAIN(WindowPaletteTest)
#include "window_palette_test.moc"

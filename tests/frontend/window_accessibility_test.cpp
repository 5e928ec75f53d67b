// What a screen reader and a keyboard user meet in each window: every field
// named by its label, every button by its caption, the file label by its
// caption and text, an invalid field told as such, and Alt + a letter for
// every field and button; a red field's tooltip says its rule. The captions
// the dialogs hold stay as they are.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/frontend/window_fixture.h"
#include "tests/frontend/window_test_support.h"

using windowtest::DialogWindow;

namespace {

// Assumes the widget has an accessible interface; a null one would crash here.
QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

// The label that names a field, as a screen reader finds it.
QString LabelOf(QWidget* field) {
  const auto relations = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
  // Empty when the field has no Label relation; otherwise the name of the first related object.
  return relations.isEmpty() ? QString() : relations.constFirst().first->text(QAccessible::Name);
}

}  // namespace

// Each test opens one program's window through DialogWindow. It then compares what Qt
// accessibility reports, or where focus goes, with the dialog's toolkit controls behind the
// widgets.
class WindowAccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<DialogWindow> open;

  void Open(const QString& program) {
    open = std::make_unique<DialogWindow>(program);
    QVERIFY(QTest::qWaitForWindowExposed(open->window.get()));
    // Making the window active sends key events, including Alt+letter shortcuts, to it and puts
    // focusWidget inside it.
    QApplication::setActiveWindow(open->window.get());
  }

  template <typename T = QWidget>
  T* Find(const char* name) {
    return windowtest::Find<T>(*open->window, name);
  }

  // Types the text over the whole text of the field, as a user does.
  static void TypeOver(QWidget* field, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
      QTest::keyClicks(windowtest::SelectAll(combo), text);
    } else {
      // A line edit is selected directly, so the typed text replaces its whole content.
      static_cast<QLineEdit*>(field)->selectAll();
      QTest::keyClicks(field, text);
    }
  }

 private slots:
  void cleanup() {
    open.reset();
    QTRY_COMPARE(windowtest::LeftTopLevelWidgets(), QStringList{});
  }

  void everyControlIsAnnouncedByItsLabelOrCaption_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("announced");
    const QList<std::pair<const char*, const char*>> memory = {{"TxtComponentName", "Component Name:"},
                                                               {"CboAddressWidth", "Address Width:"},
                                                               {"CboDepth", "Depth:"},
                                                               {"CboDataWidth", "Data Width:"},
                                                               {"CmdLoadInitValues", "Load Init Values..."},
                                                               {"CmdShowInitValues", "Show Init Values..."},
                                                               {"CmdGenerate", "Generate"},
                                                               {"CmdCancel", "Cancel"}};
    // Each row's tag joins the program and the control, e.g. "brelt CboDepth". Brelt rows use the
    // memory list and quenta rows the FIFO list.
    for (const auto& [control, announced] : memory)
      QTest::addRow("brelt %s", control) << "brelt" << control << announced;
    const QList<std::pair<const char*, const char*>> fifo = {{"TxtComponentName", "Component Name:"},
                                                             {"CboDataWidth", "Data Width:"},
                                                             {"CboMemoryDepth", "FIFO Depth:"},
                                                             {"OptSinglePortRAM", "Single Port RAM"},
                                                             {"OptDualPortRAM", "Dual Port RAM"},
                                                             {"CmdGenerate", "Generate"},
                                                             {"CmdCancel", "Cancel"}};
    for (const auto& [control, announced] : fifo)
      QTest::addRow("quenta %s", control) << "quenta" << control << announced;
  }

  // Fields by the label that is their buddy (Qt on Linux names a combo box
  // by its value and gives its label as a relation), buttons by caption
  // without the mnemonic's ampersand.
  void everyControlIsAnnouncedByItsLabelOrCaption() {
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(QString, announced);
    Open(program);
    QWidget* widget = Find(qPrintable(control));
    // Buttons are checked by their own accessible name. Fields are checked by the label a screen
    // reader relates to them.
    if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
      QCOMPARE(AccessibleText(widget, QAccessible::Name), announced);
    } else {
      QCOMPARE(LabelOf(widget), announced);
    }
    // The dialog's own caption must equal the announced text for a button and be empty for a
    // field. So a field's name comes from its label, and a button's caption holds no ampersand.
    QCOMPARE(QString::fromStdString(open->Control(qPrintable(control)).caption()),
             widget->inherits("QAbstractButton") ? announced : QString());
  }

  void theFileLabelIsAnnouncedWithTheFileItShows() {
    Open("brelt");
    auto* label = Find<QLabel>("LblFilename");
    QCOMPARE(AccessibleText(label, QAccessible::Name), QString(".coe file: no init values read"));
    // The name is the LabelCoeFile caption, a colon and a space, then whatever LblFilename shows,
    // so it follows the label's text.
    QCOMPARE(AccessibleText(label, QAccessible::Name), ".coe file: " + label->text());
    QCOMPARE(AccessibleText(Find("LabelCoeFile"), QAccessible::Name), QString(".coe file"));
  }

  // Each row gives one value the field refuses and one it accepts, typed over the field in turn.
  void anInvalidFieldIsToldInWordsUntilItIsValidAgain_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("invalid");
    QTest::addColumn<QString>("valid");
    QTest::newRow("brelt name") << "brelt"
                                << "TxtComponentName"
                                << "1st"
                                << "ram1";
    QTest::newRow("brelt address width") << "brelt"
                                         << "CboAddressWidth"
                                         << "9"
                                         << "6";
    QTest::newRow("brelt data width") << "brelt"
                                      << "CboDataWidth"
                                      << "40"
                                      << "12";
    QTest::newRow("quenta name") << "quenta"
                                 << "TxtComponentName"
                                 << "fifo"
                                 << "fifo1";
    QTest::newRow("quenta data width") << "quenta"
                                       << "CboDataWidth"
                                       << "3"
                                       << "32";
  }

  void anInvalidFieldIsToldInWordsUntilItIsValidAgain() {
    QFETCH(QString, program);
    QFETCH(QString, field);
    QFETCH(QString, invalid);
    QFETCH(QString, valid);
    Open(program);
    QWidget* widget = Find(qPrintable(field));
    // A fresh field has no description; one appears only while the field is judged invalid.
    QCOMPARE(AccessibleText(widget, QAccessible::Description), QString());
    auto* combo = qobject_cast<QComboBox*>(widget);
    const auto typeOver = [&](const QString& text) {
      if (combo != nullptr) {
        QTest::keyClicks(windowtest::SelectAll(combo), text);
      } else {
        static_cast<QLineEdit*>(widget)->selectAll();
        QTest::keyClicks(widget, text);
      }
    };
    typeOver(invalid);
    // Red in the dialog's control goes with the words "invalid value" in the description; a valid
    // value clears them again.
    QCOMPARE(open->Control(qPrintable(field)).foreColor(), toolkit::kRed);
    QCOMPARE(AccessibleText(widget, QAccessible::Description), QString("invalid value"));
    typeOver(valid);
    QCOMPARE(AccessibleText(widget, QAccessible::Description), QString());
  }

  void aRedFieldsTooltipSaysItsRuleUntilItIsValidAgain_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("invalid");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("rule");
    // %1 takes the program's name in capitals. "TwinOx" fails for twinox because any letter case
    // of TWINOX is refused, and "fifo" fails for quenta the same way. "1st" starts with a digit.
    const QString name =
        "letters, digits, _ and -, not starting with a digit, not %1 in any letter case; at most 8 "
        "characters";
    QTest::newRow("brelt name") << "brelt"
                                << "TxtComponentName"
                                << "1st"
                                << "rom1" << name.arg("BRELT");
    QTest::newRow("twinox name") << "twinox"
                                 << "TxtComponentName"
                                 << "TwinOx"
                                 << "twinox2" << name.arg("TWINOX");
    // 3 lies just under clavo's 4 to 8 bits, and 8 is its top.
    QTest::newRow("clavo address width") << "clavo"
                                         << "CboAddressWidth"
                                         << "3"
                                         << "8"
                                         << "4 to 8 bits";
    QTest::newRow("brelt data width") << "brelt"
                                      << "CboDataWidth"
                                      << "32"
                                      << "31"
                                      << "2 to 31 bits";
    QTest::newRow("quenta name") << "quenta"
                                 << "TxtComponentName"
                                 << "fifo"
                                 << "f_1" << name.arg("FIFO");
    QTest::newRow("quenta data width") << "quenta"
                                       << "CboDataWidth"
                                       << "81"
                                       << "4"
                                       << "4 to 80 bits";
  }
  void aRedFieldsTooltipSaysItsRuleUntilItIsValidAgain() {
    QFETCH(QString, program);
    QFETCH(QString, field);
    QFETCH(QString, invalid);
    QFETCH(QString, valid);
    QFETCH(QString, rule);
    Open(program);
    QWidget* widget = Find(qPrintable(field));
    QCOMPARE(widget->toolTip(), QString());
    TypeOver(widget, invalid);
    // The tooltip is set only while the control is red and clears once the colour returns to
    // kSystemWindowText.
    QCOMPARE(open->Control(qPrintable(field)).foreColor(), toolkit::kRed);
    QCOMPARE(widget->toolTip(), rule);
    TypeOver(widget, valid);
    QCOMPARE(open->Control(qPrintable(field)).foreColor(), toolkit::kSystemWindowText);
    QCOMPARE(widget->toolTip(), QString());
  }

  // The words follow the dialog's judgement, not the colour it shows it in.
  void theWordsFollowTheInvalidFlagNotTheColour() {
    Open("brelt");
    toolkit::Control& field = *open->dialog->form().find("CboDataWidth");
    QWidget* widget = Find("CboDataWidth");
    // The control is changed in the dialog directly, not by typing, so Refresh must push the
    // change into the window before it is read.
    field.setForeColor(toolkit::kRed);
    open->window->Refresh();
    // Red alone gives no description. Only the invalid flag, even with the normal colour, gives
    // the words.
    QCOMPARE(AccessibleText(widget, QAccessible::Description), QString());
    field.setForeColor(toolkit::kSystemWindowText);
    field.setInvalid(true);
    open->window->Refresh();
    QCOMPARE(AccessibleText(widget, QAccessible::Description), QString("invalid value"));
  }

  void altAndALetterReachesEveryFieldAndButton_data() {
    QTest::addColumn<QString>("program");
    // Letter i in keys goes with entry i in reached. Both rows hold seven of each.
    QTest::addColumn<QString>("keys");         // the mnemonic letters, in the form's order
    QTest::addColumn<QStringList>("reached");  // the control each letter gives the focus to
    QTest::newRow("brelt") << "brelt"
                           << "cadwlgn"
                           << QStringList{"TxtComponentName",  "CboAddressWidth", "CboDepth", "CboDataWidth",
                                          "CmdLoadInitValues", "CmdGenerate",     "CmdCancel"};
    QTest::newRow("quenta") << "quenta"
                            << "cdfspga"
                            << QStringList{"TxtComponentName", "CboDataWidth", "CboMemoryDepth", "OptSinglePortRAM",
                                           "OptDualPortRAM",   "CmdGenerate",  "CmdCancel"};
  }

  // Fields take the focus; buttons are pressed. Here every button press
  // happens in a window whose dialog records what it would do.
  void altAndALetterReachesEveryFieldAndButton() {
    QFETCH(QString, program);
    QFETCH(QString, keys);
    QFETCH(QStringList, reached);
    Open(program);
    for (qsizetype i = 0; i < keys.size(); ++i) {
      QWidget* target = Find(qPrintable(reached.at(i)));
      // A press on a push button is counted by its clicked signal. QTRY waits because the click
      // arrives only after the button shows pressed.
      if (auto* button = qobject_cast<QPushButton*>(target)) {
        QSignalSpy pressed(button, &QPushButton::clicked);
        // The key goes to whatever has focus, as a user's key would, so each letter also starts
        // from where the last one left the focus.
        QTest::keyClick(QApplication::focusWidget(), keys.at(i).toLatin1(), Qt::AltModifier);
        QTRY_COMPARE(pressed.count(), 1);  // a mnemonic shows the button pressed for a moment
      } else {
        QTest::keyClick(QApplication::focusWidget(), keys.at(i).toLatin1(), Qt::AltModifier);
        // A field passes when it or one of its children has focus, as an editable combo hands
        // focus to its inner line edit.
        QVERIFY2(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()), qPrintable(reached.at(i)));
      }
    }
    // OptDualPortRAM is a radio button, so it went through the focus branch. Its Alt letter must
    // also have checked it.
    if (program == "quenta") QVERIFY(Find<QRadioButton>("OptDualPortRAM")->isChecked());
  }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"

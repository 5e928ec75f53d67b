/*
 * Picks the letters for Alt shortcuts in a window's captions and marks them. Take claims a free
 * letter, and Marked finds that letter again with the same two passes, word starts first, so the
 * marker lands where Take chose it.
 */
#include "frontend/qt/mnemonics.h"

namespace qtfrontend {

namespace {

// Index 0, or any index after a character that is neither letter nor digit, counts as a word
// start.
bool StartsWord(const QString& text, qsizetype index) {
  return index == 0 || !text.at(index - 1).isLetterOrNumber();
}

// Where the letter stands in the caption: a word's first letter first.
qsizetype IndexOf(const QString& caption, QChar letter) {
  for (const bool wordStartsOnly : {true, false}) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
      if (caption.at(i).toLower() == letter && (!wordStartsOnly || StartsWord(caption, i))) return i;
    }
  }
  return -1;
}

}  // namespace

QChar Mnemonics::Take(const QString& caption) {
  for (const bool wordStartsOnly : {true, false}) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
      const QChar letter = caption.at(i).toLower();
      if (letter.isLetter() && !taken_.contains(letter) && (!wordStartsOnly || StartsWord(caption, i))) {
        taken_.insert(letter);
        return letter;
      }
    }
  }
  // A null character means no letter was free.
  return {};
}

QString Marked(const QString& caption, QChar letter) {
  const qsizetype at = letter.isNull() ? -1 : IndexOf(caption, letter);
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Example: Marked("A&B", 'b') traces to "A&&&B", the original ampersand doubled and a marker
    // before B.
    if (i == at) shown += '&';
    shown += caption.at(i);
    if (caption.at(i) == '&') shown += '&';
  }
  return shown;
}

}  // namespace qtfrontend

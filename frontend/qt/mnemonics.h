// Alt + an underlined letter for the captions of a window: each caption gets
// a letter no earlier caption took, the first letter of a word when one is
// free. The ampersand that marks it is a matter of display only.
#pragma once

#include <QChar>
#include <QSet>
#include <QString>

namespace qtfrontend {

class Mnemonics {
 public:
  // The letter the caption gets (lower case), or a null character when every
  // letter of it is taken.
  QChar Take(const QString& caption);

 private:
  QSet<QChar> taken_;
};

// The caption as a label or button shows it: a literal ampersand doubled and
// one before the letter, where Take found it.
QString Marked(const QString& caption, QChar letter);

}  // namespace qtfrontend

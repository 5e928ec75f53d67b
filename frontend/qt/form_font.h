// The font the forms are drawn in.
#pragma once

#include <QFont>

namespace qtfrontend {

// 8.25-point bold sans serif, for every control of a form.
QFont FormFont();

}  // namespace qtfrontend

#pragma once
// An edit box whose text is typed in capitals (the upper-case character style of a few boxes).
class QLineEdit;

namespace grabwell {

void TypeInCapitals(QLineEdit* edit);

}  // namespace grabwell

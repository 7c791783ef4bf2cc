#include "app/controls/capitals_edit.h"

#include <QLineEdit>

namespace grabwell {

void TypeInCapitals(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const int at = edit->cursorPosition();
        if (text != text.toUpper()) edit->setText(text.toUpper());
        edit->setCursorPosition(at);
    });
}

}  // namespace grabwell

#include "app/base/file_dialog_filter.h"

#include "app/base/interface_language.h"
#include "app/base/qt_conversions.h"

namespace grabwell {

QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = ToQString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        const qsizetype open = name.lastIndexOf(u'(');
        if (open >= 0 && name.endsWith(u')')) name.truncate(open);
        else name += u' ';
        name = Translated(ToStdString(name.trimmed())) + u' ';  // the shown name; the patterns stay
        filters << name + u'(' + patterns + u')';
    }
    return filters;
}

}  // namespace grabwell

#pragma once
// File dialog filters: the program keeps them as "name|patterns|name|patterns…" with the patterns
// separated by ";"; Qt's dialogs take one "name (pattern pattern…)" per entry.
#include <string>

#include <QStringList>

namespace grabwell {

// One Qt name filter per entry: the name with its bracketed pattern list (added when it has none)
// holding the entry's patterns separated by spaces.
QStringList QtNameFilters(const std::string& filter);

}  // namespace grabwell

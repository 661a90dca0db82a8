#pragma once

#include <QString>

// A table or column name as SQL writes it: in double quotes, a quote inside doubled, so that
// any name stays a name. Names come from the schema or from the file's own tables, never
// from values; values always travel as bound parameters.
inline QString quotedIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

/*
 * Writes and reads back the connection string that carries the database path. build quotes the
 * path when its characters would otherwise end or alter the value; dataSource walks the key=value
 * pairs from the left, and readValue undoes the quoting. Both sides must keep the same quoting
 * rules, or a path would not come back unchanged.
 */
#include "ConnectionString.h"

#include "DataError.h"

namespace connection_string {
namespace {

bool needsQuotes(const QString &value)
{
    return value.contains(u';') || value.contains(u'"') || value.contains(u'\'') ||
           value != value.trimmed();
}

QString quoted(const QString &value)
{
    QString inner = value;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// Reads one value starting at pos (just after "key="); leaves pos after the value.
QString readValue(const QString &text, qsizetype &pos)
{
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    if (pos < text.size() && (text[pos] == u'"' || text[pos] == u'\'')) {
        const QChar quote = text[pos++];
        QString value;
        while (pos < text.size()) {
            if (text[pos] == quote) {
                // A doubled quote stands for one, so "a""b" reads as a"b. A single one ends the
                // value; without a closing quote the value runs to the end of the text.
                if (pos + 1 < text.size() && text[pos + 1] == quote) {
                    value += quote;
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            value += text[pos++];
        }
        while (pos < text.size() && text[pos] != u';')
            ++pos;
        return value;
    }
    const qsizetype end = text.indexOf(u';', pos);
    const qsizetype stop = end < 0 ? text.size() : end;
    QString value = text.mid(pos, stop - pos).trimmed();
    pos = stop;
    return value;
}

} // namespace

QString build(const QString &folder, const QString &tail)
{
    const qsizetype split = tail.indexOf(u';');
    const QString file = split < 0 ? tail : tail.left(split);
    // The rest keeps its leading ";", so it can follow the data source directly.
    const QString rest = split < 0 ? QString() : tail.mid(split);
    const QString source = folder + file;
    return QString::fromLatin1(prefix) + (needsQuotes(source) ? quoted(source) : source) + rest;
}

QString dataSource(const QString &connectionString)
{
    qsizetype pos = 0;
    const QString &text = connectionString;
    while (pos < text.size()) {
        const qsizetype eq = text.indexOf(u'=', pos);
        if (eq < 0)
            break;
        const QString key = text.mid(pos, eq - pos).trimmed();
        pos = eq + 1;
        // The value is read for other keys too, because this moves pos past it: a ";" or "="
        // inside quotes then starts no new pair.
        const QString value = readValue(text, pos);
        if (key.compare(QStringLiteral("Data Source"), Qt::CaseInsensitive) == 0)
            return value;
        if (pos < text.size() && text[pos] == u';')
            ++pos;
    }
    throw DataError(QStringLiteral("The connection string names no database file: %1")
                        .arg(connectionString));
}

} // namespace connection_string

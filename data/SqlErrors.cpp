/*
 * Maps a failed SQLite call to a DataError whose text fits the cause. primaryCode reduces the
 * driver's code to one number, and raise chooses the text by it, filling in the file path and, in
 * most cases, the caller's description of the action. Each branch throws, so control never returns
 * to the caller.
 */
#include "SqlErrors.h"

#include "AccessFile.h"
#include "DataError.h"

#include <QSqlError>

namespace sql_errors {
namespace {

// Primary SQLite result codes, as the driver reports them in nativeErrorCode().
enum : int {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26,
};

// Extended SQLite codes carry the primary code in their low byte, so 517 (5 + 2 * 256) becomes 5,
// Busy. A native code that is not a number gives -1, which matches no case in raise and ends in
// its default branch.
int primaryCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

} // namespace

void raise(const QSqlError &error, const QString &filePath, const QString &what)
{
    switch (primaryCode(error)) {
    case Busy:
    case Locked:
        throw DataError(QStringLiteral("%1 failed: the database file %2 is locked by another "
                                       "program. Close the other program and try again.")
                            .arg(what, filePath));
    case ReadOnly:
        throw DataError(QStringLiteral("%1 failed: the database file %2 is read-only, so no "
                                       "change can be saved.")
                            .arg(what, filePath));
    case CantOpen:
        throw DataError(
            QStringLiteral("The database file %1 cannot be opened.").arg(filePath));
    case NotADatabase:
    case Corrupt:
        // An Access file can end up here too, so the path is checked before the file is called
        // damaged.
        if (access_file::isAccessDatabase(filePath))
            throw DataError(access_file::notReadText(filePath));
        throw DataError(QStringLiteral("%1 is not a database file, or it is damaged.")
                            .arg(filePath));
    case Full:
        throw DataError(QStringLiteral("%1 failed: the disk holding %2 is full.")
                            .arg(what, filePath));
    case IoError:
        throw DataError(QStringLiteral("%1 failed: the database file %2 could not be read or "
                                       "written (%3).")
                            .arg(what, filePath, error.databaseText()));
    default:
        throw DataError(QStringLiteral("%1 failed on %2: %3")
                            .arg(what, filePath, error.databaseText().isEmpty()
                                                     ? error.text()
                                                     : error.databaseText()));
    }
}

} // namespace sql_errors

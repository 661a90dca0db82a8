/*
 * Wraps one SQLite connection, registered with Qt under a name of its own, so that several banks
 * can be open at once. The constructor opens the connection and probes the schema; run carries the
 * statements, also those behind tables and columns, and turns failures into DataError; the
 * destructor closes and unregisters. Queries returned by run use this connection and should be
 * gone before the BankFile is.
 */
#include "BankFile.h"

#include "../../data/AccessFile.h"
#include "../../data/DataError.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

namespace {

// Qt replaces a connection added again under a name in use, so each call takes the next number:
// colreg-bank-0, then colreg-bank-1. The atomic counter keeps names distinct across threads.
QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("colreg-bank-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

BankFile::BankFile(const QString &path, Mode mode) : m_path(path), m_connection(newConnectionName())
{
    const QFileInfo info(path);
    if (mode != Mode::Create && !info.isFile())
        throw DataError(QStringLiteral("The bank file %1 was not found.").arg(path));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // As a URI, so that read-only mode holds and odd characters stay part of the path.
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // With rw SQLite refuses a missing file; with rwc it creates one.
    url.setQuery(mode == Mode::ReadOnly    ? QStringLiteral("mode=ro")
                 : mode == Mode::ReadWrite ? QStringLiteral("mode=rw")
                                           : QStringLiteral("mode=rwc"));
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db.setConnectOptions(mode == Mode::ReadOnly
                             ? QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY")
                             : QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open()) {
        const QString text = db.lastError().text();
        // The destructor does not run when the constructor throws, so the connection is removed
        // here. The error text is read first, while the handle is still there.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        throw DataError(QStringLiteral("The bank file %1 cannot be opened: %2").arg(path, text));
    }
    // SQLite opens any file lazily; reading the schema shows whether it is a database.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString text = probe.lastError().databaseText();
        // Query and handle both have to let go before removeDatabase, or Qt warns that the
        // connection is still in use.
        probe = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        if (access_file::isAccessDatabase(path))
            throw DataError(access_file::notReadText(path));
        throw DataError(
            QStringLiteral("The file %1 cannot be read as a bank file: %2").arg(path, text));
    }
}

BankFile::~BankFile()
{
    {
        // The inner block ends the life of this handle before removeDatabase is called.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase BankFile::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

QSqlQuery BankFile::run(const QString &statement, const QVariantList &values,
                        const QString &what) const
{
    QSqlQuery query(database());
    // Callers step through the rows once with next(), so Qt need not cache them.
    query.setForwardOnly(true);
    bool done = query.prepare(statement);
    if (done) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        done = query.exec();
    }
    if (!done)
        throw DataError(
            QStringLiteral("%1: %2 failed: %3")
                .arg(m_path, what.isEmpty() ? statement : what, query.lastError().text()));
    return query;
}

QStringList BankFile::tables() const
{
    QSqlQuery query = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QStringList BankFile::columns(const QString &table) const
{
    QSqlQuery query = run(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"),
                          {table}, QStringLiteral("reading the columns of %1").arg(table));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

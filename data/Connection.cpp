#include "Connection.h"

#include "ConnectionString.h"
#include "DataError.h"
#include "SqlErrors.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

Connection::Connection(const QString &name) : m_name(name) {}

Connection::~Connection()
{
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

void Connection::open()
{
    if (m_open)
        return;
    const QString path = connection_string::dataSource(m_connectionString);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DataError(QStringLiteral("The database file %1 was not found. It must stand "
                                       "beside the program, under this name.")
                            .arg(path));

    // Opened as a URI with mode=rw, so SQLite never creates the file; the path is
    // percent-encoded, so "?", "#" and "%" in a folder name stay part of the path.
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    url.setQuery(QStringLiteral("mode=rw"));
    QSqlDatabase db = QSqlDatabase::contains(m_name)
                          ? QSqlDatabase::database(m_name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    m_filePath = path;
    if (!db.open())
        sql_errors::raise(db.lastError(), path, QStringLiteral("Opening the database"));
    try {
        checkIsDatabase();
    } catch (...) {
        db.close();
        throw;
    }
    m_open = true;
}

// SQLite opens any file lazily; reading the schema shows whether it really is a database.
void Connection::checkIsDatabase()
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        sql_errors::raise(query.lastError(), m_filePath, QStringLiteral("Reading the database"));
}

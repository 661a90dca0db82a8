/*
 * Opens an SQLite file under a fresh UUID as connection name, so several connections can coexist;
 * failure is kept in the open flag and error text, not thrown.
 */
#include "DirectConnection.h"

#include <QSqlError>
#include <QUuid>

DirectConnection::DirectConnection(const QString &path, int busyTimeoutMs)
    : m_name(QUuid::createUuid().toString())
{
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    if (busyTimeoutMs > 0)
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    m_open = db.open();
    m_error = db.lastError().text();
}

DirectConnection::~DirectConnection()
{
    // Passing false keeps the lookup from reopening a closed connection. The temporary handle is
    // gone before removeDatabase, which expects no handle still in use.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

#include "Connection.h"

#include "ConnectionString.h"
#include "DataError.h"
#include "SqlErrors.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

// The toolkit keeps connections by name: each one gets its own, so that two programs'
// worth of tables (in a benchmark, say) can live in one process.
QString uniqueName(const QString &name)
{
    static int made = 0;
    return QStringLiteral("%1#%2").arg(name).arg(++made);
}

} // namespace

Connection::Connection(const QString &name) : m_name(uniqueName(name)) {}

Connection::~Connection()
{
    // The tables go before their connection: none is left to be told of a rollback.
    m_undo.clear();
    rollback();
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

void Connection::run(const QString &statement, const QString &what)
{
    QSqlQuery query(database());
    if (!query.exec(statement))
        sql_errors::raise(query.lastError(), m_filePath, what);
}

void Connection::begin()
{
    if (m_inTransaction)
        throw DataError(QStringLiteral("A change to %1 was begun while another was under way.")
                            .arg(m_filePath));
    open();
    run(QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("Starting a change"));
    m_inTransaction = true;
}

void Connection::commit()
{
    if (!m_inTransaction)
        return;
    try {
        run(QStringLiteral("COMMIT"), QStringLiteral("Saving a change"));
    } catch (...) {
        rollback();
        throw;
    }
    m_inTransaction = false;
    m_undo.clear();
}

void Connection::rollback() noexcept
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
    auto undo = std::move(m_undo);
    m_undo.clear();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
            // The table shows what it can; the rollback itself has happened.
        }
    }
}

void Connection::onRollback(std::function<void()> undo)
{
    if (m_inTransaction)
        m_undo.push_back(std::move(undo));
}

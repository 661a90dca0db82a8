#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

// The program's one connection to its database file. The connection string names the
// file; opening reads the file name back out of it and opens that SQLite file read-write.
// The file is never created: a missing file is an error. Writes that belong together go
// into one transaction (Transaction.h).
class Connection
{
public:
    // name tells the connection apart in messages of the toolkit; several connections may
    // carry the same one.
    explicit Connection(const QString &name);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void setConnectionString(const QString &text) { m_connectionString = text; }
    const QString &connectionString() const { return m_connectionString; }

    // Opens the file named by the connection string; does nothing when open already.
    // Throws DataError with a text for the user when the file is missing, locked
    // or not a database.
    void open();
    bool isOpen() const { return m_open; }

    const QString &filePath() const { return m_filePath; }
    QSqlDatabase database() const;

    // How long a statement waits for a lock held by another program before failing.
    static constexpr int busyTimeoutMs = 5000;

    // The transaction under way (Transaction.h). begin() takes the write lock at once, so
    // that a transaction never fails half-way for a lock another program holds; it throws
    // DataError, also when a transaction is under way already. commit() throws DataError
    // after rolling back. rollback() never throws; it runs, newest first, what the tables
    // registered to undo, so that they show the file as it is again.
    void begin();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return m_inTransaction; }
    void onRollback(std::function<void()> undo);

private:
    void checkIsDatabase();
    void run(const QString &statement, const QString &what);

    QString m_name;
    QString m_connectionString;
    QString m_filePath;
    bool m_open = false;
    bool m_inTransaction = false;
    std::vector<std::function<void()>> m_undo;
};

#pragma once

#include <QSqlDatabase>
#include <QString>

// The program's one connection to its database file. The connection string names the
// file; opening reads the file name back out of it and opens that SQLite file read-write.
// The file is never created: a missing file is an error.
class Connection
{
public:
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

private:
    void checkIsDatabase();

    QString m_name;
    QString m_connectionString;
    QString m_filePath;
    bool m_open = false;
};

#pragma once

#include <QSqlDatabase>
#include <QString>

// A connection of its own to a database file, apart from the program's, closed and
// removed when it goes out of scope.
class DirectConnection
{
public:
    explicit DirectConnection(const QString &path, int busyTimeoutMs = 0);
    ~DirectConnection();
    DirectConnection(const DirectConnection &) = delete;
    DirectConnection &operator=(const DirectConnection &) = delete;

    bool isOpen() const { return m_open; }
    const QString &error() const { return m_error; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
    QString m_error;
};

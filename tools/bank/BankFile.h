#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A bank file opened by the bank tool: a connection of its own, closed and removed when
// the object goes. Read-only opening never creates or changes the file.
class BankFile
{
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    // Throws DataError when the file is missing (ReadOnly, ReadWrite), cannot be opened,
    // or is not a database.
    BankFile(const QString &path, Mode mode);
    ~BankFile();
    BankFile(const BankFile &) = delete;
    BankFile &operator=(const BankFile &) = delete;

    QSqlDatabase database() const;
    const QString &path() const { return m_path; }

    // Prepares and runs a statement with the values bound in order; throws DataError
    // naming the file and `what` when it fails.
    QSqlQuery run(const QString &statement, const QVariantList &values = {},
                  const QString &what = {}) const;

    // The names of the tables, and the columns of one table in their order.
    QStringList tables() const;
    QStringList columns(const QString &table) const;

private:
    QString m_path;
    QString m_connection;
};

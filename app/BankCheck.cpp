#include "BankCheck.h"

#include "../data/Connection.h"
#include "../data/DataError.h"
#include "../data/SqlErrors.h"

#include <QSqlError>
#include <QSqlQuery>

namespace bank_check {
namespace {

const QString checking = QStringLiteral("Checking the question numbers");

[[noreturn]] void fail(const QSqlQuery &query, const Connection &connection)
{
    sql_errors::raise(query.lastError(), connection.filePath(), checking);
}

// True when Nr_Intreb is the table's one INTEGER PRIMARY KEY: SQLite then stores only
// whole numbers in it, and the table need not be read.
bool numbersAreTheIntegerKey(const Connection &connection)
{
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("PRAGMA table_info(Intrebari)")))
        fail(query, connection);
    bool integerKey = false;
    int keyColumns = 0;
    while (query.next()) {
        const bool key = query.value(5).toInt() > 0;
        keyColumns += key ? 1 : 0;
        if (key && query.value(1).toString().compare(u"Nr_Intreb", Qt::CaseInsensitive) == 0)
            integerKey = query.value(2).toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0;
    }
    return integerKey && keyColumns == 1;
}

} // namespace

void requireWholeQuestionNumbers(const Connection &connection)
{
    if (numbersAreTheIntegerKey(connection))
        return;
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT Nr_Intreb FROM Intrebari WHERE typeof(Nr_Intreb) "
                                   "NOT IN ('integer', 'null') LIMIT 1")))
        fail(query, connection);
    if (query.next())
        throw DataError(QStringLiteral("The question bank %1 is damaged: every question "
                                       "number (Nr_Intreb) must be a whole number, but one "
                                       "is \"%2\".")
                            .arg(connection.filePath(), query.value(0).toString()));
}

} // namespace bank_check

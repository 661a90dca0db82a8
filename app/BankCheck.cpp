/*
 * Refuses a question bank in which a question number is stored as something other than an integer
 * or null. SQLite keeps a type with each value, not just with the column, so the check asks typeof
 * for the stored form.
 */
#include "BankCheck.h"

#include "../data/Connection.h"
#include "../data/DataError.h"
#include "../data/SqlErrors.h"
#include "../data/Table.h"

#include <QSqlError>
#include <QSqlQuery>

namespace bank_check {

void requireWholeQuestionNumbers(const Table &questions, const Connection &connection)
{
    if (questions.isRowIdKey(QStringLiteral("Nr_Intreb")))
        return; // nothing else can be stored there: the table need not be read
    QSqlQuery query(connection.database());
    // One offending row is enough to refuse the bank, hence LIMIT 1; its value is quoted in the
    // message.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT Nr_Intreb FROM Intrebari WHERE typeof(Nr_Intreb) "
                                   "NOT IN ('integer', 'null') LIMIT 1")))
        sql_errors::raise(query.lastError(), connection.filePath(),
                          QStringLiteral("Checking the question numbers"));
    if (query.next())
        throw DataError(QStringLiteral("The question bank %1 is damaged: every question "
                                       "number (Nr_Intreb) must be a whole number, but one "
                                       "is \"%2\".")
                            .arg(connection.filePath(), query.value(0).toString()));
}

} // namespace bank_check

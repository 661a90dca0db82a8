/*
 * Keeps the learner's answers as rows of Rezultate and reads them back as tests, answers and
 * per-question counts. Confirming posts the sheet's row and appends its record row in one
 * transaction. The reading methods all go through select(), which gives no rows when the bank
 * keeps no record. m_test ties new rows to a test, and recency is judged by rowid, not by the
 * stored times.
 */
#include "AnswerRecord.h"

#include "Connection.h"
#include "SqlErrors.h"
#include "Table.h"
#include "Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

AnswerRecord::AnswerRecord(Connection &connection, Table &results)
    : m_connection(connection), m_results(results)
{}

const QStringList &AnswerRecord::columns()
{
    static const QStringList names = {QStringLiteral("Test"),      QStringLiteral("Ora"),
                                      QStringLiteral("Nr_Intreb"), QStringLiteral("R1"),
                                      QStringLiteral("Rb"),        QStringLiteral("Rd")};
    return names;
}

bool AnswerRecord::kept() const
{
    return m_results.isOpen() &&
           std::all_of(columns().cbegin(), columns().cend(),
                       [this](const QString &column) { return m_results.fieldIndex(column) >= 0; });
}

QString AnswerRecord::timeText(const QDateTime &time)
{
    // Local time is written without an offset or a Z, so times given in different zones are stored
    // in one form.
    return time.toLocalTime().toString(Qt::ISODateWithMs);
}

void AnswerRecord::startTest(const QDateTime &pressed)
{
    m_test = timeText(pressed);
}

void AnswerRecord::endTest()
{
    // With m_test empty, a confirmation that comes before the next startTest() takes the test of
    // the last recorded row.
    m_test.clear();
}

void AnswerRecord::confirm(Table &sheet, const QDateTime &confirmed)
{
    if (!kept()) {
        sheet.post();
        return;
    }
    // Settled before the transaction begins: if this read throws, the sheet has not been posted.
    // The value stays in m_test, so later confirmations join the same test.
    if (m_test.isEmpty())
        m_test = continuedTest(confirmed);
    try {
        Transaction transaction(m_connection);
        sheet.post();
        // A row another program deleted holds no answer (a changed one fails its post), so
        // it gets no record row either.
        if (sheet.currentRowStored())
            writeRow(sheet, confirmed);
        transaction.commit();
    } catch (...) {
        m_results.cancel(); // rolled back already: the row is given up, not left pending
        throw;
    }
}

void AnswerRecord::writeRow(const Table &sheet, const QDateTime &confirmed)
{
    m_results.append();
    m_results.setValue(QStringLiteral("Test"), m_test);
    m_results.setValue(QStringLiteral("Ora"), timeText(confirmed));
    for (const char *column : {"Nr_Intreb", "R1", "Rb", "Rd"}) {
        const QString name = QString::fromLatin1(column);
        m_results.setValue(name, sheet.value(name));
    }
    m_results.post();
}

QString AnswerRecord::continuedTest(const QDateTime &confirmed) const
{
    const auto last =
        select(QStringLiteral("SELECT Test FROM Rezultate ORDER BY rowid DESC LIMIT 1"), {});
    // The query yields at most one row of one column; no row means the record is still empty.
    return last.isEmpty() ? timeText(confirmed) : last.first().first().toString();
}

QList<QVariantList> AnswerRecord::select(const QString &sql, const QVariantList &values) const
{
    QList<QVariantList> rows;
    // Checked before preparing, since SQL naming a missing column would raise an error instead of
    // reading as empty.
    if (!kept())
        return rows;
    QSqlQuery query(m_connection.database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        sql_errors::raise(query.lastError(), m_connection.filePath(),
                          QStringLiteral("Reading the record of answers"));
    // Values are bound by position, so they must come in the order of the question marks in the
    // SQL.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        sql_errors::raise(query.lastError(), m_connection.filePath(),
                          QStringLiteral("Reading the record of answers"));
    const int width = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < width; ++i)
            row << query.value(i);
        rows << row;
    }
    return rows;
}

// Rd = Rb is null when either is null, and total() skips nulls: rows A/A, B/C and null/A give 3
// answers, 1 right. A started test without answers has no rows, so it isn't listed.
QList<AnswerRecord::TestResult> AnswerRecord::lastTests(int count) const
{
    // A test is the rows sharing its Test; the most recent is the one answered last.
    const auto rows = select(QStringLiteral("SELECT Test, count(*), total(Rd = Rb) FROM Rezultate "
                                            "GROUP BY Test ORDER BY max(rowid) DESC LIMIT ?"),
                             {count});
    QList<TestResult> tests;
    for (const QVariantList &row : rows)
        tests.append({row[0].toString(), row[1].toInt(), row[2].toInt(),
                      !m_test.isEmpty() && row[0].toString() == m_test});
    return tests;
}

QList<AnswerRecord::Answer> AnswerRecord::lastAnswers(int count) const
{
    // coalesce turns the null comparison of a missing Rd or Rb into 0, a wrong answer.
    const auto rows =
        select(QStringLiteral(
                   "SELECT R1, coalesce(Rd = Rb, 0) FROM Rezultate ORDER BY rowid DESC LIMIT ?"),
               {count});
    QList<Answer> answers;
    for (const QVariantList &row : rows)
        answers.append({row[0].toString(), row[1].toInt() != 0});
    return answers;
}

AnswerRecord::History AnswerRecord::history(const QVariant &number) const
{
    if (number.isNull())
        return {};
    const auto rows =
        select(QStringLiteral("SELECT count(*), total(Rd = Rb) FROM Rezultate WHERE Nr_Intreb = ?"),
               {number});
    // An aggregate without GROUP BY returns one row even when nothing matches, so no rows here
    // means that no record is kept.
    return rows.isEmpty() ? History{} : History{rows[0][0].toInt(), rows[0][1].toInt()};
}

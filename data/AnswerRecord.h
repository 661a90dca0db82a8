#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Connection;
class Table;

// The learner's record: one row of Rezultate for every confirmed answer, holding when
// its test was started (Test) and when it was confirmed (Ora), both ISO 8601 local
// date-time text, and the sheet row's Nr_Intreb, R1, Rb and Rd as it holds them. The
// shipped banks have these columns; a bank whose Rezultate lacks any of them (made by
// hand, an older copy) keeps no record, and every reading of it is empty.
class AnswerRecord
{
public:
    // results is Rezultate's table; it is opened (or not) with the others at start-up.
    AnswerRecord(Connection &connection, Table &results);

    // The columns of Rezultate the record writes.
    static const QStringList &columns();

    // Whether this bank keeps the record: Rezultate is open and has every column.
    bool kept() const;

    // "Start" was pressed: the answers confirmed from now on belong to a test started then.
    void startTest(const QDateTime &pressed);
    // The test sheet was emptied: no test is under way any more.
    void endTest();

    // Stores the sheet's current row, which is being answered, together with its record
    // row: both or neither, also when the program is killed in between. Without the
    // record only the sheet's row is stored. A confirmation before any "Start" of this
    // run answers a sheet left from an earlier run: it belongs to the test of the
    // record's last row, or, with an empty record, to a test dated by itself.
    // Throws DataError; the sheet's change is then pending again and nothing is recorded.
    void confirm(Table &sheet, const QDateTime &confirmed);

    struct TestResult
    {
        QString test; // when its "Start" was pressed, as stored
        int answers = 0;
        int right = 0;
        bool underWay = false; // the test started in this run and not left yet
    };
    // The last `count` tests, the most recent first.
    QList<TestResult> lastTests(int count) const;

    struct Answer
    {
        QString rule; // R1 as recorded
        bool right = false;
    };
    // The last `count` answers, the most recent first.
    QList<Answer> lastAnswers(int count) const;

    struct History
    {
        int answers = 0;
        int right = 0;
    };
    // How often the question with this number was answered, and how often right.
    History history(const QVariant &number) const;

    // The date-time text stored in Test and Ora: ISO 8601, local time, to the millisecond
    // (so that two tests started within one second are two tests), 2026-12-16T14:03:05.120.
    static QString timeText(const QDateTime &time);

private:
    QString continuedTest(const QDateTime &confirmed) const;
    void writeRow(const Table &sheet, const QDateTime &confirmed);
    QList<QVariantList> select(const QString &sql, const QVariantList &values) const;

    Connection &m_connection;
    Table &m_results;
    QString m_test; // the test under way; empty before the first "Start" and after leaving
};

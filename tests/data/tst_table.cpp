// The table cursor: moves and their flags, locate, append/edit/post/delete, fields by
// name and position, the shared current row, observers, pending edits.
#include "data/Connection.h"
#include "data/ConnectionString.h"
#include "data/DataError.h"
#include "data/Table.h"
#include "data/Transaction.h"
#include "support/Fixtures.h"

#include <QTemporaryDir>
#include <QTest>


using namespace Qt::StringLiterals;

namespace {

// Drives a table cursor against small throwaway database files and checks the row it stands on,
// its flags, what reaches the file and what observers hear. Most tests build an Opened, which
// writes a bank numbered from 10, connects to it and opens both tables; they then move or edit
// through the tables. Results are read back in two ways: through the cursor, condensed by where()
// into one string, and by SQL on the file's path, which shows only what has been stored. Each test
// makes its own folder and file, so none depends on another having run.
struct Opened
{
    explicit Opened(int rows)
    {
        path = dir.filePath(u"Tarvela.mdb"_s);
        // Three rows give questions 10, 11 and 12. With no rows the range would end at 9, before
        // it starts, so an empty bank is written instead.
        if (rows > 0)
            fixtures::writeNumberedBank(path, 10, 10 + rows - 1);
        else
            fixtures::writeBank(path, {});
        connection.setConnectionString(connection_string::build(
            dir.path() + u'/', u"Tarvela.mdb;Persist Security Info=False"_s));
        bank.open();
        sheet.open();
    }
    // Members are destroyed in reverse order: the tables go first, then the connection they refer
    // to, and the folder with the file last. Keep this order when adding members.
    QTemporaryDir dir;
    QString path;
    Connection connection{u"table-test"_s};
    Table bank{connection, u"Intrebari"_s};
    Table sheet{connection, u"ManInt"_s};
};

// "row bof eof" of the bank's cursor; row is the question number or "-".
QString where(const Table &table)
{
    // A dash means there is no current row. A current row whose number is empty gives an empty
    // first part instead, so the two cases stay distinguishable in the expected strings.
    const QString row = table.hasCurrentRow() ? table.text(u"Nr_Intreb"_s) : u"-"_s;
    return u"%1 %2 %3"_s.arg(row, table.bof() ? u"bof"_s : u"-"_s, table.eof() ? u"eof"_s : u"-"_s);
}

void apply(Table &table, const QString &moves)
{
    // Skipping empty parts makes an empty string mean no moves at all; otherwise it would split
    // into one empty word and end in qFatal.
    for (const QString &move : moves.split(u' ', Qt::SkipEmptyParts)) {
        if (move == u"first")
            table.first();
        else if (move == u"last")
            table.last();
        else if (move == u"next")
            table.next();
        else if (move == u"prior")
            table.prior();
        else
            qFatal("unknown move %s", qPrintable(move));
    }
}

// Counts row changes and, when given a table, notes where it stood at the latest event of whatever
// kind. Without a table only the count is kept. Tests remove it from the table before it goes out
// of scope, since the table is handed a plain pointer to it.
class CountingObserver : public TableObserver
{
public:
    explicit CountingObserver(const Table *table = nullptr) : m_table(table) {}
    void tableChanged(TableEvent event, int) override
    {
        if (event == TableEvent::RowChanged)
            ++rowChanges;
        if (m_table)
            seen = where(*m_table);
    }
    int rowChanges = 0;
    QString seen; // where the table was when last told
private:
    const Table *m_table;
};

} // namespace

// Qt Test runs the private slots in turn; a slot ending in _data fills the table of rows for the
// slot of the same name, which then runs once per row.
class TestTable : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void changesByAnotherProgramBeforeTheFirstMove_data();
    void changesByAnotherProgramBeforeTheFirstMove();
    void locateFindsByValueOrStays();
    void appendPostsInKeyOrderAtTheEnd();
    void editIsPostedByTheNextMoveOnly();
    void pendingEditIsDiscardedWhenTheTableGoes();
    void deleteMakesAnotherRowCurrent();
    void fieldsByNameAndPosition();
    void closedTableRaisesForEveryOperation();
    void observersAreToldOfMoves();
    void disabledControlsAreToldOnceAtTheEnd();
    void disabledControlsComeBackWhenTheWorkFails();
    void postsOfATransactionAreStoredTogetherOrPendingAgain();
};

void TestTable::moves_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("expected");

    QTest::newRow("opened") << 3 << u""_s << u"10 bof -"_s;
    QTest::newRow("first sets bof on a current row") << 3 << u"next first"_s << u"10 bof -"_s;
    QTest::newRow("next clears the flags") << 3 << u"next"_s << u"11 - -"_s;
    // From 10 the first two moves reach 11 and 12; the third finds no further row, stays on 12 and
    // only then sets eof. Merely arriving at the last row by next does not set it.
    QTest::newRow("next past the end stays, sets eof") << 3 << u"next next next"_s << u"12 - eof"_s;
    QTest::newRow("last sets eof") << 3 << u"last"_s << u"12 - eof"_s;
    QTest::newRow("prior from last") << 3 << u"last prior"_s << u"11 - -"_s;
    // The first prior goes from 11 back to 10 without setting bof; the second has nowhere to go
    // and sets it.
    QTest::newRow("prior before the first stays, sets bof") << 3 << u"next prior prior"_s
                                                           << u"10 bof -"_s;
    QTest::newRow("next after eof changes nothing") << 3 << u"last next next"_s << u"12 - eof"_s;
    // The flags tell how the last move ended, not where the row lies: the only row is both first
    // and last, yet just one flag is set at a time.
    QTest::newRow("one row: next sets eof, clears bof") << 1 << u"next"_s << u"10 - eof"_s;
    QTest::newRow("one row: then prior sets bof") << 1 << u"next prior"_s << u"10 bof -"_s;
    QTest::newRow("empty: both flags") << 0 << u""_s << u"- bof eof"_s;
    QTest::newRow("empty: every move keeps both") << 0 << u"first next last prior"_s
                                                  << u"- bof eof"_s;
}

void TestTable::moves()
{
    QFETCH(int, rows);
    QFETCH(QString, moves);
    QFETCH(QString, expected);
    Opened db(rows);
    apply(db.bank, moves);
    QCOMPARE(where(db.bank), expected);
}

// Opening reads the first row only; the first move reads the list of rows, keeping the
// row that was shown at its place even when another program deleted it.
void TestTable::changesByAnotherProgramBeforeTheFirstMove_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    // The cursor's list is 10, 11, 12, although the file now holds only two rows: the shown row
    // keeps its place, so next leads to 11 and the count is 3.
    QTest::newRow("shown row deleted, next") << u"DELETE FROM Intrebari WHERE Nr_Intreb = 10"_s
                                             << u"next"_s << u"11 - -"_s << 3;
    // Leaving row 10 and coming back reads it again, and the file no longer has it. The place
    // remains in the list, hence a current row with an empty number and still a count of 3.
    QTest::newRow("shown row deleted, back to it") << u"DELETE FROM Intrebari WHERE Nr_Intreb = 10"_s
                                                   << u"next first"_s << u" bof -"_s << 3; // an empty row
    QTest::newRow("another row deleted") << u"DELETE FROM Intrebari WHERE Nr_Intreb = 11"_s
                                         << u"next"_s << u"12 - -"_s << 2;
    QTest::newRow("row added") << u"INSERT INTO Intrebari (Nr_Intreb) VALUES (13)"_s
                               << u"last"_s << u"13 - eof"_s << 4;
    // The list shrinks to the one kept row. Both moves stay on it, so it is not read again and
    // still shows 10.
    QTest::newRow("all deleted, the shown row stays") << u"DELETE FROM Intrebari"_s << u"next next"_s
                                                      << u"10 - eof"_s << 1;
}

void TestTable::changesByAnotherProgramBeforeTheFirstMove()
{
    QFETCH(QString, sql);
    QFETCH(QString, moves);
    QFETCH(QString, expected);
    QFETCH(int, count);
    Opened db(3);
    // This must come after the table is opened and before its first move, because the rows under
    // test describe exactly that interval.
    fixtures::exec(db.path, sql);
    apply(db.bank, moves);
    QCOMPARE(where(db.bank), expected);
    QCOMPARE(db.bank.recordCount(), count);
}

void TestTable::locateFindsByValueOrStays()
{
    Opened db(5);
    QVERIFY(db.bank.locate(u"Nr_Intreb"_s, 13));
    QCOMPARE(where(db.bank), u"13 - -"_s);
    // A failed search leaves both the row and the flags as they were.
    QVERIFY(!db.bank.locate(u"Nr_Intreb"_s, 99));
    QCOMPARE(where(db.bank), u"13 - -"_s);
    // The text 11 finds the integer key 11, so the value's type need not match the column's.
    QVERIFY(db.bank.locate(u"Nr_Intreb"_s, u"11"_s));
    QCOMPARE(db.bank.text(u"Intrebare"_s), u"Question 11"_s);
}

void TestTable::appendPostsInKeyOrderAtTheEnd()
{
    Opened db(2);
    db.sheet.append();
    db.sheet.setValue(u"Nr_Intreb"_s, u"7"_s);
    // Position 11 is the last of the sheet's 12 columns, counted from 0; it is read back below by
    // its name, Rd.
    db.sheet.setValue(11, u"?"_s);
    // An appended row is not counted until it is posted.
    QCOMPARE(db.sheet.recordCount(), 0);
    db.sheet.post();
    db.sheet.append();
    db.sheet.setValue(u"Nr_Intreb"_s, u"3"_s);
    db.sheet.post();
    QCOMPARE(db.sheet.recordCount(), 2);
    QCOMPARE(db.sheet.text(u"Nr_Intreb"_s), u"3"_s);
    // The rows follow Id, not the question number: 7 was posted before 3 and so comes first.
    db.sheet.first();
    QCOMPARE(db.sheet.text(u"Nr_Intreb"_s), u"7"_s);
    QCOMPARE(db.sheet.text(u"Rd"_s), u"?"_s);
    QCOMPARE(fixtures::queryValue(db.path, u"SELECT count(*) FROM ManInt"_s).toInt(), 2);
    QCOMPARE(fixtures::queryValue(db.path, u"SELECT Nr_Intreb FROM ManInt ORDER BY Id"_s).toInt(), 7);
}

void TestTable::editIsPostedByTheNextMoveOnly()
{
    Opened db(3);
    db.bank.edit();
    db.bank.setValue(u"Intrebare"_s, u"changed"_s);
    QCOMPARE(db.bank.text(u"Intrebare"_s), u"changed"_s); // read back before it is stored
    QCOMPARE(fixtures::queryValue(db.path, u"SELECT Intrebare FROM Intrebari WHERE Nr_Intreb=10"_s)
                 .toString(),
             u"Question 10"_s);
    db.bank.next();
    QCOMPARE(fixtures::queryValue(db.path, u"SELECT Intrebare FROM Intrebari WHERE Nr_Intreb=10"_s)
                 .toString(),
             u"changed"_s);
    // The move stores the change in the row being left, not in the one it arrives at.
    QCOMPARE(fixtures::queryValue(db.path, u"SELECT Intrebare FROM Intrebari WHERE Nr_Intreb=11"_s)
                 .toString(),
             u"Question 11"_s);
}

void TestTable::pendingEditIsDiscardedWhenTheTableGoes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvela.mdb"_s);
    fixtures::writeNumberedBank(path, 10, 11);
    {
        // The inner block destroys the table and then the connection with the edit still pending,
        // so the query after it sees what their going left in the file.
        Connection connection(u"discard"_s);
        connection.setConnectionString(connection_string::build(
            dir.path() + u'/', u"Tarvela.mdb;Persist Security Info=False"_s));
        Table bank(connection, u"Intrebari"_s);
        bank.open();
        bank.edit();
        bank.setValue(u"Intrebare"_s, u"never stored"_s);
    }
    QCOMPARE(fixtures::queryValue(path, u"SELECT Intrebare FROM Intrebari WHERE Nr_Intreb=10"_s)
                 .toString(),
             u"Question 10"_s);
}

void TestTable::deleteMakesAnotherRowCurrent()
{
    Opened db(3);
    db.bank.next();
    db.bank.remove();
    // After a removal the following row becomes current: 11 goes, 12 takes over.
    QCOMPARE(where(db.bank), u"12 - -"_s);
    db.bank.remove();
    // Row 12 was the last, so the cursor falls back to the row before it. Neither flag is set,
    // though 10 is now the only row.
    QCOMPARE(where(db.bank), u"10 - -"_s);
    db.bank.remove();
    QCOMPARE(where(db.bank), u"- bof eof"_s);
    QCOMPARE(fixtures::queryValue(db.path, u"SELECT count(*) FROM Intrebari"_s).toInt(), 0);
    QVERIFY_THROWS_EXCEPTION(DataError, db.bank.remove());
}

void TestTable::fieldsByNameAndPosition()
{
    Opened db(1);
    QCOMPARE(db.bank.fieldIndex(u"rb"_s), 9); // names are matched without regard to case
    QCOMPARE(db.bank.text(9), db.bank.text(u"Rb"_s));
    QCOMPARE(db.sheet.fieldNames().size(), 12);
    QVERIFY_THROWS_EXCEPTION(DataError, db.bank.text(u"Nope"_s));
    // The field count is one past the last valid position.
    QVERIFY_THROWS_EXCEPTION(DataError, db.bank.text(db.bank.fieldCount()));
    // Values can be set only after edit() or append().
    QVERIFY_THROWS_EXCEPTION(DataError, db.bank.setValue(1, u"not in edit mode"_s));

    // The INTEGER PRIMARY KEY is known as such; other columns, even of integers, are not.
    QVERIFY(db.bank.isRowIdKey(u"nr_intreb"_s));
    QVERIFY(db.sheet.isRowIdKey(u"Id"_s));
    QVERIFY(!db.sheet.isRowIdKey(u"Nr_Intreb"_s));
    QVERIFY(!db.bank.isRowIdKey(u"Intrebare"_s));
}

// The table is never opened, and its connection has no connection string. Even asking for a flag
// or the count raises, rather than answering as an empty table would.
void TestTable::closedTableRaisesForEveryOperation()
{
    QTemporaryDir dir;
    Connection connection(u"closed"_s);
    Table table(connection, u"Intrebari"_s);
    QVERIFY_THROWS_EXCEPTION(DataError, table.first());
    QVERIFY_THROWS_EXCEPTION(DataError, table.next());
    QVERIFY_THROWS_EXCEPTION(DataError, table.eof());
    QVERIFY_THROWS_EXCEPTION(DataError, table.recordCount());
    QVERIFY_THROWS_EXCEPTION(DataError, table.edit());
    QVERIFY_THROWS_EXCEPTION(DataError, table.append());
    QVERIFY_THROWS_EXCEPTION(DataError, table.locate(u"Nr_Intreb"_s, 1));
}

void TestTable::observersAreToldOfMoves()
{
    Opened db(3);
    CountingObserver observer;
    db.bank.addObserver(&observer);
    db.bank.next();
    db.bank.first();
    db.bank.first(); // told again, though the row is the same
    db.bank.prior(); // no move at the beginning: nothing to tell
    // Two moves plus the repeated first make three; the prior at the beginning adds none.
    QCOMPARE(observer.rowChanges, 3);
    db.bank.removeObserver(&observer);
}

void TestTable::disabledControlsAreToldOnceAtTheEnd()
{
    Opened db(3);
    CountingObserver observer(&db.bank);
    db.bank.addObserver(&observer);

    db.bank.disableControls();
    db.bank.enableControls();
    QCOMPARE(observer.rowChanges, 0); // nothing happened, nothing to tell

    db.bank.disableControls();
    db.bank.disableControls(); // the calls nest
    db.bank.next();
    db.bank.edit();
    db.bank.setValue(u"Rb"_s, u"B"_s);
    db.bank.next();
    db.bank.enableControls();
    // Two disables need two enables, so the first enable still tells nothing.
    QCOMPARE(observer.rowChanges, 0);
    db.bank.enableControls();
    QCOMPARE(observer.rowChanges, 1);
    // The two moves reach the observer as one notice, showing the final row only. Row 12 was
    // reached by next without trying to go past it, so eof is not set.
    QCOMPARE(observer.seen, u"12 - -"_s);

    db.bank.enableControls(); // one too many changes nothing
    db.bank.prior();
    // The surplus enable must not unbalance the nesting: this prior, from 12 to 11, is told at
    // once.
    QCOMPARE(observer.rowChanges, 2);
    QCOMPARE(db.bank.text(u"Rb"_s), u"B"_s); // the edit made while quiet was posted
    db.bank.removeObserver(&observer);
}

void TestTable::disabledControlsComeBackWhenTheWorkFails()
{
    Opened db(3);
    CountingObserver observer(&db.bank);
    db.bank.addObserver(&observer);
    try {
        withControlsDisabled(db.bank, [&] {
            db.bank.last();
            // The move to the last row has succeeded by the time this raises, so the observer has
            // something to hear when the controls come back.
            db.bank.value(u"no such column"_s);
        });
        QFAIL("the error of the work was not passed on");
    } catch (const DataError &e) {
        QVERIFY2(e.text().contains(u"no such column"_s), qPrintable(e.text()));
    }
    // The notice arrives although the work failed, and before the error gets here.
    QCOMPARE(observer.rowChanges, 1);
    QCOMPARE(observer.seen, u"12 - eof"_s);
    db.bank.first();
    QCOMPARE(observer.rowChanges, 2); // enabled again
    db.bank.removeObserver(&observer);
}

// Posts inside a transaction reach the file at its commit; rolled back, they reach it
// never, and each table has its change pending again, as if its post had failed.
void TestTable::postsOfATransactionAreStoredTogetherOrPendingAgain()
{
    Opened db(3);
    // Reads the file by its path rather than through the tables, whose pending values would hide
    // what is really stored. The result is the sheet's row count and the text of question 10.
    const auto stored = [&] {
        return u"%1 %2"_s
            .arg(fixtures::queryValue(db.path, u"SELECT count(*) FROM ManInt"_s).toInt())
            .arg(fixtures::queryValue(db.path,
                                      u"SELECT Intrebare FROM Intrebari WHERE Nr_Intreb=10"_s)
                     .toString());
    };
    // Leaves one pending change in each table, an edit and an appended row, and posts neither.
    const auto change = [&] {
        db.bank.edit();
        db.bank.setValue(u"Intrebare"_s, u"changed"_s);
        db.sheet.append();
        db.sheet.setValue(u"Nr_Intreb"_s, u"7"_s);
    };
    change();
    {
        Transaction transaction(db.connection);
        db.sheet.post();
        db.bank.post();
        QVERIFY_THROWS_EXCEPTION(DataError, Transaction(db.connection)); // one at a time
    }                                                                    // no commit: rolled back
    QCOMPARE(stored(), u"0 Question 10"_s);
    // Both tables are back in the state they had before their posts, with their values kept. The
    // second transaction can therefore post them without calling change() again.
    QCOMPARE(db.bank.state(), Table::State::Edit);
    QCOMPARE(db.bank.text(u"Intrebare"_s), u"changed"_s);
    QCOMPARE(db.sheet.state(), Table::State::Insert);
    QCOMPARE(db.sheet.text(u"Nr_Intreb"_s), u"7"_s);
    QCOMPARE(db.sheet.recordCount(), 0);

    {
        Transaction transaction(db.connection);
        db.sheet.post();
        db.bank.post();
        transaction.commit();
    }
    QCOMPARE(stored(), u"1 changed"_s);
    QCOMPARE(db.sheet.state(), Table::State::Browse);
    QCOMPARE(db.sheet.recordCount(), 1);
    // A move posts a pending edit, so an unchanged file shows that the commit left none behind.
    db.bank.next(); // nothing pending any more
    QCOMPARE(stored(), u"1 changed"_s);
}

// The cursor tests need no windows, so the program runs without a GUI application.
QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"

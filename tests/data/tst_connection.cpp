// The connection string built from the program folder, read back, and opened.
#include "data/Connection.h"
#include "data/ConnectionString.h"
#include "data/DataError.h"
#include "data/Table.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Follows a program folder through the connection string to an open table: pointAtFolder joins the
// folder and this tail, the Connection takes the file from the result, and a Table opens on it.
// The opening tests work on real files in temporary folders. The failure tests expect a DataError
// with a telling text and then check what is left behind: nothing open, no file created or no byte
// changed.
const QString tail = u"Tarvela.mdb;Persist Security Info=False"_s;

// The connection string the Romanian program builds for a program folder.
void pointAtFolder(Connection &connection, const QString &folder)
{
    // The folder is put directly before the file name, so it must end with a slash.
    connection.setConnectionString(connection_string::build(folder, tail));
}

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void plainFolderKeepsTheTraditionalForm();
    void oddFolderOpens_data();
    void oddFolderOpens();
    void missingFileIsAnErrorAndNothingIsCreated();
    void fileThatIsNotADatabase();
    void missingTableIsNamed();
};

void TestConnection::plainFolderKeepsTheTraditionalForm()
{
    QCOMPARE(connection_string::build(u"/opt/colreg/"_s, u"Tarvela.mdb;Persist Security Info=False"_s),
             u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/colreg/Tarvela.mdb;Persist Security Info=False"_s);
    // Reading back stops at the semicolon, so the security setting does not become part of the
    // path.
    QCOMPARE(connection_string::dataSource(
                 u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/colreg/Ondrisk.mdb;Persist Security Info=False"_s),
             u"/opt/colreg/Ondrisk.mdb"_s);
}

// The names hold characters that mean something in a connection string (semicolon, equals, quotes,
// outer spaces) or in a file URI (question mark, hash, percent, "file:").
void TestConnection::oddFolderOpens_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("semicolon") << u"a;b"_s;
    // Taken without quoting, this path would end at "x" and a second Data Source would follow it.
    QTest::newRow("semicolon and equals") << u"x;Data Source=evil"_s;
    QTest::newRow("double quote") << u"say \"hi\""_s;
    QTest::newRow("single quote") << u"it's"_s;
    QTest::newRow("question mark") << u"what?mode=ro"_s;
    QTest::newRow("hash") << u"no#1"_s;
    QTest::newRow("percent") << u"100%20off"_s;
    QTest::newRow("spaces") << u"  my folder  "_s;
    QTest::newRow("Romanian letters") << u"Întrebări și răspunsuri"_s;
    QTest::newRow("URI-like") << u"file:x"_s;
}

void TestConnection::oddFolderOpens()
{
    QFETCH(QString, folderName);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.path() + u'/' + folderName + u'/';
    QVERIFY(QDir().mkpath(folder));
    fixtures::writeNumberedBank(folder + u"Tarvela.mdb"_s, 0, 2);

    Connection connection(u"odd"_s);
    pointAtFolder(connection, folder);
    QCOMPARE(connection_string::dataSource(connection.connectionString()), folder + u"Tarvela.mdb"_s);
    Table table(connection, u"Intrebari"_s);
    // The connection is not opened explicitly; opening the table does that.
    table.open();
    QCOMPARE(table.recordCount(), 3);
    // A misread path could leave a stray file or folder beside the odd one, so the root must still
    // hold a single entry.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

void TestConnection::missingFileIsAnErrorAndNothingIsCreated()
{
    QTemporaryDir root;
    Connection connection(u"missing"_s);
    pointAtFolder(connection, root.path() + u'/');
    try {
        connection.open();
        QFAIL("a missing file must not open");
    } catch (const DataError &e) {
        QVERIFY2(e.text().contains(u"Tarvela.mdb"_s) && e.text().contains(u"not found"_s),
                 qPrintable(e.text()));
    }
    QVERIFY(!connection.isOpen());
    // A database library may create a file that is not there, which would leave an empty bank
    // behind.
    QVERIFY(QDir(root.path()).isEmpty());
}

void TestConnection::fileThatIsNotADatabase()
{
    QTemporaryDir root;
    const QString path = root.filePath(u"Tarvela.mdb"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 34 characters repeated 200 times make 6800 bytes, so the file is refused for its content and
    // not for being nearly empty.
    file.write(QByteArray("This is a letter, not a database.\n").repeated(200));
    // Closing writes out the buffered text; the bytes read next would otherwise be incomplete.
    file.close();
    const QByteArray before = fixtures::fileBytes(path);

    Connection connection(u"text"_s);
    pointAtFolder(connection, root.path() + u'/');
    try {
        connection.open();
        QFAIL("a text file must not open as a database");
    } catch (const DataError &e) {
        QVERIFY2(e.text().contains(u"is not a database file"_s), qPrintable(e.text()));
    }
    QCOMPARE(fixtures::fileBytes(path), before);
}

void TestConnection::missingTableIsNamed()
{
    QTemporaryDir root;
    const QString path = root.filePath(u"Tarvela.mdb"_s);
    fixtures::writeNumberedBank(path, 0, 1);
    fixtures::exec(path, u"DROP TABLE ManInt"_s);
    Connection connection(u"table"_s);
    pointAtFolder(connection, root.path() + u'/');
    Table table(connection, u"ManInt"_s);
    try {
        table.open();
        QFAIL("a missing table must not open");
    } catch (const DataError &e) {
        // The file itself is a valid bank, so the message has to name both the table that is
        // absent and the file that was searched.
        QVERIFY2(e.text().contains(u"ManInt"_s) && e.text().contains(path), qPrintable(e.text()));
    }
    QVERIFY(!table.isOpen());
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"

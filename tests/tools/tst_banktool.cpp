// The bank tool as the build and its users run it: build, check, dump, and the script
// that installs a bank beside the programs without losing the user's edits.

#include "regulations/RuleReferences.h"
#include "tools/bank/BankFile.h"
#include "tools/bank/BankSource.h"
#include "tools/pictures/PictureDescription.h"
#include "tools/pictures/PictureRenderer.h"
#include "tools/sounds/SoundDescription.h"
#include "tools/sounds/SoundSynthesiser.h"

#include "../support/Fixtures.h"

#include "../../data/PictureValue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What one finished process left behind. status stays at -1 until run() fills it in, a value apart
// from the 0, 1 and 2 these tests expect of the tool, so a crash is not taken for a reported
// fault.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Starts the program, blocks without a time limit until it ends, then collects both output streams
// separately, so that a test can tell a report on standard output from a message on standard
// error. A process that crashed gives status -1 whatever its exit code.
Run run(const QString &program, const QStringList &args)
{
    QProcess process;
    // The arguments go as a list, not through a shell, so file names made from data tags such as
    // "number twice" and whole picture descriptions with spaces arrive as one argument each.
    process.start(program, args);
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Run tool(const QStringList &args)
{
    return run(QStringLiteral(COLREG_BANK_TOOL), args);
}

// The macro must expand to a string literal, because the slash is joined to it by literal
// concatenation before QStringLiteral sees it.
QString fixture(const QString &name)
{
    return QStringLiteral(COLREG_TOOL_FIXTURES "/") + name;
}

QString banks(const QString &edition)
{
    return QStringLiteral(COLREG_BANKS "/") + edition;
}

// Gives an empty array both for an empty file and for one that cannot be opened. A comparison of
// two such results could therefore pass on two missing files; callers that rely on a fixture first
// check that it holds something they know.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The file is closed when the function returns, so a process
// started afterwards sees all the bytes. A failed QVERIFY here marks the test as failed but leaves
// only this helper; the caller runs on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every row of the question table, every column, in number order.
QList<QVariantList> questionRows(const QString &path)
{
    const BankFile bank(path, BankFile::Mode::ReadOnly);
    // The tests address the columns by their place in this list: 0 is the number, 1 the question,
    // 2 to 4 the variants, 5 Poza, 6 to 8 R1 to R3, 9 Rb and 10 Sunet. A column added or moved
    // here shifts those indexes and the count of 11 below.
    QSqlQuery rows = bank.run(u"SELECT Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, R2, R3, "
                              u"Rb, Sunet FROM Intrebari ORDER BY Nr_Intreb"_s);
    QList<QVariantList> result;
    while (rows.next()) {
        QVariantList row;
        // The values stay QVariants, so a NULL in the table can still be told from an empty text
        // or blob with isNull().
        for (int i = 0; i < 11; ++i)
            row << rows.value(i);
        result << row;
    }
    return result;
}

// A bank source of `count` questions numbered from 0, in `edition`'s words: question n
// names rules[n % rules.size()]; its right variant A is strictly the longest for the
// first `longest` questions, strictly the shortest for the next `shortest`, and neither
// for the rest.
QByteArray generatedSource(int count, const QStringList &rules, int longest, int shortest)
{
    QByteArray text;
    for (int n = 0; n < count; ++n) {
        // Variant B has 21 characters and C has 12. The right variant has 22 in the first group, 6
        // in the second and 17 in the third, so it is the longest, the shortest, or between the
        // two. Rewording any of the five texts must keep these relations, or the shares in
        // editionFigures change.
        const char *right = n < longest              ? "A much longer variant."
                            : n < longest + shortest ? "Short."
                                                     : "A middle variant.";
        // The question text ends in "?" directly before the line break; signalWithoutSoundIsAFault
        // finds its questions by exactly that ending. The empty line at the end separates one
        // question from the next.
        text += "== " + QByteArray::number(n) + "\nquestion: Question " + QByteArray::number(n) +
                "?\na: " + right +
                "\nb: A middle one, longer.\nc: Shorter one.\nanswer: A\nrule: " +
                rules[n % rules.size()].toUtf8() + "\ntopic: t\nextra: Because.\n\n";
    }
    return text;
}

} // namespace

// Each private slot is run by Qt Test, and a slot with a partner named _data runs once for each
// row that partner adds. The tests share one temporary folder and name their files after the
// edition or the row's tag, so tags must be usable as file names and must not lead two tests to
// the same file.
class TestBankTool : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so they may take
    // m_small for granted.
    void initTestCase();
    void shippedBank_data();
    void shippedBank();
    void faultsFound_data();
    void faultsFound();
    void accessFileNamed_data();
    void accessFileNamed();
    void lengthShares();
    void bearingsCounted();
    void editionFigures_data();
    void editionFigures();
    void ruleReferences_data();
    void ruleReferences();
    void pictureFilesStoredAsTheyAre();
    void soundsStoredForTheirQuestionsOnly();
    void signalWithoutSoundIsAFault();
    void buildDumpBuild_data();
    void buildDumpBuild();
    void failedBuildLeavesNothing_data();
    void failedBuildLeavesNothing();
    void rebuildKeepsEditedBank();
    void drawCommand();

private:
    // Gives a path inside the shared folder without creating anything; a subfolder has to be made
    // with mkpath before a file is written into it.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The folder and everything built in it are deleted together with the test object.
    QTemporaryDir m_dir;
    // Built once and then left unchanged: tests that need a damaged or edited bank work on a copy
    // or on a build of their own, so the order of the tests does not matter.
    QString m_small; // a good bank of five questions, numbers 0 to 4
};

void TestBankTool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_small = path(u"small.mdb"_s);
    const Run built = tool({u"build"_s, fixture(u"small-bank"_s), m_small});
    QVERIFY2(built.status == 0, qPrintable(built.err));
}

// The last two columns hold the words for rule and annex that the edition's R1 texts begin with;
// shippedBank puts them into its pattern and into the names it looks for.
void TestBankTool::shippedBank_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("annex");

    QTest::newRow("ro") << u"ro"_s << u"Regula"_s << u"Anexa"_s;
    QTest::newRow("en") << u"en"_s << u"Rule"_s << u"Annex"_s;
}

// Builds an edition from its real source and passes it through the checker with that edition's
// figures, then reads the rows directly for what is judged here: the number of questions, the
// sounds, the spread of the right letters and the rules and annexes covered.
void TestBankTool::shippedBank()
{
    QFETCH(QString, edition);
    QFETCH(QString, rule);
    QFETCH(QString, annex);

    const QString file = path(edition + u".mdb"_s);
    const Run built = tool({u"build"_s, banks(edition), file});
    QVERIFY2(built.status == 0, qPrintable(built.err));
    const Run checked = tool({u"check"_s, file, u"--edition"_s, edition});
    QVERIFY2(checked.status == 0, qPrintable(checked.out + checked.err));
    QVERIFY(checked.out.contains(u"No violations."_s));

    const QList<QVariantList> rows = questionRows(file);
    QCOMPARE(rows.size(), 275);
    // A sound exactly where the source describes one.
    QSet<int> described, stored;
    // The source is read with the bank reader itself and the bank with SQL, so a sound lost or
    // added between the two shows up as a difference of the sets.
    for (const BankQuestion &q : bank_source::readBankFolder(banks(edition)))
        if (!q.sound.isEmpty())
            described.insert(q.number);
    for (const QVariantList &row : rows)
        if (!row[10].isNull())
            stored.insert(row[0].toInt());
    QCOMPARE(stored, described);
    // Two empty sets would also be equal, so a minimum keeps the comparison above from passing on
    // nothing.
    QVERIFY(described.size() >= 20);
    QHash<QString, int> letters;
    QSet<QString> groups;
    const QRegularExpression group(u"^(%1 \\d+|%2 (I|II|III|IV))\\b"_s.arg(rule, annex));
    for (const QVariantList &row : rows) {
        ++letters[row[9].toString()];
        const QRegularExpressionMatch match = group.match(row[6].toString());
        // R1 must begin with a rule or annex in the edition's own language. Only this first
        // reference counts towards the groups; a second one further on in R1 is not collected.
        QVERIFY2(match.hasMatch(), qPrintable(row[6].toString()));
        groups.insert(match.captured(1));
    }
    for (const QString &letter : {u"A"_s, u"B"_s, u"C"_s}) {
        // With 275 questions the limits of 30 and 37 percent admit 83 to 101 questions for each
        // letter: 82 would be 29.8 percent and 102 would be 37.1. Letters other than A, B and C
        // are not counted here but lower the three shares.
        const double percent = 100.0 * letters.value(letter) / rows.size();
        QVERIFY2(percent >= 30 && percent <= 37, qPrintable(letter + QString::number(percent)));
    }
    for (int n = 1; n <= 38; ++n)
        QVERIFY2(groups.contains(u"%1 %2"_s.arg(rule).arg(n)), qPrintable(QString::number(n)));
    for (const QString &numeral : {u"I"_s, u"II"_s, u"III"_s, u"IV"_s})
        QVERIFY2(groups.contains(annex + u' ' + numeral), qPrintable(numeral));
}

// Each row gives the SQL that damages a copy of the small bank, the exit status expected of check,
// and the beginning of the line it must print. A damaging row has to cause exactly one violation,
// since faultsFound checks the total as well.
void TestBankTool::faultsFound_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("report");

    QTest::newRow("good bank") << QStringList() << 0 << u"No violations."_s;
    QTest::newRow("number missing") << QStringList{u"DELETE FROM Intrebari WHERE Nr_Intreb = 2"_s}
                                    << 1 << u"question 2: missing from the bank"_s;
    // A table made with CREATE TABLE AS SELECT carries over no key or constraint, so the copy
    // accepts question 1 a second time.
    QTest::newRow("number twice")
        << QStringList{u"CREATE TABLE Copy AS SELECT * FROM Intrebari"_s, u"DROP TABLE Intrebari"_s,
                       u"ALTER TABLE Copy RENAME TO Intrebari"_s,
                       u"INSERT INTO Intrebari SELECT * FROM Intrebari WHERE Nr_Intreb = 1"_s}
        << 1 << u"question 1: stored 2 times"_s;
    // Here the columns are declared without a type, so that the text '3' is stored as text. A
    // column with an integer type would turn it back into a number and the fault would vanish
    // before the check.
    QTest::newRow("number as text")
        << QStringList{u"CREATE TABLE Copy (Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, "
                       u"R2, R3, Rb, Sunet)"_s,
                       u"INSERT INTO Copy SELECT * FROM Intrebari"_s, u"DROP TABLE Intrebari"_s,
                       u"ALTER TABLE Copy RENAME TO Intrebari"_s,
                       u"UPDATE Intrebari SET Nr_Intreb = '3' WHERE Nr_Intreb = 3"_s}
        << 1 << u"question 3: Nr_Intreb \"3\" is not stored as a whole number"_s;
    QTest::newRow("sound that is no WAV")
        << QStringList{u"UPDATE Intrebari SET Sunet = x'00112233' WHERE Nr_Intreb = 4"_s} << 1
        << u"question 4: Sunet is neither empty nor a sound"_s;
    // A bank without the Sunet column is still a good one: the status is 0 and the count of sounds
    // is printed as 0.
    QTest::newRow("bank made before sounds")
        << QStringList{u"ALTER TABLE Intrebari DROP COLUMN Sunet"_s} << 0 << u"Sounds: 0."_s;
    QTest::newRow("small letter")
        << QStringList{u"UPDATE Intrebari SET Rb = 'a' WHERE Nr_Intreb = 3"_s} << 1
        << u"question 3: Rb is \"a\""_s;
    QTest::newRow("letter and space")
        << QStringList{u"UPDATE Intrebari SET Rb = 'B ' WHERE Nr_Intreb = 1"_s} << 1
        << u"question 1: Rb is \"B \""_s;
    QTest::newRow("no letter")
        << QStringList{u"UPDATE Intrebari SET Rb = NULL WHERE Nr_Intreb = 0"_s} << 1
        << u"question 0: Rb is empty"_s;
    QTest::newRow("picture not a bitmap")
        << QStringList{u"UPDATE Intrebari SET Poza = X'FFD8FFE000104A464946' WHERE Nr_Intreb = 4"_s}
        << 1 << u"question 4: Poza is neither empty nor a bitmap"_s;
    // The first 40 bytes of a good value still begin as a good value does, so this row fails a
    // checker that looks at the beginning alone.
    QTest::newRow("bitmap cut short")
        << QStringList{u"UPDATE Intrebari SET Poza = substr(Poza, 1, 40) WHERE Nr_Intreb = 1"_s}
        << 1 << u"question 1: Poza is neither empty nor a bitmap"_s;
    QTest::newRow("no explanation")
        << QStringList{u"UPDATE Intrebari SET R3 = NULL WHERE Nr_Intreb = 2"_s} << 1
        << u"question 2: R3 is empty; every question needs an explanation"_s;
    QTest::newRow("paragraph the rule lacks")
        << QStringList{u"UPDATE Intrebari SET R1 = 'Rule 14(d)' WHERE Nr_Intreb = 0"_s} << 1
        << u"question 0: R1 names Rule 14(d), which the text of the Regulations does not have"_s;
    // The first reference exists and the second does not, which shows that the checker goes
    // through all the references in R1 and reports the one at fault. It also shows that Romanian
    // names are understood when no edition is given.
    QTest::newRow("second reference an annex section the annex lacks")
        << QStringList{u"UPDATE Intrebari SET R1 = 'Regula 26(d), Anexa II §4(a)' WHERE Nr_Intreb = 2"_s}
        << 1
        << u"question 2: R1 names Anexa II §4(a), which the text of the Regulations does not have"_s;
    QTest::newRow("rule beyond the last")
        << QStringList{u"UPDATE Intrebari SET R1 = 'Rule 39' WHERE Nr_Intreb = 4"_s} << 1
        << u"question 4: R1 names Rule 39, which the text of the Regulations does not have"_s;
    QTest::newRow("R1 naming no rule")
        << QStringList{u"UPDATE Intrebari SET R1 = 'lights' WHERE Nr_Intreb = 1"_s} << 1
        << u"question 1: R1 \"lights\" names no rule or annex"_s;
    // Text made of spaces alone counts as empty, just as the NULL in the row "no explanation"
    // does.
    QTest::newRow("blank explanation")
        << QStringList{u"UPDATE Intrebari SET R3 = '  ' WHERE Nr_Intreb = 4"_s} << 1
        << u"question 4: R3 is empty"_s;
    QTest::newRow("empty question")
        << QStringList{u"UPDATE Intrebari SET Intrebare = '' WHERE Nr_Intreb = 2"_s} << 1
        << u"question 2: Intrebare is empty"_s;
    QTest::newRow("sheet missing")
        << QStringList{u"DROP TABLE ManInt"_s} << 1 << u"the table ManInt is missing"_s;
    QTest::newRow("sheet short") << QStringList{u"ALTER TABLE ManInt DROP COLUMN Rd"_s} << 1
                                 << u"ManInt has 11 columns"_s;
    QTest::newRow("sheet column renamed")
        << QStringList{u"ALTER TABLE ManInt RENAME COLUMN R2 TO Remark"_s} << 1
        << u"ManInt's column at position 8 is \"Remark\"; it must be R2"_s;
    QTest::newRow("sheet not empty")
        << QStringList{u"INSERT INTO ManInt (Nr_Intreb, Rb, Rd) VALUES (1, 'B', '?')"_s} << 1
        << u"ManInt holds 1 rows"_s;
    QTest::newRow("Studenti missing")
        << QStringList{u"DROP TABLE Studenti"_s} << 1 << u"the table Studenti is missing"_s;
    QTest::newRow("Rezultate missing")
        << QStringList{u"DROP TABLE Rezultate"_s} << 1 << u"the table Rezultate is missing"_s;
}

void TestBankTool::faultsFound()
{
    QFETCH(QStringList, statements);
    QFETCH(int, status);
    QFETCH(QString, report);

    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + u".mdb"_s);
    // QFile::copy refuses to overwrite, so a file of that name has to go first.
    QFile::remove(file);
    QVERIFY(QFile::copy(m_small, file));
    // The copy takes over the permissions of its source, so they are set explicitly before the
    // bank is opened for writing.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The block ends the life of the writing bank before the bytes are read for comparison and
        // before the tool opens the file.
        const BankFile bank(file, BankFile::Mode::ReadWrite);
        for (const QString &statement : statements)
            bank.run(statement);
    }
    const QByteArray before = readAll(file);
    const Run checked = tool({u"check"_s, file});
    QCOMPARE(checked.status, status);
    const QStringList lines = checked.out.split(u'\n');
    // A report may be the whole line or just its beginning, which lets the rows leave out the rest
    // of a long message. It must start a line, though; the same words in the middle of one do not
    // count.
    QVERIFY2(lines.contains(report) ||
                 std::any_of(lines.begin(), lines.end(),
                             [&](const QString &line) { return line.startsWith(report); }),
             qPrintable(checked.out + checked.err));
    if (status != 0) // the fault and nothing else
        QVERIFY2(checked.out.contains(u"1 violation(s)."_s), qPrintable(checked.out));
    // The bytes were read after the damage was done, so any difference now comes from the check
    // itself.
    QCOMPARE(readAll(file), before); // opened read-only
}

void TestBankTool::accessFileNamed_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("Access 97-2003") << QByteArray("Jet");
    QTest::newRow("Access 2007") << QByteArray("ACE");
}

// A bank of an older trainer is named for what it is, and left as it was.
void TestBankTool::accessFileNamed()
{
    QFETCH(QByteArray, kind);
    const QString file = path(u"access-"_s + QString::fromLatin1(kind) + u".mdb"_s);
    // The same bytes are kept for the comparison at the end, which shows that the refused file was
    // not changed.
    const QByteArray bytes = fixtures::accessFile(kind.constData());
    writeAll(file, bytes);
    const Run checked = tool({u"check"_s, file});
    QCOMPARE(checked.status, 1);
    // The whole of standard error is compared, so a second message or a missing line break fails
    // as well.
    QCOMPARE(checked.err, u"colreg-bank check: %1 is a Microsoft Access database, which this "
                          u"program does not read. Question banks are built with colreg-bank "
                          u"build.\n"_s.arg(file));
    QCOMPARE(readAll(file), bytes);
}

// The shares are printed for any bank; the small one has its right variant strictly the
// longest in questions 1 and 4 ("Second variant." against two of 14 letters) and never
// strictly the shortest.
void TestBankTool::lengthShares()
{
    const Run checked = tool({u"check"_s, m_small});
    QCOMPARE(checked.status, 0);
    QVERIFY2(checked.out.contains(u"Right variant strictly the longest: 2 (28.6 %); strictly "
                                  u"the shortest: 0 (0.0 %).\n"_s),
             qPrintable(checked.out));
    QVERIFY2(checked.out.contains(u"Explanations (R3): 7 of 7.\n"_s), qPrintable(checked.out));
}

// With the bank's source, the check counts the side views drawn from a bearing in degrees;
// a source it cannot read is a fault of the check, not a bank without such views.
void TestBankTool::bearingsCounted()
{
    // The small source holds one side view, drawn with aspect=ahead, which is not a bearing in
    // degrees: hence 0 of 1.
    Run checked = tool({u"check"_s, m_small, u"--source"_s, fixture(u"small-bank"_s)});
    QCOMPARE(checked.status, 0);
    QVERIFY2(checked.out.contains(u"Side views from a bearing in degrees (source): 0 of 1.\n"_s),
             qPrintable(checked.out));

    const QString source = path(u"bearing-source"_s);
    QVERIFY(QDir().mkpath(source));
    QByteArray text = readAll(fixture(u"small-bank/small.txt"_s));
    // Makes sure there is something to replace; without it a changed fixture would show up only as
    // a puzzling count further down.
    QVERIFY(text.contains("aspect=ahead"));
    writeAll(source + u"/small.txt"_s, text.replace("aspect=ahead", "aspect=045"));
    // The bank is still the one built from the unchanged source, so the count of 1 can only come
    // from the folder given with --source. The status is not compared, because with an edition the
    // small bank is also judged by that edition's figures.
    checked = tool({u"check"_s, m_small, u"--edition"_s, u"en"_s, u"--source"_s, source});
    QVERIFY2(checked.out.contains(u"Side views from a bearing in degrees (source): 1 of 1.\n"_s),
             qPrintable(checked.out));

    checked = tool({u"check"_s, m_small, u"--source"_s, path(u"no-such-folder"_s)});
    QCOMPARE(checked.status, 1);
    QVERIFY2(checked.err.contains(u"does not exist"_s), qPrintable(checked.err));
    // An option without its value is a mistake in the command line and gives status 2, while a
    // folder that cannot be read gives 1.
    QCOMPARE(tool({u"check"_s, m_small, u"--source"_s}).status, 2);
}

void TestBankTool::editionFigures_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<QStringList>("faults"); // the lines expected, and no other fault

    QStringList english = rule_references::all();
    QStringList romanian;
    // The replacement works in place, so it is done on a copy and the English list stays as it is.
    for (const QString &name : english)
        romanian << QString(name).replace(u"Rule"_s, u"Regula"_s).replace(u"Annex"_s, u"Anexa"_s);
    // Rule 36 named by one question only, number 201: above the Romanian draw range.
    QStringList withoutRule36 = english;
    withoutRule36.removeOne(u"Rule 36"_s);
    QStringList lateRule36;
    // One name for each of the questions 0 to 201. The index repeats the shortened list, and only
    // the last entry is Rule 36, so a bank of 202 questions names that rule once, at its very end.
    for (int n = 0; n <= 201; ++n)
        lateRule36 << (n == 201 ? u"Rule 36"_s : withoutRule36[n % withoutRule36.size()]);

    // The list has 42 names, so 201 questions name each at least four times, and 60 of 201 is 29.9
    // percent, between the limits of 25 and 36. Every right answer is A here, yet no fault is
    // expected: the spread of letters is judged by shippedBank, not by the checker.
    QTest::newRow("every rule, no hint") << u"ro"_s << 201 << english << 60 << 60 << QStringList();
    QTest::newRow("Romanian names") << u"ro"_s << 201 << romanian << 60 << 60 << QStringList();
    QTest::newRow("rule only above the Romanian range")
        << u"ro"_s << 202 << lateRule36 << 60 << 60
        << QStringList{u"Rule 36 has no question in the draw range (0 to 200): a test never asks "
                       u"it"_s};
    // The 72 extra entries bring the list to 274, one for each question, so it does not start over
    // and question 201 remains the only one on Rule 36.
    QTest::newRow("rule above 200 inside the English range")
        << u"en"_s << 274 << lateRule36 + QStringList(72, u"Rule 5"_s) << 80 << 80 << QStringList();
    // 100 of 274 is 36.496 percent, printed as 36.5 and just over the limit, while 80 of 274 is
    // 29.2 percent and raises no fault for the shortest.
    QTest::newRow("longest too often")
        << u"en"_s << 274 << english << 100 << 80
        << QStringList{u"the right variant is strictly the longest in 36.5 % of the questions; at "
                       u"most 36 % leaves no hint"_s};
    // 50 of 201 is 24.88 percent, printed as 24.9 and just under the limit of 25.
    QTest::newRow("shortest too rarely")
        << u"ro"_s << 201 << english << 60 << 50
        << QStringList{u"the right variant is strictly the shortest in 24.9 % of the questions; "
                       u"at least 25 % leaves no hint"_s};
}

// With an edition the checker judges what the bank teaches: every rule in the draw range
// and no hint in the lengths.
void TestBankTool::editionFigures()
{
    QFETCH(QString, edition);
    QFETCH(int, count);
    QFETCH(QStringList, rules);
    QFETCH(int, longest);
    QFETCH(int, shortest);
    QFETCH(QStringList, faults);

    // Each row gets a folder of its own, so that the build finds no source file but the one
    // written here.
    QTemporaryDir source;
    writeAll(source.filePath(u"bank.txt"_s), generatedSource(count, rules, longest, shortest));
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + u".mdb"_s);
    const Run built = tool({u"build"_s, source.path(), file});
    QVERIFY2(built.status == 0, qPrintable(built.err));
    const Run checked = tool({u"check"_s, file, u"--edition"_s, edition});
    QCOMPARE(checked.status, faults.isEmpty() ? 0 : 1);
    // The fault must be a complete line of the report, so the figures and limits in the message
    // are tested along with it.
    for (const QString &fault : faults)
        QVERIFY2(checked.out.split(u'\n').contains(fault), qPrintable(checked.out));
    // The total must equal the number of faults the row lists, which rules out further ones that
    // the loop above would not notice.
    QVERIFY2(checked.out.contains(faults.isEmpty() ? u"No violations."_s
                                                   : u"%1 violation(s)."_s.arg(faults.size())),
             qPrintable(checked.out));
}

// The names come back in English whatever the language of R1, without paragraph or section, in
// order of appearance and without repeats. A range such as "Rules 11–18" gives its first rule
// only, and "Rule 125(a)" must not be read as Rule 12.
void TestBankTool::ruleReferences_data()
{
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QStringList>("named");

    QTest::newRow("rule with paragraph") << u"Rule 17(a)(ii)"_s << QStringList{u"Rule 17"_s};
    QTest::newRow("two rules") << u"Rule 10(j), Rule 18(a)"_s
                               << QStringList{u"Rule 10"_s, u"Rule 18"_s};
    QTest::newRow("Romanian rule") << u"Regula 9(b)"_s << QStringList{u"Rule 9"_s};
    QTest::newRow("range of rules") << u"Rules 11–18"_s << QStringList{u"Rule 11"_s};
    QTest::newRow("annex IV is not annex I") << u"Annex IV §1(a)"_s << QStringList{u"Annex IV"_s};
    QTest::newRow("Romanian annex") << u"Anexa III §2"_s << QStringList{u"Annex III"_s};
    QTest::newRow("same rule twice") << u"Rule 24(a), Rule 24(e)"_s << QStringList{u"Rule 24"_s};
    QTest::newRow("nothing named") << u"application"_s << QStringList();
    QTest::newRow("annex without a section") << u"Annex II"_s << QStringList{u"Annex II"_s};
    QTest::newRow("no rule of three digits") << u"Rule 125(a)"_s << QStringList();
}

void TestBankTool::ruleReferences()
{
    QFETCH(QString, r1);
    QFETCH(QStringList, named);
    QCOMPARE(rule_references::named(r1), named);
}

// A picture file is stored byte for byte, behind the header when asked.
void TestBankTool::pictureFilesStoredAsTheyAre()
{
    const QByteArray dot = readAll(fixture(u"small-bank/pictures/dot.bmp"_s));
    // Confirms that the fixture was really read; an empty array would otherwise be compared with
    // the stored picture.
    QVERIFY(dot.startsWith("BM"));
    const QList<QVariantList> rows = questionRows(m_small);
    // The rows are in number order from 0 without a gap, so the row index below is also the
    // question number.
    QCOMPARE(rows.size(), 7);
    QVERIFY(rows[0][5].isNull());
    QVERIFY(picture_value::hasHeader(rows[1][5].toByteArray()));
    // Questions 2 and 3 use the same file. The first stores its bytes alone, the second the same
    // bytes behind the picture header.
    QCOMPARE(rows[2][5].toByteArray(), dot);
    QCOMPARE(rows[3][5].toByteArray(), picture_value::withHeader(dot));
    // The line break inside a text is kept, while the one between the key and a text that starts
    // on the next line is not part of it.
    QCOMPARE(rows[3][1].toString(), u"A question whose text starts on the line below, with a "
                                    u"picture file behind\nthe picture header."_s);
    QCOMPARE(rows[4][8].toString(), u"a remark,\non two lines"_s);
}

// Sunet holds the synthesised sound of a question with a description, the bytes of its
// file for one with a sound file, and nothing for the others.
void TestBankTool::soundsStoredForTheirQuestionsOnly()
{
    const QList<QVariantList> rows = questionRows(m_small);
    // One comparison covers both directions: questions 0 to 4 must have no sound, and 5 and 6 must
    // have one.
    for (const QVariantList &row : rows)
        QCOMPARE(row[10].isNull(), row[0].toInt() < 5);
    // The expected sound is synthesised again from the description in the small source, so the two
    // texts must stay the same, and the synthesiser must give identical bytes for identical
    // descriptions.
    QCOMPARE(rows[5][10].toByteArray(), sound_synthesiser::wav(SoundDescription::parse(
                                            u"length=100 prolonged short short"_s)));
    QCOMPARE(rows[6][10].toByteArray(), readAll(fixture(u"small-bank/sounds/tick.wav"_s)));
    const Run checked = tool({u"check"_s, m_small});
    QVERIFY2(checked.out.contains(u"Sounds: 2.\n"_s), qPrintable(checked.out));
}

// In an edition's bank, a question on Rules 32 to 35 whose text names a signal the learner
// would hear must have a sound; one that names a bell as equipment need not.
void TestBankTool::signalWithoutSoundIsAFault()
{
    QByteArray text = generatedSource(201, rule_references::all(), 60, 60);
    // Rule 34 is named by questions 33, 75 and 117, Rule 35 by 34 and 76.
    const QList<std::pair<QByteArray, QByteArray>> texts = {
        {"Question 33?", "She sounds one short blast."},
        {"Question 75?", "Ea dă două sunete scurte."},
        {"Question 117?", "She sounds one short blast.\nsound: length=50 short"},
        {"Question 34?", "She carries a whistle but no bell."},
        {"Question 76?", "Pe ceață auziți un clopot bătut rapid."},
    };
    for (const auto &[from, to] : texts) {
        // The line break after the question mark ties the search to the end of the question line,
        // and the check stops the test if generatedSource changes its wording and a replacement
        // would do nothing.
        QVERIFY(text.contains(from + '\n'));
        text.replace(from + '\n', to + '\n');
    }
    QTemporaryDir source;
    writeAll(source.filePath(u"bank.txt"_s), text);
    const QString file = path(u"signals.mdb"_s);
    const Run built = tool({u"build"_s, source.path(), file});
    QVERIFY2(built.status == 0, qPrintable(built.err));
    const Run checked = tool({u"check"_s, file, u"--edition"_s, u"ro"_s});
    QCOMPARE(checked.status, 1);
    QStringList faults = checked.out.split(u'\n');
    // Keeps the lines that name a question and drops the general figures, so that the list can be
    // compared as a whole, order included.
    faults.removeIf([](const QString &line) { return !line.startsWith(u"question "_s); });
    const QString fault = u"question %1: its text names a sound signal (Rule %2) but it has no "
                          u"sound; give it a \"sound:\" description"_s;
    QCOMPARE(faults,
             QStringList({fault.arg(33).arg(34), fault.arg(75).arg(34), fault.arg(76).arg(35)}));
    QVERIFY2(checked.out.contains(u"Sounds: 1.\n"_s), qPrintable(checked.out));
    // Without an edition the bank is judged by what the program needs only.
    QCOMPARE(tool({u"check"_s, file}).status, 0);
}

void TestBankTool::buildDumpBuild_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("edits"); // made in the built bank before the dump

    QTest::newRow("small") << fixture(u"small-bank"_s) << QStringList();
    QTest::newRow("ro") << banks(u"ro"_s) << QStringList();
    QTest::newRow("en") << banks(u"en"_s) << QStringList();
    // Texts as an editor of the bank may leave them, none of which a plain source line holds.
    QTest::newRow("edited texts")
        << fixture(u"small-bank"_s)
        << QStringList{u"UPDATE Intrebari SET Intrebare = '  Indented, two spaces at the end  ' "
                       u"|| char(13, 10) || 'after a Windows line break ' || char(10) || '   ' "
                       u"WHERE Nr_Intreb = 0"_s,
                       u"UPDATE Intrebari SET Sol1 = char(10, 10) || 'after two empty lines', "
                       u"Sol2 = 'C:\\' || char(10) || '== 3' || char(10) || '# not a comment', "
                       u"R3 = '   ' WHERE Nr_Intreb = 1"_s};
}

// Builds a bank, edits it where the row asks for that, dumps it to a source folder and builds a
// second bank from the dump. Both banks must then agree in all columns of all rows, and the dumped
// picture and sound files must hold the stored bytes.
void TestBankTool::buildDumpBuild()
{
    QFETCH(QString, source);
    QFETCH(QStringList, edits);

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString first = path(tag + u"-first.mdb"_s), second = path(tag + u"-second.mdb"_s);
    const QString dumped = path(tag + u"-dump"_s);
    QCOMPARE(tool({u"build"_s, source, first}).status, 0);
    if (!edits.isEmpty()) {
        // The bank is closed at the end of this block, before dump opens the same file.
        const BankFile bank(first, BankFile::Mode::ReadWrite);
        for (const QString &statement : edits)
            bank.run(statement);
    }
    const Run dump = tool({u"dump"_s, first, dumped});
    QVERIFY2(dump.status == 0, qPrintable(dump.err));
    const Run rebuilt = tool({u"build"_s, dumped, second});
    QVERIFY2(rebuilt.status == 0, qPrintable(rebuilt.err));

    const QList<QVariantList> before = questionRows(first), after = questionRows(second);
    QCOMPARE(after.size(), before.size());
    int pictures = 0, sounds = 0;
    for (qsizetype i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i], before[i]);
        // The dumped files are named by the question number padded to three digits, so question 7
        // has 007.bmp and 007.wav.
        const QString number = u"%1"_s.arg(before[i][0].toInt(), 3, 10, QLatin1Char('0'));
        const QByteArray poza = before[i][5].toByteArray(), sunet = before[i][10].toByteArray();
        if (!poza.isEmpty()) {
            ++pictures;
            // The dumped file is a plain bitmap, so the stored value is compared without its
            // picture header; the comparison of the rows above shows that the header comes back in
            // the rebuilt bank.
            QCOMPARE(readAll(u"%1/pictures/%2.bmp"_s.arg(dumped, number)),
                     picture_value::bitmapBytes(poza));
        }
        if (!sunet.isEmpty()) {
            ++sounds;
            QCOMPARE(readAll(u"%1/sounds/%2.wav"_s.arg(dumped, number)), sunet);
        }
    }
    // Without this a bank holding no pictures or sounds would pass with the two file comparisons
    // never made.
    QVERIFY(pictures > 0 && sounds > 0);
}

// Each row replaces one piece of the small source and names the file and line the error must point
// to. Adding or removing lines in small.txt shifts these numbers.
void TestBankTool::failedBuildLeavesNothing_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("where");

    QTest::newRow("fault in the text")
        << QByteArray("answer: C") << QByteArray("answer: c") << u"small.txt:31: "_s;
    // The text after the file name tells apart the two questions that use dot.bmp: this one is
    // followed by a header line, the one in the next row by an empty line.
    QTest::newRow("picture file missing")
        << QByteArray("picture-file: pictures/dot.bmp\nheader")
        << QByteArray("picture-file: pictures/none.bmp\nheader") << u"small.txt:48: "_s;
    // small.txt does exist in the source folder, so the fault lies in the content of the file and
    // not in its absence. The WAV row below uses it the same way.
    QTest::newRow("picture file not a bitmap")
        << QByteArray("picture-file: pictures/dot.bmp\n\n")
        << QByteArray("picture-file: small.txt\n\n") << u"small.txt:35: "_s;
    QTest::newRow("faulty sound description")
        << QByteArray("sound: length=100 prolonged") << QByteArray("sound: prolonged length=100")
        << u"small.txt:69: \"prolonged\" before length="_s;
    QTest::newRow("sound file missing")
        << QByteArray("sounds/tick.wav") << QByteArray("sounds/none.wav") << u"small.txt:82: "_s;
    QTest::newRow("sound file not a WAV")
        << QByteArray("sounds/tick.wav") << QByteArray("small.txt")
        << u"small.txt:82: sound file small.txt: The sound is not a PCM WAV file"_s;
}

void TestBankTool::failedBuildLeavesNothing()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, where);

    // The bank is to be written to a folder of its own, so that anything a failed build leaves
    // there can be seen, a half-written or temporary file as well as the bank.
    QTemporaryDir source, out;
    QVERIFY(QDir().mkpath(source.filePath(u"pictures"_s)));
    // The picture and the sound are copied along, so that the replaced piece of text is the only
    // fault in the source.
    QVERIFY(QFile::copy(fixture(u"small-bank/pictures/dot.bmp"_s),
                        source.filePath(u"pictures/dot.bmp"_s)));
    QVERIFY(QDir().mkpath(source.filePath(u"sounds"_s)));
    QVERIFY(QFile::copy(fixture(u"small-bank/sounds/tick.wav"_s),
                        source.filePath(u"sounds/tick.wav"_s)));
    QByteArray text = readAll(fixture(u"small-bank/small.txt"_s));
    QVERIFY(text.contains(from));
    writeAll(source.filePath(u"small.txt"_s), text.replace(from, to));

    const Run built = tool({u"build"_s, source.path(), out.filePath(u"bank.mdb"_s)});
    QCOMPARE(built.status, 1);
    QVERIFY2(built.err.contains(where), qPrintable(built.err));
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The bank beside the programs is replaced only while it is the one the build put there.
void TestBankTool::rebuildKeepsEditedBank()
{
    const QString fresh = path(u"install/fresh.mdb"_s), target = path(u"install/bin/Bank.mdb"_s);
    // Makes the folder install as well, where the fresh bank is written.
    QVERIFY(QDir().mkpath(path(u"install/bin"_s)));
    // Runs the install script as the build does, with the same stamp path each time, so that what
    // one run records there is available to the next. CMake needs the -D definitions before -P to
    // hand them to the script.
    const auto install = [&] {
        return run(QStringLiteral(COLREG_CMAKE),
                   {u"-DFRESH="_s + fresh, u"-DTARGET="_s + target,
                    u"-DSTAMP="_s + path(u"install/installed.sha256"_s), u"-P"_s,
                    QStringLiteral(COLREG_INSTALL_SCRIPT)});
    };

    // Plain words serve as banks here: the script has to decide by the bytes of the files, not by
    // opening a database.
    writeAll(fresh, "first build");
    QCOMPARE(install().status, 0);
    QCOMPARE(readAll(target), QByteArray("first build")); // missing: installed

    writeAll(fresh, "second build");
    QCOMPARE(install().status, 0);
    QCOMPARE(readAll(target), QByteArray("second build")); // unchanged: updated

    writeAll(target, "second build, edited in the learning browser");
    writeAll(fresh, "third build");
    // The second run shows that keeping the edited bank once does not make it count as the build's
    // own; otherwise the next build would overwrite the user's edits.
    for (int time = 0; time < 2; ++time) {
        const Run kept = install();
        QCOMPARE(kept.status, 0);
        // The message may come on either stream, so both are searched.
        QVERIFY2((kept.out + kept.err).contains(u"Kept"_s), qPrintable(kept.err));
        QCOMPARE(readAll(target), QByteArray("second build, edited in the learning browser"));
    }

    QVERIFY(QFile::remove(target));
    QCOMPARE(install().status, 0);
    QCOMPARE(readAll(target), QByteArray("third build")); // deleted by the user: installed
}

// Authors look at their pictures with draw: one picture, a contact sheet of several, or
// the very bytes a bank would store; a faulty description names itself and writes nothing.
void TestBankTool::drawCommand()
{
    const QString plan = u"view=plan wind=090 own=power heading=000 label=A "
                         u"other=sail tack=port heading=180 bearing=010 distance=3 label=B"_s;
    const QString side =
        u"time=night vessel=tug aspect=starboard lights=masthead-2,sidelights tow=astern"_s;

    const QString one = path(u"one.png"_s);
    // The variable hides the helper function of the same name from here on, so the rest of the
    // test starts processes through tool().
    Run run = tool({u"draw"_s, one, plan});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // A file that is missing or cannot be read gives an empty image, so the size also proves that
    // a picture was written.
    QCOMPARE(QImage(one).size(), QSize(174, 464));

    const QString sheet = path(u"sheet.png"_s);
    run = tool({u"draw"_s, sheet, plan, side, plan});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QImage drawn = QImage(sheet);
    // Three pictures of 174 pixels side by side take 522, and the sheet must be wider than that
    // but narrower than 562. With a height between 464 and 484 there is room for a narrow margin
    // but not for a second row.
    QVERIFY(drawn.width() > 3 * 174 && drawn.width() < 3 * 174 + 40);
    QVERIFY(drawn.height() > 464 && drawn.height() < 464 + 20);

    const QString bmp = path(u"one.bmp"_s);
    run = tool({u"draw"_s, bmp, side});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // With a name ending in .bmp the file must equal, byte for byte, what the renderer and the
    // bank's own bitmap encoder give for the same description.
    QCOMPARE(readAll(bmp),
             picture_value::encodeBmp(PictureRenderer::render(PictureDescription::parse(side))));

    const QString bad = path(u"bad.png"_s);
    // The first description is good and the second has a heading of 400. The message must count
    // the pictures from 1 and name the vessel and the value, and the good picture must not be
    // written on its own.
    run = tool({u"draw"_s, bad, plan,
                u"view=plan own=power heading=400 other=power "
                u"heading=000 bearing=000 distance=2"_s});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(u"picture 2: vessel 1 (own=power): heading \"400\""_s),
             qPrintable(run.err));
    QVERIFY(!QFile::exists(bad));

    // A draw command without any description is a mistake in the command line, hence 2 and not 1.
    QCOMPARE(tool({u"draw"_s, one}).status, 2);
}

// Supplies a main() with a core application and no graphical one, so the tests run without a
// display. The moc file is included after it because the class with Q_OBJECT is defined in a
// source file, not in a header.
QTEST_GUILESS_MAIN(TestBankTool)
#include "tst_banktool.moc"

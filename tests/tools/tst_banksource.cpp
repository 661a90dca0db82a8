// The bank source reader: what it reads, what it refuses and where it says the fault is.

#include "tools/bank/BankSource.h"

#include "../../data/DataError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A complete record; the cases add or replace lines.
const QByteArray goodRecord = "== 7\n"
                              "question: Which light?\n"
                              "a: One.\n"
                              "b: Two.\n"
                              "c: Three.\n"
                              "answer: B\n"
                              "rule: Rule 21(a)\n"
                              "topic: lights\n";

QByteArray replaced(const QByteArray &line, const QByteArray &by)
{
    QByteArray text = goodRecord;
    text.replace(line, by);
    return text;
}

} // namespace

class TestBankSource : public QObject
{
    Q_OBJECT

private slots:
    void readsFields_data();
    void readsFields();
    void reportsFaults_data();
    void reportsFaults();
    void numbersAreUniqueAcrossFiles();
    void formatReadsBack_data();
    void formatReadsBack();
};

void TestBankSource::readsFields_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("extra");

    QTest::newRow("plain") << goodRecord << u"Which light?"_s << QString();
    QTest::newRow("continued") << replaced("question: Which light?\n",
                                           "question: Which light\n  is it?\n")
                               << u"Which light\nis it?"_s << QString();
    QTest::newRow("starts below its name")
        << replaced("question: Which light?\n", "question:\n  Which\n  light?\n")
        << u"Which\nlight?"_s << QString();
    QTest::newRow("indent kept beyond two spaces")
        << replaced("question: Which light?\n", "question: List:\n    - one\n")
        << u"List:\n  - one"_s << QString();
    QTest::newRow("comments and blank lines")
        << "# heading\n\n" + replaced("a: One.\n", "# note\n\na: One.\n") << u"Which light?"_s
        << QString();
    QTest::newRow("windows line ends and byte-order mark")
        << "\xEF\xBB\xBF" + QByteArray(goodRecord).replace("\n", "\r\n") << u"Which light?"_s
        << QString();
    QTest::newRow("extra, diacritics") << goodRecord + "extra: vizibilitate redusă\n"
                                       << u"Which light?"_s << u"vizibilitate redusă"_s;
}

void TestBankSource::readsFields()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, question);
    QFETCH(QString, extra);

    QStringList errors;
    const QList<BankQuestion> read = bank_source::parseBankFile(u"x.txt"_s, text, &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    QCOMPARE(read.size(), 1);
    const BankQuestion &q = read.first();
    QCOMPARE(q.number, 7);
    QCOMPARE(q.question, question);
    QCOMPARE(q.a, u"One."_s);
    QCOMPARE(q.answer, u"B"_s);
    QCOMPARE(q.rule, u"Rule 21(a)"_s);
    QCOMPARE(q.topic, u"lights"_s);
    QCOMPARE(q.extra, extra);
}

void TestBankSource::reportsFaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("fault");

    QTest::newRow("unknown field") << replaced("topic", "subject") << 8 << u"unknown field"_s;
    QTest::newRow("missing field")
        << replaced("rule: Rule 21(a)\n", "") << 1 << u"no \"rule:\" field"_s;
    QTest::newRow("empty field") << replaced("c: Three.", "c:") << 5 << u"\"c\" is empty"_s;
    QTest::newRow("small letter") << replaced("answer: B", "answer: b") << 6 << u"not A, B or C"_s;
    QTest::newRow("letter D") << replaced("answer: B", "answer: D") << 6 << u"not A, B or C"_s;
    QTest::newRow("two letters") << replaced("answer: B", "answer: A B") << 6 << u"not A, B or C"_s;
    QTest::newRow("number twice") << goodRecord + goodRecord << 9 << u"given twice"_s;
    QTest::newRow("number not whole") << replaced("== 7", "== 7a") << 1 << u"whole number"_s;
    QTest::newRow("field twice") << goodRecord + "a: Again.\n" << 9 << u"given twice"_s;
    QTest::newRow("field before a question")
        << "a: Lost.\n" + goodRecord << 1 << u"before the first"_s;
    QTest::newRow("continuation without field")
        << "  lost\n" + goodRecord << 1 << u"no field above"_s;
    QTest::newRow("one-space indent")
        << replaced("b: Two.\n", "b: Two.\n more\n") << 5 << u"is not \"field: value\""_s;
    QTest::newRow("unknown light")
        << goodRecord + "picture: time=night vessel=power aspect=ahead lights=masthead,lantern\n"
        << 9 << u"unknown light \"lantern\""_s;
    QTest::newRow("unknown picture key")
        << goodRecord + "picture: time=night vessel=power aspect=ahead colour=red\n"
        << 9 << u"unknown picture key \"colour\""_s;
    QTest::newRow("picture word without value")
        << goodRecord + "picture: time=night vessel=power aspect=ahead lights\n"
        << 9 << u"not key=value"_s;
    QTest::newRow("picture without time")
        << goodRecord + "picture: vessel=power aspect=ahead lights=masthead\n"
        << 9 << u"no time="_s;
    QTest::newRow("unknown aspect") << goodRecord + "picture: time=day vessel=sail aspect=abeam\n"
                                    << 9 << u"unknown aspect \"abeam\""_s;
    const QByteArray side =
        goodRecord + "picture: time=night vessel=power lights=sidelights aspect=";
    QTest::newRow("bearing 360") << side + "360\n" << 9 << u"aspect \"360\" is out of range"_s;
    QTest::newRow("bearing of four digits") << side + "0045\n"
                                            << 9 << u"aspect \"0045\" has more than three digits"_s;
    QTest::newRow("negative bearing") << side + "-10\n"
                                      << 9 << u"aspect \"-10\" is a negative bearing"_s;
    QTest::newRow("bearing with a fraction")
        << side + "112.5\n"
        << 9 << u"aspect \"112.5\" is not a whole number of degrees"_s;
    QTest::newRow("bearing not a number")
        << side + "NE\n"
        << 9 << u"unknown aspect \"NE\" (known: ahead, starboard, port, astern, or"_s;
    QTest::newRow("shape listed twice")
        << goodRecord + "picture: time=day vessel=power aspect=port shapes=ball,ball\n"
        << 9 << u"listed twice"_s;
    QTest::newRow("view from above, over three lines: sail without tack")
        << goodRecord + "picture: view=plan wind=045\n"
                        "  own=power heading=000 label=A\n"
                        "  other=sail heading=270 bearing=045 distance=2\n"
        << 9 << u"vessel 2 (other=sail) has no tack= word"_s;
    QTest::newRow("view from above: vessel outside the picture")
        << goodRecord + "picture:\n  view=plan own=power heading=000\n"
                        "  other=power heading=090 bearing=000 distance=9\n"
        << 9 << u"outside the picture"_s;
    QTest::newRow("header not yes or no") << goodRecord + "picture-file: p.bmp\nheader: maybe\n"
                                          << 10 << u"not yes or no"_s;
    QTest::newRow("header without picture") << goodRecord + "header: yes\n"
                                            << 9 << u"without a picture"_s;
    QTest::newRow("picture and picture file")
        << goodRecord + "picture: time=day vessel=power aspect=port\npicture-file: p.bmp\n"
        << 10 << u"not both"_s;
    QTest::newRow("not UTF-8") << replaced("One.", "On\xE9.") << 3 << u"not valid UTF-8"_s;
}

void TestBankSource::reportsFaults()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, fault);

    QStringList errors;
    bank_source::parseBankFile(u"banks/en/04-lights.txt"_s, text, &errors);
    QVERIFY(!errors.isEmpty());
    const QString first = errors.first();
    QVERIFY2(first.startsWith(u"banks/en/04-lights.txt:%1: "_s.arg(line)), qPrintable(first));
    QVERIFY2(first.contains(fault), qPrintable(first));
}

// A number used in two files is reported at its second place, naming the first.
void TestBankSource::numbersAreUniqueAcrossFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"01-first.txt", "02-second.txt"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# comment\n" + goodRecord);
    }
    try {
        bank_source::readBankFolder(dir.path());
        QFAIL("a number used twice was accepted");
    } catch (const DataError &e) {
        QVERIFY2(e.text().startsWith(dir.filePath(u"02-second.txt:2: "_s)), qPrintable(e.text()));
        QVERIFY2(e.text().contains(dir.filePath(u"01-first.txt:2"_s)), qPrintable(e.text()));
    }
}

void TestBankSource::formatReadsBack_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("one line") << u"Which light?"_s;
    QTest::newRow("several lines") << u"First line\nsecond line\nthird"_s;
    QTest::newRow("empty line inside") << u"Above\n\nbelow"_s;
    QTest::newRow("indented line") << u"List:\n  - one\n  - two"_s;
    QTest::newRow("looks like syntax") << u"== 3\n# not a comment\nanswer: C"_s;
    QTest::newRow("diacritics") << u"Navă cu propulsie mecanică, în vizibilitate redusă"_s;
}

void TestBankSource::formatReadsBack()
{
    QFETCH(QString, text);

    BankQuestion q;
    q.number = 12;
    q.question = text;
    q.a = text;
    q.b = u"b"_s;
    q.c = u"c"_s;
    q.answer = u"C"_s;
    q.rule = u"Rule 5"_s;
    q.topic = u"look-out"_s;
    q.extra = text;
    q.pictureFile = u"pictures/012.bmp"_s;
    q.header = true;
    QStringList errors;
    const QList<BankQuestion> read = bank_source::parseBankFile(
        u"x.txt"_s, bank_source::formatBankFile({q}, u"dumped"_s), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].question, text);
    QCOMPARE(read[0].a, text);
    QCOMPARE(read[0].extra, text);
    QCOMPARE(read[0].pictureFile, q.pictureFile);
    QCOMPARE(read[0].header, true);
}

QTEST_GUILESS_MAIN(TestBankSource)
#include "tst_banksource.moc"

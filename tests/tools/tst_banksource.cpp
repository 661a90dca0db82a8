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

// Works on a copy and replaces every occurrence. Text that does not occur leaves the record as it
// was, so a case must quote goodRecord exactly.
QByteArray replaced(const QByteArray &line, const QByteArray &by)
{
    QByteArray text = goodRecord;
    text.replace(line, by);
    return text;
}

// QVERIFY2 leaves only the function it stands in, which must return void. Hence the result goes
// out through `read`, and callers ask currentTestFailed() before they use it.
void readWithoutFault(const QByteArray &text, QList<BankQuestion> *read)
{
    QStringList errors;
    *read = bank_source::parseBankFile(u"x.txt"_s, text, &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n') + u"\n---\n"_s + text));
}

// Every field the writer writes, compared one by one so that a failure names it.
void compareQuestions(const QList<BankQuestion> &read, const QList<BankQuestion> &expected)
{
    // The sizes come first because the loop uses one index for both lists; a mismatch returns
    // here, before expected[i] could run past its end.
    QCOMPARE(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        const BankQuestion &x = read[i], &y = expected[i];
        QCOMPARE(x.number, y.number);
        QCOMPARE(x.question, y.question);
        QCOMPARE(x.a, y.a);
        QCOMPARE(x.b, y.b);
        QCOMPARE(x.c, y.c);
        QCOMPARE(x.answer, y.answer);
        QCOMPARE(x.rule, y.rule);
        QCOMPARE(x.topic, y.topic);
        QCOMPARE(x.extra, y.extra);
        QCOMPARE(x.picture, y.picture);
        QCOMPARE(x.pictureFile, y.pictureFile);
        QCOMPARE(x.header, y.header);
    }
}

// Reads a source without a fault into `read`, writes the questions back and reads that
// again: the same questions.
void readWriteRead(const QByteArray &text, QList<BankQuestion> *read)
{
    readWithoutFault(text, read);
    if (QTest::currentTestFailed())
        return;
    QList<BankQuestion> again;
    // The first reading is the reference: anything lost in writing or in the second reading shows
    // up as a difference from it.
    readWithoutFault(bank_source::formatBankFile(*read, u"written back"_s), &again);
    if (!QTest::currentTestFailed())
        compareQuestions(again, *read);
}

} // namespace

// Qt Test runs a slot that has a matching _data slot once for each row, and QFETCH takes the row's
// columns by name. The cases go from reading and refusing source text, through numbers shared
// between files, to writing questions and reading them back. The class holds no data, so a slot or
// a single row can run alone.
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
    void sourceReadsBack_data();
    void sourceReadsBack();
    void seedsReadBack_data();
    void seedsReadBack();
    void writesValues_data();
    void writesValues();
};

void TestBankSource::readsFields_data()
{
    // Rows change only the question, the extra field or the layout around them, so readsFields can
    // check the remaining fields against fixed values.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("extra");

    QTest::newRow("plain") << goodRecord << u"Which light?"_s << QString();
    // A continuation line loses its two-space indent and is joined to the line above with a line
    // break.
    QTest::newRow("continued") << replaced("question: Which light?\n",
                                           "question: Which light\n  is it?\n")
                               << u"Which light\nis it?"_s << QString();
    // Nothing after the colon adds no empty first line: the value begins with the first
    // continuation line.
    QTest::newRow("starts below its name")
        << replaced("question: Which light?\n", "question:\n  Which\n  light?\n")
        << u"Which\nlight?"_s << QString();
    // Only two of the four spaces are indent; the other two belong to the value.
    QTest::newRow("indent kept beyond two spaces")
        << replaced("question: Which light?\n", "question: List:\n    - one\n")
        << u"List:\n  - one"_s << QString();
    QTest::newRow("comments and blank lines")
        << "# heading\n\n" + replaced("a: One.\n", "# note\n\na: One.\n") << u"Which light?"_s
        << QString();
    // The copy is needed because replace changes its object in place and goodRecord is const.
    // Neither the three mark bytes nor the carriage returns may turn up in a value.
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
    // Checked before first(), which needs a list that is not empty.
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
    // An absent field has no line of its own, so the fault points at the "==" line of its record.
    QTest::newRow("missing field")
        << replaced("rule: Rule 21(a)\n", "") << 1 << u"no \"rule:\" field"_s;
    QTest::newRow("empty field") << replaced("c: Three.", "c:") << 5 << u"\"c\" is empty"_s;
    QTest::newRow("field of kept spaces only")
        << replaced("c: Three.", "c:\n     \\") << 5 << u"\"c\" is empty"_s;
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
    // aspect= stands last so that each bearing case only has to add its value and a line end.
    const QByteArray side =
        goodRecord + "picture: time=night vessel=power lights=sidelights aspect=";
    QTest::newRow("bearing 360") << side + "360\n" << 9 << u"aspect \"360\" is out of range"_s;
    // 45 would be in range; it is the fourth digit that is refused.
    QTest::newRow("bearing of four digits") << side + "0045\n"
                                            << 9 << u"aspect \"0045\" has more than three digits"_s;
    QTest::newRow("negative bearing") << side + "-10\n"
                                      << 9 << u"aspect \"-10\" is a negative bearing"_s;
    QTest::newRow("bearing with a fraction")
        << side + "112.5\n"
        << 9 << u"aspect \"112.5\" is not a whole number of degrees"_s;
    // The message goes on after this text. reportsFaults looks for a part of it, so the rest of
    // the list is left open.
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
    // Only the first error is checked, and first() needs one to be there; further errors in the
    // same text do not matter.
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
        // The file object ends with each pass, which closes the file and puts its bytes on disk
        // before the folder is read.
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

// Texts as a bank may hold them (a dump writes them): written, they read back identical.
void TestBankSource::formatReadsBack_data()
{
    // The rows are values, not source text: each holds something that the format itself uses,
    // drops or could mistake, so the writer has to protect it.
    QTest::addColumn<QString>("text");

    QTest::newRow("one line") << u"Which light?"_s;
    QTest::newRow("several lines") << u"First line\nsecond line\nthird"_s;
    QTest::newRow("empty line inside") << u"Above\n\nbelow"_s;
    QTest::newRow("indented line") << u"List:\n  - one\n  - two"_s;
    // Only the start of a source line can be syntax. The first line stands behind the field name
    // and the others behind an indent, so none of these is read as a record, comment or field.
    QTest::newRow("looks like syntax") << u"== 3\n# not a comment\nanswer: C"_s;
    QTest::newRow("indented like syntax") << u"Below:\n  == 3\n  # not a comment\n   b: x"_s;
    QTest::newRow("diacritics") << u"Navă cu propulsie mecanică, în vizibilitate redusă"_s;
    // Spaces after the colon are dropped in reading, so such a value has to begin on the line
    // below its name.
    QTest::newRow("first line indented") << u"   three spaces first\nthen none"_s;
    QTest::newRow("first line indented by a tab") << u"\tafter a tab"_s;
    QTest::newRow("spaces at the ends of lines") << u"two after  \n  around  \none after \t"_s;
    QTest::newRow("empty first line") << u"\nbelow an empty line"_s;
    QTest::newRow("empty lines at start and end") << u"\n\nmiddle\n\n"_s;
    QTest::newRow("line of spaces inside") << u"Above\n   \nbelow"_s;
    QTest::newRow("spaces only") << u"   "_s;
    QTest::newRow("line breaks only") << u"\n\n"_s;
    // A carriage return just before a line break would be read as part of a Windows line end, so
    // it needs the backslash after it to survive.
    QTest::newRow("windows line breaks") << u"First\r\nsecond\r\n"_s;
    QTest::newRow("carriage return inside a line") << u"a\rb"_s;
    QTest::newRow("ends with a backslash") << u"C:\\\nD:\\\\"_s;
    // Written as it stands, the spaces would be dropped and the value's own backslash taken for
    // the mark that keeps a line's end.
    QTest::newRow("backslash before spaces") << u"a\\  "_s;
    QTest::newRow("no-break spaces around") << u"\u00A0inside\u00A0"_s;
    QTest::newRow("other line and page breaks inside") << u"a\u2028b\u0085c\vd\fe\u2029"_s;
}

void TestBankSource::formatReadsBack()
{
    QFETCH(QString, text);

    // A required field of blanks only reads as empty and is refused; extra may be blank.
    const bool blank = text.trimmed().isEmpty();
    BankQuestion q;
    q.number = 12;
    q.question = blank ? u"Which?"_s : text;
    q.a = blank ? u"One."_s : text;
    q.b = u"b"_s;
    q.c = u"c"_s;
    q.answer = u"C"_s;
    q.rule = u"Rule 5"_s;
    q.topic = u"look-out"_s;
    q.extra = text;
    q.pictureFile = u"pictures/012.bmp"_s;
    // A header without a picture is a fault, so this needs the pictureFile set above.
    q.header = true;
    QList<BankQuestion> read;
    readWithoutFault(bank_source::formatBankFile({q}, u"dumped"_s), &read);
    if (!QTest::currentTestFailed())
        compareQuestions(read, {q});
}

// Source texts of the field `extra` (standing before `answer:`): what it reads as, and
// that it reads the same once written back.
void TestBankSource::sourceReadsBack_data()
{
    // `field` is source text and `value` what it must read as. Where the source holds more than
    // one spelling of a value, the written form may differ from `field`; only the value has to
    // stay the same.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("value");

    QTest::newRow("first line below the name, indented further")
        << QByteArray("extra:\n   one space more\n") << u" one space more"_s;
    // Blank continuation lines before the first text vanish; between two texts, as in "blank lines
    // inside", each counts as an empty line.
    QTest::newRow("blank continuation lines first")
        << QByteArray("extra:\n  \n  \n  text\n") << u"text"_s;
    QTest::newRow("spaces around the first line") << QByteArray("extra:    text   \n") << u"text"_s;
    QTest::newRow("spaces at the end of a continuation line")
        << QByteArray("extra: a\n  b   \n") << u"a\nb"_s;
    QTest::newRow("blank lines inside") << QByteArray("extra: a\n  \n  \n  b\n") << u"a\n\n\nb"_s;
    // A line without any indent character is layout and adds nothing, unlike a line of two spaces;
    // the comment is skipped too, and "b" still continues the field.
    QTest::newRow("empty line and comment between continuation lines")
        << QByteArray("extra: a\n\n# note\n  b\n") << u"a\nb"_s;
    QTest::newRow("line that starts with spaces")
        << QByteArray("extra: a\n      b\n") << u"a\n    b"_s;
    QTest::newRow("lines that look like syntax")
        << QByteArray("extra: == 3\n  == 4\n  # not a comment\n  answer: C\n")
        << u"== 3\n== 4\n# not a comment\nanswer: C"_s;
    QTest::newRow("spaces only") << QByteArray("extra:     \n") << QString();
    QTest::newRow("spaces only below the name") << QByteArray("extra:\n     \n") << QString();
    // Five spaces less the indent of two leave three, and the backslash keeps them from being
    // dropped as the end of the line.
    QTest::newRow("kept spaces only") << QByteArray("extra:\n     \\\n") << u"   "_s;
    QTest::newRow("kept spaces at the end")
        << QByteArray("extra: two spaces  \\\n  one \\\n") << u"two spaces  \none "_s;
    // Spaces at the end go first; the backslash is then the last character, is removed and keeps
    // the one space before it.
    QTest::newRow("spaces after the backslash") << QByteArray("extra: a \\   \n") << u"a "_s;
    // A backslash alone stands for an empty line that is kept, even at the start or end of a
    // value.
    QTest::newRow("kept empty first line") << QByteArray("extra: \\\n  below\n") << u"\nbelow"_s;
    QTest::newRow("kept empty lines below the name")
        << QByteArray("extra:\n  \\\n  \\\n  text\n") << u"\n\ntext"_s;
    QTest::newRow("kept empty line at the end") << QByteArray("extra: text\n  \\\n") << u"text\n"_s;
    // The C++ literal holds two backslashes: the last is taken as the mark and one stays in the
    // value. Inside a line, as in the next row, a backslash means nothing special.
    QTest::newRow("backslash written twice") << QByteArray("extra: C:\\\\\n") << u"C:\\"_s;
    QTest::newRow("backslash inside a line") << QByteArray("extra: a\\b\n") << u"a\\b"_s;
    QTest::newRow("carriage return inside a line")
        << QByteArray("extra: a\rb\n  c\rd\n") << u"a\rb\nc\rd"_s;
    QTest::newRow("kept carriage return") << QByteArray("extra: a\r\\\n  b\n") << u"a\r\nb"_s;
    // The carriage return belongs to the line end, so the backslash before it still counts as the
    // last character.
    QTest::newRow("windows line ends") << QByteArray("extra: a  \\\r\n  b\r\n") << u"a  \nb"_s;
    // Only the two spaces are indent; a tab or a no-break space after them is part of the value.
    QTest::newRow("tab and no-break space first")
        << QByteArray("extra:\n  \t\xC2\xA0x\n") << u"\t\u00A0x"_s;
}

void TestBankSource::sourceReadsBack()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, value);

    QList<BankQuestion> read;
    // The field goes in front of `answer:`, so the check of the answer below shows that the value
    // ended where it should and did not take in the next field.
    readWriteRead(replaced("answer: B\n", field + "answer: B\n"), &read);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].extra, value);
    QCOMPARE(read[0].answer, u"B"_s);
}

// The fuzzer's seeds that read without a fault, among them its findings.
void TestBankSource::seedsReadBack_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<int>("questions");

    QTest::newRow("first line below the name, indented further")
        << u"first-line-below-name-indented"_s << 2;
    QTest::newRow("kept spaces") << u"kept-spaces"_s << 2;
    QTest::newRow("whole") << u"whole"_s << 2;
    QTest::newRow("plan") << u"plan"_s << 2;
    QTest::newRow("bom-crlf") << u"bom-crlf"_s << 1;
}

void TestBankSource::seedsReadBack()
{
    QFETCH(QString, seed);
    QFETCH(int, questions);

    QFile file(QStringLiteral(COLREG_BANK_SOURCE_SEEDS "/") + seed);
    // Opened without the Text flag, so the line ends reach the parser just as the file holds them.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QList<BankQuestion> read;
    readWriteRead(file.readAll(), &read);
    if (!QTest::currentTestFailed())
        QCOMPARE(read.size(), questions);
}

// How a value is written: plainly where that reads back, with the backslash that keeps a
// line's end, and below the name where its first line starts with spaces.
void TestBankSource::writesValues_data()
{
    // These rows fix the exact text, which reading back cannot do, since several spellings read as
    // the same value.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("one line") << u"Which light?"_s << QByteArray("question: Which light?\n");
    QTest::newRow("two lines") << u"Which\nlight?"_s << QByteArray("question: Which\n  light?\n");
    QTest::newRow("indented line")
        << u"List:\n  - one"_s << QByteArray("question: List:\n    - one\n");
    // Three spaces are the indent of two and the value's own one.
    QTest::newRow("first line indented") << u" x"_s << QByteArray("question:\n   x\n");
    QTest::newRow("spaces at the end") << u"x  "_s << QByteArray("question: x  \\\n");
    QTest::newRow("empty first line") << u"\nx"_s << QByteArray("question: \\\n  x\n");
    // The empty line is written as a kept one, though a line of two spaces between texts would
    // read the same.
    QTest::newRow("empty line inside") << u"a\n\nb"_s << QByteArray("question: a\n  \\\n  b\n");
    QTest::newRow("ends with a backslash") << u"C:\\"_s << QByteArray("question: C:\\\\\n");
}

void TestBankSource::writesValues()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, written);

    // The other fields stay empty, so this record could not be read back; only the written text is
    // looked at.
    BankQuestion q;
    q.number = 5;
    q.question = value;
    const QByteArray text = bank_source::formatBankFile({q});
    // The "a:" line is part of the comparison so that anything extra after the value, such as one
    // more line, fails too.
    QVERIFY2(text.startsWith("\n== 5\n" + written + "a:\n"), text.constData());
}

// Starts a QCoreApplication only, so the test needs no display. The moc file is included below
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestBankSource)
#include "tst_banksource.moc"

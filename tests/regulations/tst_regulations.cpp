// The text of the Regulations the programs ship: the International text of every rule and
// annex section, clean of the extraction's faults, and every reference of both banks found.
#include "regulations/RegulationsText.h"
#include "regulations/RuleReferences.h"
#include "regulations/RuleTexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace regulations;

namespace {

// Hands out one shared reference, so the tests below look things up in the text the programs ship
// and not in a sample; only the format tests parse sources of their own.
const RegulationsText &text()
{
    return RegulationsText::shipped();
}

// The lines of a passage, as one text; the marked ones alone when asked.
QString linesOf(const Passage &passage, bool markedOnly)
{
    QStringList lines;
    // The label is put back in front of the text, so an expected string may begin with it, as
    // "(iv) a sailing vessel." does. A line without a label gives its text alone, with no leading
    // space.
    for (const Line &line : passage.part->lines)
        if (!markedOnly || isMarked(line, passage.paragraphs))
            lines << (line.label.isEmpty() ? line.text : line.label + u' ' + line.text);
    return lines.join(u'\n');
}

// The labels a paragraph's subparagraphs must have, in order: (a), (b) ... at the first
// level, (i), (ii) ... below it.
QString expectedLabel(int depth, int index)
{
    // The position among siblings picks the label: index 2 gives (c) at depth 0 and (iii) below
    // it. Past viii, value() returns an empty string and the label becomes "()", so a ninth
    // subparagraph fails the comparison until the list is extended.
    static const QStringList romans = {u"i"_s, u"ii"_s, u"iii"_s, u"iv"_s,
                                       u"v"_s, u"vi"_s, u"vii"_s, u"viii"_s};
    return u"(%1)"_s.arg(depth == 0 ? QString(QChar(u'a' + index)) : romans.value(index));
}

// Every "rule:" line of a bank's source files.
QStringList bankReferences(const QString &edition)
{
    QStringList references;
    const QDir folder(QStringLiteral(COLREG_BANKS) + u'/' + edition);
    for (const QString &name : folder.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        // Stops the whole run, because a file passed over would leave its references unchecked
        // while the test still passed.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        // The prefix must stand at the very start of the line. mid(6) drops the six characters of
        // "rule: ", and trimmed() also removes a carriage return left by splitting at the newline
        // alone.
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (line.startsWith(u"rule: "_s))
                references << line.mid(6).trimmed();
    }
    return references;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name, which then runs once per row. QFETCH finds a column by its name and type, so
// both must agree between the two. The cases go from looking up single references, through the
// whole shipped text and both banks, to the parser's handling of small sources written here.
class TestRegulations : public QObject
{
    Q_OBJECT

private slots:
    void ruleTexts_data()
    {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("marked");    // per part, "|" between paragraphs
        QTest::addColumn<QString>("international"); // in the marked text
        QTest::addColumn<QString>("inland");        // nowhere in the parts shown

        QTest::newRow("Rule 14(a)")
            << u"Rule 14(a)"_s << QStringList{u"Rule 14"_s} << QStringList{u"(a)"_s}
            << u"each shall alter her course to starboard so that each shall pass on the port "
               u"side of the other"_s
            << u"Great Lakes"_s;
        // A comma separates references; the passages come back in the order written, so parts and
        // marked are read in parallel.
        QTest::newRow("two rules")
            << u"Rule 10(j), Rule 18(a)"_s << QStringList{u"Rule 10"_s, u"Rule 18"_s}
            << QStringList{u"(j)"_s, u"(a)"_s}
            << u"shall not impede the safe passage of a power-driven vessel following a traffic "
               u"lane"_s
            << u"Western Rivers"_s;
        QTest::newRow("annex subparagraph")
            << u"Annex I §2(f)(ii)"_s << QStringList{u"Annex I §2"_s} << QStringList{u"(f)(ii)"_s}
            << u"Rule 27(b)(i) or Rule 28 below the masthead lights"_s << u"§ 84"_s;
        // The Romanian wording leads to the same part, named in English. The unwanted string
        // includes its label, which linesOf puts before the text.
        QTest::newRow("Romanian rule")
            << u"Regula 35(h)"_s << QStringList{u"Rule 35"_s} << QStringList{u"(h)"_s}
            << u"A vessel aground shall give the bell signal"_s
            << u"(h) A vessel of less than 12 meters"_s;
        QTest::newRow("Romanian annex")
            << u"Anexa IV §1(c)"_s << QStringList{u"Annex IV §1"_s} << QStringList{u"(c)"_s}
            << u"rockets or shells, throwing red stars fired one at a time at short intervals"_s
            << u"§ 87"_s;
        QTest::newRow("whistle signals, International meaning")
            << u"Rule 34(a)"_s << QStringList{u"Rule 34"_s} << QStringList{u"(a)"_s}
            << u"one short blast to mean “I am altering my course to starboard”"_s
            << u"I intend to leave you on my port side"_s;
        QTest::newRow("International masthead height")
            << u"Annex I §2(a)(i)"_s << QStringList{u"Annex I §2"_s} << QStringList{u"(a)(i)"_s}
            << u"at a height above the hull of not less than 6 meters"_s
            << u"not less than 5 meters"_s;
        // Only (a) is named, yet the expected text sits in its subparagraph (iv): marking a
        // paragraph reaches down to what is below it.
        QTest::newRow("a paragraph marks its subparagraphs")
            << u"Rule 18(a)"_s << QStringList{u"Rule 18"_s} << QStringList{u"(a)"_s}
            << u"(iv) a sailing vessel."_s << u"Inland"_s;
        QTest::newRow("a whole rule marks nothing") << u"Rule 15"_s << QStringList{u"Rule 15"_s}
                                                    << QStringList{u""_s} << u""_s << u"Inland"_s;
        // Two references to one rule merge into a single passage holding both paragraphs, hence
        // one part and "(a)|(e)".
        QTest::newRow("the same rule twice: shown once")
            << u"Rule 24(a), Rule 24(e)"_s << QStringList{u"Rule 24"_s} << QStringList{u"(a)|(e)"_s}
            << u"(iii) a sternlight;"_s << u"Inland"_s;
        // One reference grows into three passages, one per section, in section order.
        QTest::newRow("an annex without a section: all its sections")
            << u"Annex II"_s << QStringList{u"Annex II §1"_s, u"Annex II §2"_s, u"Annex II §3"_s}
            << QStringList{u""_s, u""_s, u""_s} << u""_s << u"§ 85"_s;
    }

    // R1's references find the International text, with the named paragraphs marked.
    void ruleTexts()
    {
        QFETCH(QString, r1);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, marked);
        QFETCH(QString, international);
        QFETCH(QString, inland);

        const RuleTexts found = find(text(), r1);
        QCOMPARE(found.unresolved, QStringList());
        QStringList names, paragraphs, shown, markedText;
        for (const Passage &passage : found.passages) {
            names << passage.part->name;
            paragraphs << passage.paragraphs.join(u'|');
            shown << linesOf(passage, false);
            markedText << linesOf(passage, true);
        }
        // Comparing the full lists checks the number and order of passages too, so a rule shown
        // twice or an extra part fails here.
        QCOMPARE(names, parts);
        QCOMPARE(paragraphs, marked);
        QVERIFY2(markedText.join(u'\n').contains(international),
                 qPrintable(markedText.join(u'\n')));
        // Looks through all lines of the parts, not just the marked ones, since the reader is
        // shown the whole rule.
        QVERIFY(!shown.join(u'\n').contains(inland));
    }

    void unresolved_data()
    {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QStringList>("unresolved");
        QTest::newRow("paragraph the rule lacks")
            << u"Rule 14(d)"_s << QStringList{u"Rule 14(d)"_s};
        // The reference is reported as it was written, with "Regula", and not in the English form
        // used for the lookup.
        QTest::newRow("a rule without paragraphs")
            << u"Regula 36(a)"_s << QStringList{u"Regula 36(a)"_s};
        QTest::newRow("no such rule") << u"Rule 39"_s << QStringList{u"Rule 39"_s};
        // One bad reference does not spoil its neighbour: Rule 26(d) resolves and only the annex
        // section is reported.
        QTest::newRow("no such section")
            << u"Rule 26(d), Annex II §4"_s << QStringList{u"Annex II §4"_s};
        QTest::newRow("subparagraph of a paragraph without any")
            << u"Rule 14(a)(i)"_s << QStringList{u"Rule 14(a)(i)"_s};
    }

    void unresolved()
    {
        QFETCH(QString, r1);
        QFETCH(QStringList, unresolved);
        QCOMPARE(find(text(), r1).unresolved, unresolved);
    }

    void everyBankReferenceResolves_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::newRow("ro") << u"ro"_s;
        QTest::newRow("en") << u"en"_s;
    }

    void everyBankReferenceResolves()
    {
        QFETCH(QString, edition);
        const QStringList references = bankReferences(edition);
        // Without this floor a wrong or empty folder would give no references, hence no faults,
        // and the test would pass having checked nothing.
        QVERIFY(references.size() >= 275);
        QStringList faults;
        for (const QString &r1 : references) {
            const RuleTexts found = find(text(), r1);
            // Finding no passage counts as a fault even when nothing is reported unresolved.
            // Faults are gathered first, so one bad reference does not end the loop.
            if (found.isEmpty() || !found.unresolved.isEmpty())
                faults << r1;
        }
        QCOMPARE(faults, QStringList());
    }

    // Every rule and every annex section, each paragraph's subparagraphs lettered in order:
    // a letter shifted by the extraction would show here.
    void everyPartInItsOrder()
    {
        QStringList expected;
        for (int rule = 1; rule <= 38; ++rule)
            expected << u"Rule %1"_s.arg(rule);
        // The number of sections in each annex; with the 38 rules they make 61 parts.
        const std::pair<const char *, int> annexes[] = {
            {"I", 14}, {"II", 3}, {"III", 3}, {"IV", 3}};
        for (const auto &[annex, sections] : annexes)
            for (int section = 1; section <= sections; ++section)
                expected << u"Annex %1 §%2"_s.arg(QLatin1String(annex)).arg(section);
        QStringList names;
        for (const Part &part : text().parts()) {
            names << part.name;
            QVERIFY2(!part.lines.isEmpty(), qPrintable(part.name));
            QHash<QString, int> children; // paragraph -> its labelled children so far
            for (const Line &line : part.lines) {
                if (line.label.isEmpty())
                    continue;
                // Cutting the line's own label off its path leaves the parent: "(a)(ii)" without
                // "(ii)" is "(a)", and a top-level "(b)" leaves an empty key. Siblings thus share
                // one counter, and a missing, repeated or swapped label no longer equals the
                // expected one.
                const QString parent = line.paragraph.chopped(line.label.size());
                const int index = children[parent]++;
                QVERIFY2(line.label == expectedLabel(line.depth, index),
                         qPrintable(part.name + line.paragraph));
            }
        }
        QCOMPARE(names, expected);
        // The lookup is dereferenced without a test for null because the comparison above has
        // already shown that this section exists.
        QCOMPARE(text().part(u"Annex I §2"_s)->annexTitle,
                 u"Positioning and Technical Details of Lights and Shapes"_s);
    }

    // What the extraction left in the text, and the formula it garbled.
    void noExtractionFaults()
    {
        // Reads the raw resource instead of the parsed parts, so headings are searched as well;
        // lines starting with # are left out.
        QFile file(u":/regulations/regulations.txt"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString body;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (!line.startsWith(u'#'))
                body += line + u'\n';
        const QStringList faults = {
            u"[BLANK]"_s,   u"INLAND"_s, u"INTERNATIONAL—"_s, u"Same for Inland"_s,
            u"CONTINUED"_s, u"lIl"_s,    u"Ill "_s,           u"Iies"_s,
            u"Iong"_s,      u"Gree n"_s, u"Cons truction"_s,  u"Submarines"_s,
            u"allround"_s,  u"Cay"_s};
        for (const QString &fault : faults)
            QVERIFY2(!body.contains(fault), qPrintable(fault));
        // The multiline option lets ^ and $ match at line ends; without it a number alone on a
        // line in the middle of the text would go unnoticed.
        static const QRegularExpression pageNumber(u"^\\s*\\d+\\s*$"_s,
                                                   QRegularExpression::MultilineOption);
        QVERIFY(!body.contains(pageNumber));
        // A visible character is required on both sides, so the indentation that carries the depth
        // does not match.
        static const QRegularExpression doubleSpace(u"\\S  +\\S"_s);
        QVERIFY(!body.contains(doubleSpace));
        const Part *highSpeed = text().part(u"Annex I §13"_s);
        QVERIFY(highSpeed);
        QStringList lines;
        for (const Line &line : highSpeed->lines)
            lines << line.text;
        // The formula must be a whole line by itself, while the next check joins the lines because
        // a phrase may run across a line break.
        QVERIFY(lines.contains(u"y = (a + 17Ψ) C / 1000 + 2"_s));
        QVERIFY(lines.join(u' ').contains(u"paragraph 2(a)(ii) of this annex"_s));
    }

    void formatErrors_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("line");
        QTest::newRow("text before any rule") << u"# head\n(a) text\n"_s << 2;
        QTest::newRow("subparagraph without paragraph") << u"[Rule 1] A\n  (i) text\n"_s << 2;
        // Depth goes in steps of two spaces, so three fit no level. Line numbers count from 1 and
        // include # lines and headings.
        QTest::newRow("odd indentation") << u"[Rule 1] A\n(a) x\n   (i) text\n"_s << 3;
        QTest::newRow("paragraph twice") << u"[Rule 1] A\n(a) x\n(b) y\n(a) z\n"_s << 4;
        QTest::newRow("rule twice") << u"[Rule 1] A\nx\n[Rule 1] B\n"_s << 3;
        QTest::newRow("section before its annex") << u"[Annex II §1] General\nx\n"_s << 1;
    }

    void formatErrors()
    {
        QFETCH(QString, source);
        QFETCH(int, line);
        try {
            RegulationsText::parse(source);
            // Reached only when parse() accepts the source; QFAIL then leaves the test.
            QFAIL("no error");
        } catch (const FormatError &error) {
            QCOMPARE(error.line, line);
        }
    }

    // The format as its head describes it: depth says whose a line is.
    void linesBelongToTheirParagraph()
    {
        // The replacement turns both headings into Annex II before parsing, so the section still
        // finds its annex and takes over its title.
        const RegulationsText parsed = RegulationsText::parse(
            u"[Annex IX] Title\n[Annex IX §2] Sec\nOpening\n(a) first:\n  − item\n  (i) sub\n"
            u"    row\n(b)\nclosing\n"_s.replace(u"IX"_s, u"II"_s));
        const Part *part = parsed.part(u"Annex II §2"_s);
        QVERIFY(part);
        QCOMPARE(part->title, u"Sec"_s);
        QCOMPARE(part->annexTitle, u"Title"_s);
        QStringList got;
        for (const Line &line : part->lines)
            got << u"%1|%2|%3|%4"_s.arg(line.paragraph, line.label, line.text).arg(line.depth);
        // Read as paragraph, label, text, depth. The unlabelled item at two spaces belongs to (a),
        // the row at four spaces to (a)(i), and "closing" at the margin to no paragraph, although
        // (b) stands just before it. A label with no text is kept as a line.
        QCOMPARE(got, (QStringList{u"||Opening|0"_s, u"(a)|(a)|first:|0"_s, u"(a)||− item|1"_s,
                                   u"(a)(i)|(i)|sub|1"_s, u"(a)(i)||row|2"_s, u"(b)|(b)||0"_s,
                                   u"||closing|0"_s}));
    }
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestRegulations)
#include "tst_regulations.moc"

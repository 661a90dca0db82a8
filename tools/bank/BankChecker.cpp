/*
 * Examines a bank file and gathers everything wrong with it in a BankCheckReport, instead of
 * stopping at the first fault. One pass over the questions checks each row and collects the number
 * counts, rule names and length figures; the checks of the numbers and of the edition's figures
 * then read these, so they must come after it. The test sheet, the record of answers and the
 * earlier fingerprints are examined on their own. The Teaching scope adds demands that other banks
 * need not meet. A separate count reads the question source, not the bank.
 */
#include "BankChecker.h"

#include "../../data/AnswerRecord.h"
#include "../../data/DataError.h"
#include "../../data/PictureValue.h"
#include "../../data/SoundValue.h"
#include "../../regulations/RuleReferences.h"
#include "../../regulations/RuleTexts.h"
#include "../pictures/PictureDescription.h"
#include "BankFile.h"
#include "BankFingerprint.h"
#include "BankSchema.h"
#include "BankSource.h"
#include "SoundSignalText.h"

#include <QMap>
#include <QSet>
#include <QSqlQuery>

namespace bank_checker {
namespace {

// A missing table is a fault, and the checks that would read it are skipped.
const QStringList requiredTables = {QStringLiteral("Intrebari"), QStringLiteral("ManInt"),
                                    QStringLiteral("Studenti"), QStringLiteral("Rezultate")};

// What a bank of an edition must reach so that a test-wise candidate gains nothing by
// picking the longest or avoiding the shortest variant.
constexpr double mostLongestRight = 36.0; // percent of the questions
// Both limits themselves pass: exactly 36 % longest or 25 % shortest is no fault.
constexpr double leastShortestRight = 25.0;

bool containsName(const QStringList &names, const QString &name)
{
    // SQLite ignores case in table and column names, so a bank that spells them differently is
    // still usable.
    return names.contains(name, Qt::CaseInsensitive);
}

// Whether the variant at `right` is strictly longer (or shorter) than the two others.
bool strictlyLongest(const std::array<qsizetype, 3> &lengths, int right)
{
    // A tie is not strict: with lengths 12, 12 and 5 and the first one right, the second already
    // gives false.
    for (int i = 0; i < 3; ++i)
        if (i != right && lengths[i] >= lengths[right])
            return false;
    return true;
}

bool strictlyShortest(const std::array<qsizetype, 3> &lengths, int right)
{
    // Ties fail here too: with 5, 5 and 9 neither of the first two is strictly the shortest.
    for (int i = 0; i < 3; ++i)
        if (i != right && lengths[i] <= lengths[right])
            return false;
    return true;
}

// Does the work of one check. It keeps references to the bank and the report, so both must outlive
// it. Its figures are added to those in the report, so a second run on the same report would count
// everything twice.
class Checker
{
public:
    Checker(const BankFile &bank, BankCheckReport &result, const std::optional<Range> &range,
            Scope scope)
        : m_bank(bank), m_result(result), m_range(range), m_scope(scope)
    {}

    void run();

private:
    // Records a violation and lets the check go on, so that one run lists them all. Without a
    // number it concerns the whole bank.
    void fault(std::optional<int> number, const QString &text)
    {
        m_result.violations.append({number, text});
    }
    bool questionColumnsPresent();
    void checkQuestions();
    void checkRow(const QSqlQuery &row);
    void countLengths(const QSqlQuery &row, int right);
    void checkPicture(int number, const QVariant &value);
    bool checkSound(int number, const QVariant &value);
    void checkSignalHasSound(int number, const QString &rules, const QString &text, bool sound);
    void checkReferences(int number, const QString &r1);
    void checkNumbers();
    void checkEditionFigures();
    void checkSheet();
    void checkSheetColumns();
    void checkRecord();
    void countEarlier();

    const BankFile &m_bank;
    BankCheckReport &m_result;
    const std::optional<Range> m_range; // without one: 0 to the highest number found
    const Scope m_scope;
    QMap<int, int> m_counts; // Nr_Intreb -> rows holding it
    QSet<QString> m_inRange; // the rules and annexes of the questions a test can draw
};

void Checker::run()
{
    const QStringList tables = m_bank.tables();
    for (const QString &table : requiredTables) {
        if (!containsName(tables, table))
            fault({}, QStringLiteral("the table %1 is missing").arg(table));
    }
    if (containsName(tables, QStringLiteral("Intrebari")) && questionColumnsPresent()) {
        // Must come first: it fills m_counts, m_inRange and the length figures that the next two
        // checks read.
        checkQuestions();
        checkNumbers();
        // Only a bank checked as an edition's, with its draw range known, is held to these
        // figures.
        if (m_range && m_scope == Scope::Teaching)
            checkEditionFigures();
    }
    if (containsName(tables, QStringLiteral("ManInt")))
        checkSheet();
    if (containsName(tables, QStringLiteral("Rezultate")))
        checkRecord();
    if (containsName(tables, QStringLiteral("Intrebari")) && questionColumnsPresent())
        countEarlier();
}

bool Checker::questionColumnsPresent()
{
    const QStringList columns = m_bank.columns(QStringLiteral("Intrebari"));
    // The loop goes on after a missing column, so that each one is named. A false result keeps the
    // caller from querying the questions.
    bool all = true;
    for (const QString &column : bank_schema::bankColumns()) {
        if (!containsName(columns, column)) {
            fault({}, QStringLiteral("the table Intrebari has no column %1").arg(column));
            all = false;
        }
    }
    return all;
}

void Checker::checkQuestions()
{
    // A bank made before sounds has no Sunet column: its questions have no sound.
    const bool sounds =
        containsName(m_bank.columns(QStringLiteral("Intrebari")), QStringLiteral("Sunet"));
    // checkRow and countLengths read these columns by position, so a change in the list must be
    // followed there. Without a Sunet column a NULL takes its place, which keeps position 10 valid
    // and reads as no sound.
    QSqlQuery rows = m_bank.run(
        QStringLiteral("SELECT Nr_Intreb, typeof(Nr_Intreb), Intrebare, Sol1, Sol2, Sol3, Poza, "
                       "Rb, R1, R3, %1 FROM Intrebari ORDER BY Nr_Intreb")
            .arg(sounds ? QStringLiteral("Sunet") : QStringLiteral("NULL")),
        {}, QStringLiteral("reading the questions"));
    while (rows.next())
        checkRow(rows);
}

void Checker::checkRow(const QSqlQuery &row)
{
    ++m_result.questions;
    bool whole = false;
    const int number = row.value(0).toInt(&whole);
    // SQLite keeps a type with each value, so a number may be stored as text. The text "12" is a
    // fault but is still checked as question 12; "abc" gives no number, so the row is counted as a
    // question and then left.
    if (row.value(1).toString() != u"integer") {
        fault(whole ? std::optional<int>(number) : std::nullopt,
              QStringLiteral("Nr_Intreb \"%1\" is not stored as a whole number")
                  .arg(row.value(0).toString()));
        if (!whole)
            return;
    }
    // Counted before the contents are checked: a question with faults is still present, and must
    // not be reported as missing as well.
    ++m_counts[number];
    static const char *const texts[] = {"Intrebare", "Sol1", "Sol2", "Sol3"};
    for (int i = 0; i < 4; ++i) {
        if (row.value(2 + i).toString().trimmed().isEmpty())
            fault(number, QStringLiteral("%1 is empty").arg(QLatin1String(texts[i])));
    }
    checkPicture(number, row.value(6));
    // The result goes to the next check, which asks whether the learner can hear the signal named
    // in the text.
    const bool sound = checkSound(number, row.value(10));
    checkSignalHasSound(number, row.value(8).toString(), row.value(2).toString(), sound);
    checkReferences(number, row.value(8).toString());
    if (row.value(9).toString().trimmed().isEmpty())
        fault(number, QStringLiteral("R3 is empty; every question needs an explanation"));
    else
        ++m_result.explained;
    // A question outside the draw range is never drawn, so its rules do not count as asked.
    // Without a range the set stays empty, and nothing reads it.
    if (m_range && number >= m_range->first && number <= m_range->last) {
        for (const QString &name : rule_references::named(row.value(8).toString()))
            m_inRange.insert(name);
    }
    const QVariant rb = row.value(7);
    // The match is exact: "a" or "A " gives -1. The index serves both the letter counts and the
    // lengths, so B is 1 and stands for Sol2.
    const int letter =
        QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}.indexOf(
            rb.toString());
    // Tested first, because a NULL also reads as an empty text and would otherwise get the message
    // for a wrong letter.
    if (rb.isNull())
        fault(number, QStringLiteral("Rb is empty; it must be exactly A, B or C"));
    else if (letter < 0)
        fault(number,
              QStringLiteral("Rb is \"%1\"; it must be exactly A, B or C").arg(rb.toString()));
    else {
        ++m_result.letters[letter];
        countLengths(row, letter);
    }
}

void Checker::countLengths(const QSqlQuery &row, int right)
{
    // In the order of the letters, so that the index of the right letter picks its own text.
    // Spaces count, as the texts are not trimmed here.
    const std::array<qsizetype, 3> lengths = {row.value(3).toString().size(),
                                              row.value(4).toString().size(),
                                              row.value(5).toString().size()};
    ++m_result.judged;
    if (strictlyLongest(lengths, right))
        ++m_result.longestRight;
    if (strictlyShortest(lengths, right))
        ++m_result.shortestRight;
}

void Checker::checkPicture(int number, const QVariant &value)
{
    const QByteArray bytes = value.toByteArray();
    // NULL and a blob of no bytes both mean that the question has no picture, which is allowed.
    if (value.isNull() || bytes.isEmpty())
        return;
    try {
        // Called only for the error it may throw, which skips both counts below.
        picture_value::decode(bytes);
        ++m_result.pictures;
        if (picture_value::hasHeader(bytes))
            ++m_result.headers;
    } catch (const DataError &) {
        // The first eight bytes in hex help to tell what was stored instead: a GIF, for one,
        // starts with 47 49 46 38.
        fault(number, QStringLiteral("Poza is neither empty nor a bitmap (%1 bytes starting %2)")
                          .arg(bytes.size())
                          .arg(QString::fromLatin1(bytes.left(8).toHex(' '))));
    }
}

// Whether the question has a sound; a Sunet that is neither empty nor a PCM WAV is a fault.
bool Checker::checkSound(int number, const QVariant &value)
{
    const QByteArray bytes = value.toByteArray();
    if (value.isNull() || bytes.isEmpty())
        return false;
    try {
        sound_value::decode(bytes);
        ++m_result.sounds;
        return true;
    } catch (const DataError &e) {
        // The question then counts as having no sound, so one whose text names a signal can get a
        // second fault for that.
        fault(number, QStringLiteral("Sunet is neither empty nor a sound: %1").arg(e.text()));
        return false;
    }
}

// A question of an edition's bank on the sound signals of Rules 32 to 35 whose text names
// a signal the learner would hear must let him hear it.
void Checker::checkSignalHasSound(int number, const QString &rules, const QString &text, bool sound)
{
    if (sound || m_scope != Scope::Teaching || !sound_signal_text::namesSignal(text))
        return;
    for (const QString &rule : rule_references::named(rules)) {
        if (rule == u"Rule 32" || rule == u"Rule 33" || rule == u"Rule 34" || rule == u"Rule 35") {
            fault(number, QStringLiteral("its text names a sound signal (%1) but it has no "
                                         "sound; give it a \"sound:\" description")
                              .arg(rule));
            // One fault is enough: a question on Rules 34 and 35 is reported only for the one that
            // comes first.
            return;
        }
    }
}

// Every rule, annex section and paragraph R1 names must be in the text of the Regulations,
// which the screens show beside the question.
void Checker::checkReferences(int number, const QString &r1)
{
    const QList<rule_references::Reference> references = rule_references::parse(r1);
    // An R1 that names nothing is a fault in itself and adds nothing to the reference counts.
    if (references.isEmpty()) {
        fault(number, QStringLiteral("R1 \"%1\" names no rule or annex").arg(r1));
        return;
    }
    const regulations::RuleTexts texts =
        regulations::find(regulations::RegulationsText::shipped(), r1);
    // Both counts are of references, not questions: an R1 with three names, one of them not in the
    // Regulations, adds 3 here and 2 below.
    m_result.references += int(references.size());
    m_result.referencesFound += int(references.size() - texts.unresolved.size());
    for (const QString &reference : texts.unresolved)
        fault(number, QStringLiteral("R1 names %1, which the text of the Regulations does not have")
                          .arg(reference));
}

void Checker::checkNumbers()
{
    if (m_range) {
        m_result.firstNumber = m_range->first;
        m_result.lastNumber = m_range->last;
        m_result.rangeNote = m_range->name;
    } else {
        m_result.firstNumber = 0;
        // The map is sorted, so its last key is the highest number. An empty bank gives -1, and
        // the loop below does not run. With negative numbers alone the range is 0 to 0, and
        // question 0 is reported missing.
        m_result.lastNumber = m_counts.isEmpty() ? -1 : std::max(0, m_counts.lastKey());
        m_result.rangeNote = QStringLiteral("no edition given: 0 to the highest number found");
    }
    // Both ends are included. With numbers 0, 1, 3 and no range given, 2 is reported missing.
    // Numbers outside the range are not looked at here, not even when stored twice.
    for (int n = m_result.firstNumber; n <= m_result.lastNumber; ++n) {
        const int count = m_counts.value(n);
        if (count == 0)
            fault(n, QStringLiteral("missing from the bank"));
        else if (count > 1)
            fault(n, QStringLiteral("stored %1 times").arg(count));
    }
}

// What a bank shipped for an edition must reach beyond what the program needs: every
// rule and annex asked in the draw range, and no hint in the variants' lengths.
void Checker::checkEditionFigures()
{
    // Uses m_range without a test, so it may be called only when a range was given, as run does.
    for (const QString &name : rule_references::all()) {
        if (!m_inRange.contains(name))
            fault({}, QStringLiteral("%1 has no question in the draw range (%2 to %3): a test "
                                     "never asks it")
                          .arg(name)
                          .arg(m_range->first)
                          .arg(m_range->last));
    }
    // Without a judged question there are no shares, and the divisions below would be by zero.
    if (m_result.judged == 0)
        return;
    // Taken over every judged question in the bank, also those outside the draw range. With 100
    // judged, 36 longest pass and 37 are a fault.
    const double longest = 100.0 * m_result.longestRight / m_result.judged;
    const double shortest = 100.0 * m_result.shortestRight / m_result.judged;
    if (longest > mostLongestRight)
        fault({}, QStringLiteral("the right variant is strictly the longest in %1 % of the "
                                 "questions; at most %2 % leaves no hint")
                      .arg(longest, 0, 'f', 1)
                      .arg(mostLongestRight));
    // The opposite bound: if the right variant is too seldom the shortest, a candidate gains by
    // ruling the shortest out.
    if (shortest < leastShortestRight)
        fault({}, QStringLiteral("the right variant is strictly the shortest in %1 % of the "
                                 "questions; at least %2 % leaves no hint")
                      .arg(shortest, 0, 'f', 1)
                      .arg(leastShortestRight));
}

void Checker::checkSheet()
{
    // The columns and the row count are checked apart, so a sheet can get faults for both.
    checkSheetColumns();
    QSqlQuery count = m_bank.run(QStringLiteral("SELECT count(*) FROM ManInt"), {},
                                 QStringLiteral("counting the rows of ManInt"));
    const int rows = count.next() ? count.value(0).toInt() : 0;
    if (rows > 0)
        fault({}, QStringLiteral("ManInt holds %1 rows; it must be empty when no test is "
                                 "under way")
                      .arg(rows));
}

// The test sheet is written by position: its columns must stand where the program expects.
void Checker::checkSheetColumns()
{
    QSqlQuery info =
        m_bank.run(QStringLiteral("SELECT name, upper(type), \"notnull\", dflt_value, pk "
                                  "FROM pragma_table_info(?) ORDER BY cid"),
                   {QStringLiteral("ManInt")}, QStringLiteral("reading the columns of ManInt"));
    const QStringList &expected = bank_schema::sheetColumns();
    // Position 0 is the sheet's first column. Its name is free, and only the later ones are
    // compared with the expected names.
    int position = 0;
    while (info.next()) {
        const QString name = info.value(0).toString();
        if (position == 0) {
            // SQLite numbers an INTEGER PRIMARY KEY by itself, so NOT NULL does no harm there. Any
            // other first column that is NOT NULL without a default would refuse a new row.
            const bool autoNumber =
                info.value(4).toInt() == 1 && info.value(1).toString() == u"INTEGER";
            if (info.value(2).toInt() != 0 && info.value(3).isNull() && !autoNumber)
                fault({}, QStringLiteral("ManInt's first column %1 needs a value; a new row "
                                         "must be accepted without one")
                              .arg(name));
        } else if (position < expected.size() &&
                   name.compare(expected[position], Qt::CaseInsensitive) != 0) {
            fault({}, QStringLiteral("ManInt's column at position %1 is \"%2\"; it must be %3")
                          .arg(position)
                          .arg(name, expected[position]));
        }
        ++position;
    }
    // Only too few columns are a fault; further ones after the expected are accepted. Both figures
    // in the message include the first column.
    if (position < expected.size())
        fault({}, QStringLiteral("ManInt has %1 columns; the test sheet needs at least %2 (%3)")
                      .arg(position)
                      .arg(expected.size())
                      .arg(expected.join(QStringLiteral(", "))));
}

// The learner's record: a bank without its columns keeps none, which the program
// accepts; an edition's bank must keep it, and ship none.
void Checker::checkRecord()
{
    const QStringList columns = m_bank.columns(QStringLiteral("Rezultate"));
    QStringList missing;
    for (const QString &column : AnswerRecord::columns())
        if (!containsName(columns, column))
            missing << column;
    // These two go into the report in every scope, where a record that is not kept is only noted
    // in the summary.
    m_result.recordKept = missing.isEmpty();
    m_result.recordMissing = missing.join(QStringLiteral(", "));
    // Names no column, so it works on a table that lacks some of them.
    QSqlQuery count = m_bank.run(QStringLiteral("SELECT count(*) FROM Rezultate"), {},
                                 QStringLiteral("counting the rows of Rezultate"));
    m_result.recordedAnswers = count.next() ? count.value(0).toInt() : 0;
    // From here on the findings are faults, and only for an edition's bank.
    if (m_scope != Scope::Teaching)
        return;
    if (!missing.isEmpty())
        fault({}, QStringLiteral("the table Rezultate has no column %1; the learner's answers "
                                 "would not be recorded")
                      .arg(m_result.recordMissing));
    if (m_result.recordedAnswers > 0)
        fault({}, QStringLiteral("Rezultate holds %1 answers; a shipped bank holds no learner's "
                                 "record")
                      .arg(m_result.recordedAnswers));
}

// How many of the bank's questions the merge on upgrade would take for as shipped.
void Checker::countEarlier()
{
    // One number can have several fingerprints, since a question may have differed from bank to
    // bank.
    const QMultiHash<qint64, QString> earlier = bank_fingerprint::earlier(m_bank);
    m_result.earlierPrints = int(earlier.size());
    for (const auto &[number, print] : bank_fingerprint::ofBank(m_bank))
        m_result.asEarlier += earlier.contains(number, print);
}

} // namespace

// Both ends of a range belong to it, so 0 to 200 is 201 numbers. The edition must be spelled
// exactly so; anything else gives no range, and a check without one goes up to the highest number
// found.
std::optional<Range> editionRange(const QString &edition)
{
    if (edition == u"ro")
        return Range{0, 200, QStringLiteral("the draw range of the ro edition")};
    if (edition == u"en")
        return Range{0, 273, QStringLiteral("the draw range of the en edition")};
    return std::nullopt;
}

// Adds the side view figures to a report, from the source because the descriptions are read there.
// Setting bearingViews, even to 0, is what makes the report print their line.
void countBearings(const QString &sourceFolder, BankCheckReport &report)
{
    int side = 0, inDegrees = 0;
    for (const BankQuestion &q : bank_source::readBankFolder(sourceFolder)) {
        // A question without a description has no view to count.
        if (q.picture.isEmpty())
            continue;
        // The reader has checked every description: none throws here.
        const PictureDescription d = PictureDescription::parse(q.picture);
        if (d.view == PictureDescription::View::Side) {
            ++side;
            inDegrees += d.bearingInDegrees;
        }
    }
    // Set only after the whole source is read, so an error on the way leaves the report unchanged.
    report.sideViews = side;
    report.bearingViews = inDegrees;
}

// Opens the bank for reading only and returns the findings. Faults in the bank's contents come
// back as violations in the report, so the caller must look at passed().
BankCheckReport check(const QString &path, const std::optional<Range> &range, Scope scope)
{
    const BankFile bank(path, BankFile::Mode::ReadOnly);
    BankCheckReport result;
    Checker(bank, result, range, scope).run();
    return result;
}

} // namespace bank_checker

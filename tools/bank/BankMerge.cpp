/*
 * Merges a learner's copy of a question bank with a newly shipped one. The new file starts as the
 * shipped bank, so Merger writes just what must come from the copy: changed and added questions,
 * the learner's rows, and columns and tables of the learner's own. Fingerprints of earlier and
 * current shipped questions decide whether a question was changed. merge checks and locks the
 * copy, runs Merger in one transaction on a temporary file, and swaps that file in if it brings
 * anything new; Report collects the counts on the way and turns them into text.
 */
#include "BankMerge.h"

#include "../../data/DataError.h"
#include "../../data/SqlIdentifier.h"
#include "BankFile.h"
#include "BankFileSwap.h"
#include "BankFingerprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QUrl>

#include <optional>

namespace bank_merge {
namespace {

const QString questionsTable = QStringLiteral("Intrebari");
// The learner's own tables: their rows come from the copy, whatever the shipped bank has.
const QStringList learnerTables = {QStringLiteral("ManInt"), QStringLiteral("Rezultate"),
                                   QStringLiteral("Studenti")};
// Kept with the shipped bank, never taken from a copy.
const QString earlierTable = QStringLiteral("Amprente");

// NULL, an empty text and an empty blob are all one here, so that they do not count as a
// difference. The number 0 is not empty, since its text is "0".
bool isEmpty(const QVariant &value)
{
    return value.isNull() ||
           (value.typeId() == QMetaType::QByteArray ? value.toByteArray().isEmpty()
                                                    : value.toString().isEmpty());
}

// Two empty values are equal and an empty one differs from a filled one. Blobs are compared by
// bytes and the rest by text, so the number 5 equals the text "5".
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (isEmpty(a) || isEmpty(b))
        return isEmpty(a) && isEmpty(b);
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a.toString() == b.toString();
}

struct Column
{
    QString name, type;
};

// The declared type is read along with the name because addOwnColumns needs it to recreate a
// column.
QList<Column> columnsOf(const BankFile &bank, const QString &table)
{
    QSqlQuery info =
        bank.run(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"),
                 {table}, QStringLiteral("reading the columns of %1").arg(table));
    QList<Column> columns;
    while (info.next())
        columns.append({info.value(0).toString(), info.value(1).toString()});
    return columns;
}

// Case is ignored, as SQLite does for column names. Returns -1 when there is no such column, which
// callers test for.
int indexOf(const QList<Column> &columns, const QString &name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Returns the name as the file itself spells it, or an empty string when the table is missing.
QString tableNamed(const QStringList &tables, const QString &name)
{
    for (const QString &table : tables)
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return {};
}

// A row of Intrebari, its values in the order of its table's columns.
using Row = QVariantList;

// SELECT * delivers the columns in table order, the order columnsOf lists them in, so an index
// from indexOf can be used on a Row. The whole table, pictures included, is held in memory. A
// repeated number would overwrite the row before it, which requireSoundCopy rules out for the
// copy.
QHash<qint64, Row> questionRows(const BankFile &bank)
{
    QSqlQuery rows = bank.run(QStringLiteral("SELECT * FROM Intrebari"), {},
                              QStringLiteral("reading the questions"));
    const QSqlRecord record = rows.record();
    const int number = record.indexOf(QStringLiteral("Nr_Intreb"));
    QHash<qint64, Row> byNumber;
    while (rows.next()) {
        Row row;
        for (int i = 0; i < record.count(); ++i)
            row << rows.value(i);
        byNumber.insert(rows.value(number).toLongLong(), row);
    }
    return byNumber;
}

// A column the table lacks gives index -1, for which value() returns an empty QVariant; it then
// hashes like an empty value.
QString fingerprintOf(const Row &row, const QList<Column> &columns)
{
    QVariantList values;
    for (const QString &name : bank_fingerprint::columns())
        values << row.value(indexOf(columns, name));
    return bank_fingerprint::of(values);
}

// What a copy must be for a merge: a sound SQLite file whose Intrebari has the columns a
// learner changes, numbered by distinct whole numbers. Anything else is refused.
void requireSoundCopy(const BankFile &copy)
{
    // integrity_check returns the single row "ok" for a sound file and a list of problems
    // otherwise. A check that fails to run is treated as a problem too, and the message quotes at
    // most the first three.
    QStringList verdict;
    try {
        QSqlQuery check = copy.run(QStringLiteral("PRAGMA integrity_check"), {},
                                   QStringLiteral("checking the bank"));
        while (check.next())
            verdict << check.value(0).toString();
    } catch (const DataError &e) {
        verdict = {e.text()};
    }
    if (verdict != QStringList{QStringLiteral("ok")})
        throw DataError(
            QStringLiteral("%1 is damaged (%2); it was not merged and is left as it is.")
                .arg(copy.path(), verdict.mid(0, 3).join(QStringLiteral("; "))));
    if (tableNamed(copy.tables(), questionsTable).isEmpty())
        throw DataError(QStringLiteral("%1 has no table Intrebari: it is not a question bank; it "
                                       "was not merged and is left as it is.")
                            .arg(copy.path()));
    const QList<Column> columns = columnsOf(copy, questionsTable);
    for (const QString &name :
         QStringList{QStringLiteral("Nr_Intreb")} + bank_fingerprint::columns())
        if (indexOf(columns, name) < 0)
            throw DataError(
                QStringLiteral("%1 is damaged: its table Intrebari has no column %2; it "
                               "was not merged and is left as it is.")
                    .arg(copy.path(), name));
    // Finds one offending number, if there is any. Two rows numbered 7 form a group with a count
    // of 2 and are reported as used twice; a lone "12a" or NULL has a type other than integer and
    // is reported as not a whole number. The merge matches questions by number, so either would
    // make it ambiguous.
    QSqlQuery numbers =
        copy.run(QStringLiteral("SELECT Nr_Intreb, count(*) FROM Intrebari GROUP BY Nr_Intreb "
                                "HAVING count(*) > 1 OR typeof(Nr_Intreb) <> 'integer' LIMIT 1"),
                 {}, QStringLiteral("checking the question numbers"));
    if (numbers.next())
        throw DataError(
            QStringLiteral("%1 is damaged: the question number \"%2\" is %3; it was not "
                           "merged and is left as it is.")
                .arg(copy.path(), numbers.value(0).toString(),
                     numbers.value(1).toInt() > 1 ? QStringLiteral("used twice")
                                                  : QStringLiteral("not a whole number")));
}

// The merge itself, inside one transaction of the new file, which starts as a copy of
// the shipped bank and has the learner's copy attached as "old".
class Merger
{
public:
    // Keeps references, so both banks and the report must outlive it. The caller has already
    // attached the copy as "old" and begun the transaction on `merged`.
    Merger(const BankFile &copy, BankFile &merged, Report &report)
        : m_copy(copy), m_merged(merged), m_report(report)
    {}

    void run()
    {
        mergeQuestions();
        for (const QString &table : learnerTables)
            copyLearnerRows(table);
        copyOwnTables();
    }

    // Whether the new file differs from the copy in anything but the earlier banks'
    // fingerprints, which only the shipped bank's matter.
    bool changesCopy() const
    {
        // Kept questions and learner rows do not count, because the copy already holds them. When
        // nothing here is true, merge leaves the copy untouched.
        return m_report.updated > 0 || m_report.added > 0 || !m_report.removed.isEmpty() ||
               m_filled || m_schemaGrows;
    }

private:
    void addOwnColumns(const QString &table, const QList<Column> &copyColumns);
    void mergeQuestions();
    void takeChanged(qint64 number, const Row &his, const Row &shipped);
    void insertOwn(qint64 number, const Row &his);
    QString beginning(const Row &his) const;
    int copyLearnerRows(const QString &table);
    void copyOwnTables();
    QStringList common(const QString &table) const;

    const BankFile &m_copy;
    BankFile &m_merged;
    Report &m_report;
    // Layouts of Intrebari in the two files, used to look up positions in a Row. The shipped one
    // is read before addOwnColumns alters the table, so comparing it with the later layout shows
    // which columns were added.
    QList<Column> m_copyQuestionColumns, m_shippedQuestionColumns;
    bool m_filled = false;      // a changed question was given a column it lacked
    bool m_schemaGrows = false; // the shipped bank has tables or columns the copy has not
};

// Columns of his own (a teacher's) that hold anything are carried into the new file.
void Merger::addOwnColumns(const QString &table, const QList<Column> &copyColumns)
{
    const QList<Column> shipped = columnsOf(m_merged, table);
    for (const Column &column : copyColumns) {
        if (indexOf(shipped, column.name) >= 0)
            continue;
        // A column holding nothing but NULL in the copy is not carried over.
        QSqlQuery used =
            m_copy.run(QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NOT NULL LIMIT 1")
                           .arg(quotedIdentifier(table), quotedIdentifier(column.name)));
        if (!used.next())
            continue;
        // Added without a default, so existing rows get NULL until the caller fills them in.
        // "main" is the new file, as opposed to the attached "old".
        m_merged.run(QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2 %3")
                         .arg(quotedIdentifier(table), quotedIdentifier(column.name), column.type),
                     {}, QStringLiteral("adding the column %1 to %2").arg(column.name, table));
    }
    // `shipped` was read before the columns were added, so this finds what the shipped table has
    // beyond the copy's.
    for (const Column &column : shipped)
        if (indexOf(copyColumns, column.name) < 0)
            m_schemaGrows = true;
}

// The names are already quoted for SQL. After addOwnColumns the list includes the carried columns
// too. Callers use the same list for INSERT and for SELECT, so values land in the right columns
// even where the two tables order them differently.
QStringList Merger::common(const QString &table) const
{
    const QList<Column> copyColumns = columnsOf(m_copy, table);
    QStringList names;
    for (const Column &column : columnsOf(m_merged, table))
        if (indexOf(copyColumns, column.name) >= 0)
            names << quotedIdentifier(column.name);
    return names;
}

void Merger::mergeQuestions()
{
    m_copyQuestionColumns = columnsOf(m_copy, questionsTable);
    m_shippedQuestionColumns = columnsOf(m_merged, questionsTable);
    // Known fingerprints are those of earlier banks plus those of the bank now shipped. If a
    // question in the copy matches one under its own number, the learner left it as it was shipped
    // at some time, and the new version may replace it.
    QMultiHash<qint64, QString> known = bank_fingerprint::earlier(m_merged);
    for (const auto &[number, print] : bank_fingerprint::ofBank(m_merged))
        known.insert(number, print);
    // Both sets of rows are read before anything is written, so the comparisons below see the
    // shipped values and not merged ones.
    const QHash<qint64, Row> shipped = questionRows(m_merged);
    const QHash<qint64, Row> his = questionRows(m_copy);
    addOwnColumns(questionsTable, m_copyQuestionColumns);
    // Columns of his own are filled in for every question he has, as they were.
    const QStringList ownColumns = [&] {
        QStringList names;
        for (const Column &column : columnsOf(m_merged, questionsTable))
            if (indexOf(m_shippedQuestionColumns, column.name) < 0)
                names << column.name;
        return names;
    }();

    QList<qint64> numbers = his.keys();
    // In number order, so that the lists in the report come out sorted; the hash has no order.
    std::sort(numbers.begin(), numbers.end());
    for (qint64 number : numbers) {
        const Row &row = his[number];
        const bool asShipped = known.contains(number, fingerprintOf(row, m_copyQuestionColumns));
        const auto found = shipped.constFind(number);
        // No longer shipped. An unchanged question is dropped simply by not inserting it; a
        // changed one, or one of the learner's own, is copied in whole. The own columns come along
        // with that insert, hence the continue.
        if (found == shipped.cend()) {
            if (asShipped)
                m_report.removed << int(number);
            else
                insertOwn(number, row);
            continue;
        }
        // The new file already holds the shipped version, so nothing is written and the question
        // is merely counted if a value differs. A column missing in the copy counts if the shipped
        // value is not empty. The break counts a question once, however many columns differ.
        if (asShipped) {
            for (int c = 0; c < m_shippedQuestionColumns.size(); ++c) {
                const int at = indexOf(m_copyQuestionColumns, m_shippedQuestionColumns[c].name);
                if (at < 0 ? !isEmpty(found->value(c)) : !sameValue(row[at], found->value(c))) {
                    ++m_report.updated;
                    break;
                }
            }
        } else {
            takeChanged(number, row, *found);
        }
        // Unchanged questions get these values as well, since a teacher's column belongs to the
        // question and not to its shipped text. The lookup cannot give -1, because these columns
        // were added from the copy's own layout.
        for (const QString &own : ownColumns)
            m_merged.run(QStringLiteral("UPDATE main.Intrebari SET %1 = ? WHERE Nr_Intreb = ?")
                             .arg(quotedIdentifier(own)),
                         {row[indexOf(m_copyQuestionColumns, own)], number});
    }
    // Questions new to the copy are in the file from the start and need just counting.
    for (auto it = shipped.cbegin(); it != shipped.cend(); ++it)
        if (!his.contains(it.key()))
            ++m_report.added;
}

// His version: the columns he can change as he left them; the others as he has them,
// unless empty or missing in his copy (an explanation or a sound an older bank lacked).
void Merger::takeChanged(qint64 number, const Row &his, const Row &shipped)
{
    // An editable column is taken even when empty, so a text the learner cleared stays cleared.
    // Another column that is empty keeps the shipped value: with R1 NULL in the copy and "Rule 5"
    // shipped, "Rule 5" stays and m_filled is set. The SET list is not empty, because
    // requireSoundCopy made sure the copy has the editable columns.
    QStringList assignments;
    QVariantList values;
    for (int c = 0; c < m_shippedQuestionColumns.size(); ++c) {
        const QString &name = m_shippedQuestionColumns[c].name;
        const int at = indexOf(m_copyQuestionColumns, name);
        const bool editable = bank_fingerprint::columns().contains(name, Qt::CaseInsensitive);
        if (at < 0 || (!editable && isEmpty(his[at]))) {
            m_filled = m_filled || !isEmpty(shipped[c]);
            continue;
        }
        assignments << quotedIdentifier(name) + QStringLiteral(" = ?");
        values << his[at];
    }
    // Bound last, for the placeholder in WHERE that follows those of the SET list.
    values << number;
    m_merged.run(QStringLiteral("UPDATE main.Intrebari SET %1 WHERE Nr_Intreb = ?")
                     .arg(assignments.join(QStringLiteral(", "))),
                 values, QStringLiteral("keeping question %1 as you changed it").arg(number));
    // The last value says that the shipped bank has this question too; insertOwn passes false,
    // which adds a remark in the report.
    m_report.kept.append({int(number), beginning(his), true});
}

// The beginning of his question text, by which he knows the question in the report.
QString Merger::beginning(const Row &his) const
{
    // simplified() turns line breaks into spaces, so an entry stays on one line. A text of 60
    // characters is shown whole; one of 75 is cut to its first 60 and gets an ellipsis.
    constexpr int shown = 60;
    const QString text =
        his[indexOf(m_copyQuestionColumns, QStringLiteral("Intrebare"))].toString().simplified();
    return text.size() <= shown ? text : text.left(shown).trimmed() + QStringLiteral("…");
}

void Merger::insertOwn(qint64 number, const Row &his)
{
    // The row is copied inside SQLite from the attached copy, so its values need not pass through
    // QVariant.
    const QStringList names = common(questionsTable);
    m_merged.run(
        QStringLiteral("INSERT INTO main.Intrebari (%1) SELECT %1 FROM old.Intrebari WHERE "
                       "Nr_Intreb = ?")
            .arg(names.join(u',')),
        {number}, QStringLiteral("keeping question %1 of your own").arg(number));
    m_report.kept.append({int(number), beginning(his), false});
}

// His rows, by the columns both tables have; the shipped bank's rows (none, in a bank
// as the tool builds it) give way to them.
int Merger::copyLearnerRows(const QString &table)
{
    // The two files may spell a table's name differently. If the copy lacks the table, the shipped
    // one stays as it is and counts as growth.
    const QString his = tableNamed(m_copy.tables(), table);
    if (his.isEmpty()) {
        m_schemaGrows = true;
        return 0;
    }
    // Nothing to fill here: copyOwnTables later creates the table from the copy's definition, with
    // its rows, because the shipped bank does not know it.
    if (tableNamed(m_merged.tables(), table).isEmpty())
        return 0;
    addOwnColumns(table, columnsOf(m_copy, table));
    const QStringList names = common(table);
    // Emptied first, so that shipped rows neither mix with the learner's nor clash with their
    // keys.
    m_merged.run(QStringLiteral("DELETE FROM main.%1").arg(quotedIdentifier(table)));
    // Ordered by rowid so that the rows are inserted in the order they have in the copy.
    QSqlQuery copied =
        m_merged.run(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM old.%1 ORDER BY rowid")
                         .arg(quotedIdentifier(table), names.join(u',')),
                     {}, QStringLiteral("keeping the rows of %1").arg(table));
    const int rows = copied.numRowsAffected();
    // `table` comes from learnerTables and has that list's spelling, so an exact comparison is
    // enough; the last branch is Studenti.
    if (table == u"Rezultate")
        m_report.answers = rows;
    else if (table == u"ManInt")
        m_report.sheetRows = rows;
    else
        m_report.learners = rows;
    return rows;
}

// Tables the shipped bank does not know, made by him or a tool of his, as they are.
void Merger::copyOwnTables()
{
    // Listed before any table is created below, so the final loop compares the tables as shipped.
    const QStringList shipped = m_merged.tables();
    // Names starting with sqlite_ belong to SQLite, which does not let a CREATE TABLE make them.
    QSqlQuery own =
        m_copy.run(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                  "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (own.next()) {
        const QString name = own.value(0).toString();
        if (!tableNamed(shipped, name).isEmpty() ||
            name.compare(earlierTable, Qt::CaseInsensitive) == 0)
            continue;
        // The stored CREATE statement carries no schema name, so the table is made in the new
        // file. Its columns then stand in the same order as in the copy, which SELECT * relies on.
        m_merged.run(own.value(1).toString(), {},
                     QStringLiteral("keeping your table %1").arg(name));
        m_merged.run(
            QStringLiteral("INSERT INTO main.%1 SELECT * FROM old.%1").arg(quotedIdentifier(name)),
            {}, QStringLiteral("keeping the rows of your table %1").arg(name));
        m_report.ownTables << name;
    }
    // A copy without the Amprente table counts as growing too, whereas a difference in the rows of
    // that table does not.
    for (const QString &table : shipped)
        if (tableNamed(m_copy.tables(), table).isEmpty())
            m_schemaGrows = true;
}

// Read-only, so that statements on the new file cannot write to the attached copy. Full encoding
// keeps a character such as ? or # in a file name from being taken as part of the URI's syntax.
QString readOnlyUri(const QString &path)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(QStringLiteral("mode=ro"));
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

Report merge(const QString &copyPath, const QString &shippedPath)
{
    Report report;
    report.copy = copyPath;
    report.shipped = shippedPath;
    // Canonical paths resolve symbolic links, so a link to the shipped bank is recognised as well.
    if (QFileInfo(copyPath).canonicalFilePath() == QFileInfo(shippedPath).canonicalFilePath())
        throw DataError(QStringLiteral("%1 is the shipped bank itself; there is nothing to merge.")
                            .arg(copyPath));
    { // The shipped bank must be readable before the copy is touched.
        const BankFile shipped(shippedPath, BankFile::Mode::ReadOnly);
        if (tableNamed(shipped.tables(), questionsTable).isEmpty())
            throw DataError(
                QStringLiteral("The shipped bank %1 has no table Intrebari.").arg(shippedPath));
    }
    // Opened for writing, so that a change a killed program left half-done is rolled back
    // as the program itself would; held locked, so that nothing writes it meanwhile.
    std::optional<BankFile> opened;
    // The optional lets the bank be opened inside the try, where the error text can be extended,
    // and still live until the function ends. Its lock lasts as long.
    try {
        opened.emplace(copyPath, BankFile::Mode::ReadWrite);
    } catch (const DataError &e) {
        throw DataError(e.text() + QStringLiteral("; it was not merged and is left as it is."));
    }
    BankFile &copy = *opened;
    requireSoundCopy(copy);
    // Takes the write lock at once instead of at the first write. Others can still read, which the
    // attached read-only connection depends on.
    copy.run(QStringLiteral("BEGIN IMMEDIATE"), {}, QStringLiteral("locking the bank"));
    // After locking, because an unfinished file could otherwise belong to another merge still at
    // work.
    bank_file_swap::removeUnfinished(copyPath);

    // Deleted by its destructor, so any throw below and the early return leave no new file behind.
    QTemporaryFile merged(bank_file_swap::unfinishedTemplate(copyPath));
    if (!merged.open())
        throw DataError(QStringLiteral("No new file can be made beside %1: %2")
                            .arg(copyPath, merged.errorString()));
    {
        // The shipped bank is copied byte for byte, its Amprente table included, so the next merge
        // can recognise today's questions and earlier ones. Flushed and closed before SQLite opens
        // the file by name.
        QFile from(shippedPath);
        if (!from.open(QIODevice::ReadOnly) || merged.write(from.readAll()) != from.size() ||
            !merged.flush())
            throw DataError(QStringLiteral("The shipped bank %1 cannot be copied beside %2.")
                                .arg(shippedPath, copyPath));
        merged.close();
    }
    bool changes = false;
    {
        // This block closes the connection before the file is given the bank's name. If the merge
        // throws, the open transaction goes with the connection and the temporary file is deleted.
        BankFile target(merged.fileName(), BankFile::Mode::ReadWrite);
        target.run(QStringLiteral("ATTACH DATABASE ? AS old"), {readOnlyUri(copyPath)},
                   QStringLiteral("opening the copy"));
        target.run(QStringLiteral("BEGIN"));
        Merger merger(copy, target, report);
        merger.run();
        target.run(QStringLiteral("COMMIT"), {}, QStringLiteral("writing the merged bank"));
        // After COMMIT, since SQLite does not detach a database that is still part of a
        // transaction.
        target.run(QStringLiteral("DETACH DATABASE old"));
        changes = merger.changesCopy();
    }
    if (!changes)
        return report; // the new file goes with `merged`
    // QTemporaryFile creates its file for the owner alone; the merged bank has to be as accessible
    // as the copy was.
    QFile::setPermissions(merged.fileName(), QFileInfo(copyPath).permissions());
    report.backup = bank_file_swap::replaceKeepingBackup(merged.fileName(), copyPath);
    // Switched off after the swap, so that a swap that throws still has the temporary file cleaned
    // up.
    merged.setAutoRemove(false);
    report.rewritten = true;
    return report;
}

// The counts are meaningful once merge has finished. A merge that changed nothing gets one line
// and no counts, as there is no backup to name.
QString Report::text() const
{
    QStringList lines;
    if (!rewritten) {
        lines << QStringLiteral("%1 already holds everything %2 brings: left as it is.")
                     .arg(copy, shipped);
        return lines.join(u'\n') + u'\n';
    }
    lines << QStringLiteral("Merged the shipped bank %1 into %2.").arg(shipped, copy);
    lines << QStringLiteral("  %1 question(s) updated to the shipped version, %2 new.")
                 .arg(updated)
                 .arg(added);
    if (!kept.isEmpty()) {
        lines << QStringLiteral("  %1 question(s) you changed keep your version:").arg(kept.size());
        // Remark and text go in through one arg call, so a question text that itself contains "%2"
        // is not taken for a placeholder. A question of the learner's own reads "question 12 (not
        // in the shipped bank): ...".
        for (const Kept &k : kept)
            lines << QStringLiteral("    question %1%2: %3")
                         .arg(k.number)
                         .arg(k.shipped ? QString() : QStringLiteral(" (not in the shipped bank)"),
                              k.text);
    }
    // These questions are not in the new file any more, so their numbers are listed; the backup
    // named in the last line still has them.
    if (!removed.isEmpty()) {
        QStringList numbers;
        for (int n : removed)
            numbers << QString::number(n);
        lines << QStringLiteral("  Removed, no longer shipped and never changed by you: %1.")
                     .arg(numbers.join(QStringLiteral(", ")));
    }
    lines << QStringLiteral(
                 "  Kept: %1 answer(s) of your record, %2 row(s) of a test sheet, %3 learner(s).")
                 .arg(answers)
                 .arg(sheetRows)
                 .arg(learners);
    if (!ownTables.isEmpty())
        lines << QStringLiteral("  Kept your own table(s): %1.")
                     .arg(ownTables.join(QStringLiteral(", ")));
    lines << QStringLiteral("  The bank as it was is kept as %1.").arg(backup);
    return lines.join(u'\n') + u'\n';
}

} // namespace bank_merge

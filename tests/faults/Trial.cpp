/*
 * Builds a bank of known questions and later judges a used bank against it. problems() takes the
 * pristine questions from a cache, reads the tables of the used bank into hashes by their first
 * column, and hands each hash to a comparison that adds its findings to one shared list.
 * confirmationProblems() instead sets the lines a worker printed against the growth of the record.
 * Values are compared by position, so the column lists in the queries and the indices in the
 * checks must change together.
 */
#include "Trial.h"

#include "tools/bank/BankChecker.h"
#include "tools/bank/BankSchema.h"
#include "support/DirectConnection.h"
#include "data/PictureValue.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <optional>

namespace trial {
namespace {

// How long the trial's own connections wait for a lock a program under trial holds.
constexpr int waitForOthersMs = 30000;

using Row = QVariantList;

// Every row of a table by the value of its first column, or an error text.
std::optional<QHash<qint64, Row>> rowsOf(const QSqlDatabase &db, const QString &sql,
                                         QStringList &problems)
{
    // An empty table gives an empty hash and a failed query gives nullopt, so callers can skip the
    // comparison after a failure whose text is already in the list.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        problems << QStringLiteral("%1: %2").arg(sql, query.lastError().text());
        return std::nullopt;
    }
    QHash<qint64, Row> rows;
    while (query.next()) {
        Row row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        // The key is the first column read as an integer: NULL or text that is no number becomes
        // 0, and a later row with the same key replaces the earlier one.
        rows.insert(row[0].toLongLong(), row);
    }
    return rows;
}

// This order fixes the indices used below: 0 is the number, 1 the question text, 6 R1 and 9 Rb.
const QString bankColumns = bank_schema::bankColumns().join(u',');

QString describe(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    // Pictures are told by their size alone, and text is cut at 60 characters, to keep a message
    // readable.
    if (v.typeId() == QMetaType::QByteArray)
        return QStringLiteral("%1 bytes").arg(v.toByteArray().size());
    return u'"' + v.toString().left(60) + u'"';
}

void compareQuestions(const QHash<qint64, Row> &now, const QHash<qint64, Row> &before,
                      QStringList &problems)
{
    // The loop below walks the old questions only, so a question that was added shows up through
    // this count and nowhere else.
    if (now.size() != before.size())
        problems << QStringLiteral("Intrebari holds %1 questions, not %2").arg(now.size()).arg(before.size());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto found = now.constFind(it.key());
        if (found == now.cend()) {
            problems << QStringLiteral("question %1 is gone").arg(it.key());
            continue;
        }
        const Row &was = *it, &is = *found;
        for (int c = 0; c < was.size(); ++c) {
            // Column 1 may carry one edit mark, since a trial can end between adding it and taking
            // it off. "Question 7: which way? (edited)" passes; the same text with two marks does
            // not.
            const bool same = c == 1 ? (is[c] == was[c] || is[c].toString() == was[c].toString() + editMark)
                                     : is[c] == was[c];
            // The key is filled in first, then the three texts in a single arg() call, so that a
            // "%1" inside a question's text is not taken for a placeholder.
            if (!same)
                problems << QStringLiteral("question %1: %2 is %3, was %4")
                                .arg(it.key())
                                .arg(bank_schema::bankColumns()[c], describe(is[c]), describe(was[c]));
        }
    }
}

// A row of the test sheet: Id, then the ten bank columns as a copy writes them, then Rd.
void checkSheet(const QHash<qint64, Row> &sheet, const QHash<qint64, Row> &bank,
                QStringList &problems)
{
    static const QStringList letters = {QStringLiteral("?"), QStringLiteral("A"),
                                        QStringLiteral("B"), QStringLiteral("C")};
    for (auto it = sheet.cbegin(); it != sheet.cend(); ++it) {
        const Row &row = *it;
        const QString where = QStringLiteral("ManInt row %1").arg(it.key());
        // The fixed indices up to 11 below need this width, so a row of another width is reported
        // and left.
        if (row.size() != 12) {
            problems << QStringLiteral("%1 has %2 columns").arg(where).arg(row.size());
            continue;
        }
        for (int c = 0; c < 12; ++c) {
            if (row[c].isNull())
                problems << QStringLiteral("%1: %2 is empty").arg(where, bank_schema::sheetColumns()[c]);
        }
        if (!letters.contains(row[11].toString()))
            problems << QStringLiteral("%1: Rd is %2").arg(where, describe(row[11]));
        // A NULL number would read as 0, which is a real question; the NULL itself has been
        // reported by the loop above.
        const auto question = bank.constFind(row[1].toLongLong());
        if (question == bank.cend()) {
            problems << QStringLiteral("%1: Nr_Intreb %2 is no question").arg(where, describe(row[1]));
            continue;
        }
        // The leading Id shifts the sheet by one against the bank: sheet column 7 is compared with
        // bank column 6, both R1. Column 1 is compared as an integer, whatever type the sheet
        // stores it in, and column 2 may carry the edit mark.
        for (int c = 1; c <= 10; ++c) {
            const QVariant &was = (*question)[c - 1];
            const bool same = c == 2 ? (row[c] == was || row[c].toString() == was.toString() + editMark)
                                     : (c == 1 ? row[c].toLongLong() == was.toLongLong() : row[c] == was);
            if (!same)
                problems << QStringLiteral("%1: %2 is %3, question %4 has %5")
                                .arg(where, bank_schema::sheetColumns()[c], describe(row[c]),
                                     describe(row[1]), describe(was));
        }
    }
}

// A row of the record: Id, Test, Ora, Nr_Intreb, R1, Rb, Rd.
void checkRecord(const QHash<qint64, Row> &record, const QHash<qint64, Row> &bank, QStringList &problems)
{
    static const QStringList letters = {QStringLiteral("?"), QStringLiteral("A"), QStringLiteral("B"),
                                        QStringLiteral("C")};
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const Row &row = *it;
        const QString where = QStringLiteral("Rezultate row %1").arg(it.key());
        for (int c = 1; c <= 2; ++c) {
            // Text without a zone parses as local time. A trailing "Z" or an offset such as
            // "+02:00" gives another time spec and is reported, even though the time itself is
            // valid.
            const QDateTime time = QDateTime::fromString(row[c].toString(), Qt::ISODateWithMs);
            if (!time.isValid() || time.timeSpec() != Qt::LocalTime)
                problems << QStringLiteral("%1: %2 is %3").arg(where, c == 1 ? u"Test" : u"Ora", describe(row[c]));
        }
        // ISO times of one layout sort as text in the order of time, so no parsing is needed here.
        // Equal times pass.
        if (row[1].toString() > row[2].toString())
            problems << QStringLiteral("%1: confirmed at %2, before its test began at %3")
                            .arg(where, row[2].toString(), row[1].toString());
        if (!letters.contains(row[6].toString()))
            problems << QStringLiteral("%1: Rd is %2").arg(where, describe(row[6]));
        const auto question = bank.constFind(row[3].toLongLong());
        // NULL needs its own test because it converts to 0, and question 0 exists.
        if (row[3].isNull() || question == bank.cend()) {
            problems << QStringLiteral("%1: Nr_Intreb %2 is no question").arg(where, describe(row[3]));
            continue;
        }
        // R1 and Rb as the question has them (bank columns 6 and 9).
        if (row[4] != (*question)[6] || row[5] != (*question)[9])
            problems << QStringLiteral("%1: R1 %2 and Rb %3 are not those of question %4")
                            .arg(where, describe(row[4]), describe(row[5]), describe(row[3]));
    }
}

QHash<qint64, Row> pristineQuestions(const QString &pristinePath)
{
    // Kept for the life of the process, so a pristine file must not change after its first use. A
    // failed reading is cached too, as an empty hash, which problems() reports as a bank that
    // could not be read.
    static QHash<QString, QHash<qint64, Row>> cache;
    if (!cache.contains(pristinePath)) {
        DirectConnection direct(pristinePath, waitForOthersMs);
        QStringList ignored;
        cache.insert(pristinePath,
                     rowsOf(direct.db(), QStringLiteral("SELECT %1 FROM Intrebari").arg(bankColumns), ignored)
                         .value_or(QHash<qint64, Row>()));
    }
    return cache.value(pristinePath);
}

} // namespace

QString bankPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Tarvela.mdb"));
}

QString workerProgram()
{
    // The macro has to be a string literal set by the build, because QStringLiteral takes nothing
    // else.
    return QStringLiteral(COLREG_FAULT_WORKER);
}

int count(const char *variable, int byDefault)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    // An unset variable, text that is no number, zero and negative values all give the default, so
    // a trial loop cannot be turned off this way.
    return ok && value > 0 ? value : byDefault;
}

void writeBank(const QString &path)
{
    // An earlier file at this path is removed first, so the bank holds nothing but the rows
    // written here.
    QFile::remove(path);
    DirectConnection direct(path, waitForOthersMs);
    QSqlDatabase db = direct.db();
    bank_schema::create(db);
    // One transaction covers all 201 inserts; without it SQLite would commit, and sync to disk,
    // once for each row.
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO Intrebari (%1) VALUES (?,?,?,?,?,?,?,?,?,?)").arg(bankColumns));
    for (int n = 0; n <= 200; ++n) {
        // Sizes run from 8 to 20 wide and 6 to 12 high, so neighbouring questions differ in
        // picture size as well as colour. Question 15 gets 10 x 7 and hue 195 (555 % 360).
        QImage image(8 + n % 13, 6 + n % 7, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(n * 37 % 360, 200, 220));
        const QByteArray bmp = picture_value::encodeBmp(image);
        // The values stand in the order of bankColumns. Odd numbers get the picture header and
        // even ones the bare BMP, so both stored forms are present. Question 40 has a bare BMP,
        // "Rule 3" (40 % 38 + 1), "topic 0" and the answer B.
        const QVariantList values = {
            n,
            QStringLiteral("Question %1: which way?").arg(n),
            QStringLiteral("a of %1").arg(n),
            QStringLiteral("b of %1").arg(n),
            QStringLiteral("c of %1").arg(n),
            n % 2 ? picture_value::withHeader(bmp) : bmp,
            QStringLiteral("Rule %1").arg(n % 38 + 1),
            QStringLiteral("topic %1").arg(n % 5),
            QStringLiteral("extra %1").arg(n),
            QString(QChar(u'A' + n % 3)),
        };
        for (const QVariant &v : values)
            insert.addBindValue(v);
        if (!insert.exec())
            qFatal("trial bank: %s", qPrintable(insert.lastError().text()));
    }
    db.commit();
}

QStringList problems(const QString &path, const QString &pristinePath)
{
    QStringList found;
    const QHash<qint64, Row> before = pristineQuestions(pristinePath);
    // An empty bank counts as unreadable here: with nothing to compare against, the checks of the
    // questions would mean nothing.
    if (before.isEmpty())
        return {QStringLiteral("the pristine bank %1 could not be read").arg(pristinePath)};
    {
        // The block ends this connection before the journal is looked at and the file is copied.
        DirectConnection direct(path, waitForOthersMs);
        if (!direct.isOpen())
            return {QStringLiteral("cannot open %1: %2").arg(path, direct.error())};
        QSqlQuery integrity(direct.db());
        QStringList verdict;
        if (!integrity.exec(QStringLiteral("PRAGMA integrity_check")))
            return {QStringLiteral("integrity_check failed to run: %1").arg(integrity.lastError().text())};
        while (integrity.next())
            verdict << integrity.value(0).toString();
        // A sound file gives exactly one row, "ok". Anything else ends the check at once, since
        // rows read from a broken file would only add noise.
        if (verdict != QStringList{QStringLiteral("ok")})
            return {QStringLiteral("integrity_check: ") + verdict.join(u'\n')};
        if (const auto now = rowsOf(direct.db(), QStringLiteral("SELECT %1 FROM Intrebari").arg(bankColumns), found))
            compareQuestions(*now, before, found);
        // All columns are taken so that checkSheet can see a wrong width, while the record's
        // columns are named below because checkRecord relies on their positions. Both are compared
        // with the pristine questions, not the current ones, so an edit mark may be on either side
        // of a copy.
        if (const auto sheet = rowsOf(direct.db(), QStringLiteral("SELECT * FROM ManInt"), found))
            checkSheet(*sheet, before, found);
        if (const auto record = rowsOf(direct.db(),
                                       QStringLiteral("SELECT Id, Test, Ora, Nr_Intreb, R1, Rb, Rd FROM Rezultate"),
                                       found))
            checkRecord(*record, before, found);
    }
    // A journal whose header was never written is left by SQLite and harmless; one with
    // a header would have been rolled back (and deleted) by the reading above.
    QFile journal(path + QStringLiteral("-journal"));
    // The size test is needed for an empty journal: read(1) then gives an empty array, which also
    // differs from a single zero byte.
    if (journal.open(QIODevice::ReadOnly) && journal.read(1) != QByteArray(1, '\0') && journal.size() > 0)
        found << QStringLiteral("a rollback journal is left beside the bank after it was opened");

    // The bank checker, on a copy whose test sheet is emptied (a test may be under way).
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("copy.mdb"));
    if (!QFile::copy(path, copy))
        return found << QStringLiteral("cannot copy %1").arg(path);
    {
        DirectConnection direct(copy, waitForOthersMs);
        // This connection too must end before the checker opens the copy.
        QSqlQuery(direct.db()).exec(QStringLiteral("DELETE FROM ManInt"));
    }
    const BankCheckReport check = bank_checker::check(copy, bank_checker::editionRange(QStringLiteral("ro")));
    // The report is given the bank's own path, as the copy disappears with the scratch folder.
    if (!check.passed())
        found << QStringLiteral("bank checker: ") + check.report(path);
    return found;
}

int recordCount(const QString &path)
{
    DirectConnection direct(path, waitForOthersMs);
    QSqlQuery count(direct.db());
    // A failure gives -1, which no real count can be. With a recordsBefore of 0 or more it makes
    // the growth negative, and confirmationProblems() then reports a mismatch.
    return count.exec(QStringLiteral("SELECT count(*) FROM Rezultate")) && count.next() ? count.value(0).toInt()
                                                                                        : -1;
}

QStringList confirmationProblems(const QString &path, int recordsBefore, const QStringList &lines)
{
    int confirmed = 0;
    QStringList underWay; // "confirming ID RD" of a confirmation not known to be stored
    for (const QString &line : lines) {
        // A "confirming" line stays pending until "confirmed" clears it, so at the end underWay
        // holds at most the last confirmation, the one that was interrupted.
        if (line.startsWith(u"confirming "))
            underWay = line.split(u' ');
        else if (line == u"confirmed") {
            ++confirmed;
            underWay.clear();
        }
    }
    const int added = recordCount(path) - recordsBefore;
    // After "confirming 1 A", "confirmed", "confirming 2 B" the record may have grown by 1 or by
    // 2, because the worker can be killed after the commit but before it prints. Without a pending
    // line only the exact number passes.
    if (added != confirmed && !(added == confirmed + 1 && !underWay.isEmpty()))
        return {QStringLiteral("%1 confirmations were stored, but the record grew by %2 rows%3")
                    .arg(confirmed)
                    .arg(added)
                    .arg(underWay.isEmpty() ? QString() : QStringLiteral(" (one more was under way)"))};
    // Nothing was pending, or the line does not have its three words and names no row to look up.
    if (underWay.size() != 3)
        return {};
    // The confirmation under way: its row stored with the sheet's answer, or neither.
    DirectConnection direct(path, waitForOthersMs);
    QSqlQuery sheet(direct.db());
    sheet.prepare(QStringLiteral("SELECT Nr_Intreb, Rd FROM ManInt WHERE Id = ?"));
    sheet.addBindValue(underWay[1].toLongLong());
    if (!sheet.exec() || !sheet.next())
        return {QStringLiteral("the sheet row %1 being confirmed is gone").arg(underWay[1])};
    // No record row was added, so the sheet must still hold the Rd printed before the
    // confirmation; another value would mean that half of the confirmation was stored.
    if (added == confirmed) {
        if (sheet.value(1).toString() != underWay[2])
            return {QStringLiteral("the sheet row %1 holds %2, but no record row was stored with it (it held %3)")
                        .arg(underWay[1], sheet.value(1).toString(), underWay[2])};
        return {};
    }
    QSqlQuery last(direct.db());
    // The one extra row is the newest, so it is found by the highest Id. Its question and answer
    // must both match the sheet row, which shows that the two writes went in together.
    if (!last.exec(QStringLiteral("SELECT Nr_Intreb, Rd FROM Rezultate ORDER BY Id DESC LIMIT 1")) || !last.next())
        return {QStringLiteral("the record row of the confirmation cannot be read")};
    if (last.value(0) != sheet.value(0) || last.value(1).toString() != sheet.value(1).toString())
        return {QStringLiteral("the record row (question %1, %2) is not the sheet row %3's answer (question %4, %5)")
                    .arg(last.value(0).toString(), last.value(1).toString(), underWay[1], sheet.value(0).toString(),
                         sheet.value(1).toString())};
    return {};
}

} // namespace trial

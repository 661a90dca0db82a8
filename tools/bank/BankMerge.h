#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Brings a new shipped bank into a learner's copy (or a teacher's edited bank) without
// losing what is his. A question he never changed (it is as one of the banks shipped so
// far left it, by fingerprint) takes the shipped version, every column of it; a question
// he changed keeps his version, with the columns it lacks or left empty (an explanation,
// a sound) taken from the shipped one; new questions arrive; a question no longer
// shipped goes if he never changed it. His record (Rezultate), his learners (Studenti),
// the rows of a test left in the sheet (ManInt), and tables and columns of his own stay.
namespace bank_merge {

struct Report
{
    QString copy, shipped;
    QString backup;         // where the copy as it was is kept; empty when not rewritten
    bool rewritten = false; // false: the copy already held everything, and is untouched
    int updated = 0;        // unchanged questions that took the shipped version
    int added = 0;          // questions new in the shipped bank
    struct Kept
    {
        int number;
        QString text; // the beginning of his question text
        bool shipped; // false: a question of his own, which the shipped bank has not
    };
    QList<Kept> kept;   // questions he changed: his version stays
    QList<int> removed; // unchanged questions the shipped bank no longer has
    int answers = 0, sheetRows = 0, learners = 0;
    QStringList ownTables; // tables of his own, kept as they are

    // The report for the person who runs the merge, one fact a line.
    QString text() const;
};

// Merges `shipped` into `copy`. The merged bank is written into a new file beside the
// copy and replaces it only when complete; the copy as it was is kept beside it as
// COPY.backup-<date>-<time>. A copy that already holds everything the merge would bring
// is left untouched. Throws DataError, leaving the copy as it was, when the copy is
// damaged or not a bank (the text says which), or the shipped bank cannot be read.
Report merge(const QString &copy, const QString &shipped);

} // namespace bank_merge

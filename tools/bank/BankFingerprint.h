#pragma once

#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

class BankFile;

// A question's fingerprint: a short hash of the columns a learner can change in the
// learning browser (Intrebare, Sol1, Sol2, Sol3, Rb, Poza), so that the merge on upgrade
// can tell a question as once shipped from one the learner corrected. A picture counts
// by what it shows (its size and pixels), not by its file bytes, which earlier builds
// wrote with stray padding; an empty text and a missing one are the same.
namespace bank_fingerprint {

// The columns, in the order their values are given and hashed.
const QStringList &columns();

// The fingerprint of one question: 16 hexadecimal digits. `values` holds the columns
// above in their order.
QString of(const QVariantList &values);

// Every question of a bank file: its number and fingerprint, in number order.
// Throws DataError when the bank has no Intrebari with those columns.
QList<std::pair<qint64, QString>> ofBank(const BankFile &bank);

// The fingerprints of earlier banks a bank file carries (table Amprente), by question
// number; none when it has no such table.
QMultiHash<qint64, QString> earlier(const BankFile &bank);

// Reads a list written by scripts/earlier-fingerprints.sh: lines "NUMBER FINGERPRINT",
// '#' comments and blank lines. Throws DataError naming the line of a malformed one.
QList<std::pair<qint64, QString>> readList(const QString &path);

} // namespace bank_fingerprint

/*
 * Names the columns of the test sheet and of the bank, and creates the five tables of a new bank
 * file. The two lists and the SQL text are written out separately, so a change to a listed column
 * of Intrebari or ManInt has to be made in both places.
 */
#include "BankSchema.h"

#include "../../data/DataError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace bank_schema {

// The list follows the column order of ManInt in create(), so an index here is a position there:
// Nr_Intreb is 1, Rd is 11.
const QStringList &sheetColumns()
{
    static const QStringList columns = {
        QStringLiteral("Id"),   QStringLiteral("Nr_Intreb"), QStringLiteral("Intrebare"),
        QStringLiteral("Sol1"), QStringLiteral("Sol2"),      QStringLiteral("Sol3"),
        QStringLiteral("Poza"), QStringLiteral("R1"),        QStringLiteral("R2"),
        QStringLiteral("R3"),   QStringLiteral("Rb"),        QStringLiteral("Rd")};
    return columns;
}

const QStringList &bankColumns()
{
    static const QStringList columns = {QStringLiteral("Nr_Intreb"), QStringLiteral("Intrebare"),
                                        QStringLiteral("Sol1"),      QStringLiteral("Sol2"),
                                        QStringLiteral("Sol3"),      QStringLiteral("Poza"),
                                        QStringLiteral("R1"),        QStringLiteral("R2"),
                                        QStringLiteral("R3"),        QStringLiteral("Rb")};
    return columns;
}

void create(QSqlDatabase &db)
{
    // The key of Amprente is number and fingerprint together: a question may have several
    // fingerprints, but not the same one twice.
    static const char *const statements[] = {
        "CREATE TABLE Intrebari (Nr_Intreb INTEGER PRIMARY KEY, Intrebare TEXT, Sol1 TEXT, "
        "Sol2 TEXT, Sol3 TEXT, Poza BLOB, R1 TEXT, R2 TEXT, R3 TEXT, Rb TEXT, Sunet BLOB)",
        "CREATE TABLE ManInt (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nr_Intreb INTEGER, "
        "Intrebare TEXT, Sol1 TEXT, Sol2 TEXT, Sol3 TEXT, Poza BLOB, R1 TEXT, R2 TEXT, "
        "R3 TEXT, Rb TEXT, Rd TEXT)",
        "CREATE TABLE Studenti (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nume TEXT, "
        "Prenume TEXT)",
        // The learner's record, one row per confirmed answer (data/AnswerRecord.h).
        "CREATE TABLE Rezultate (Id INTEGER PRIMARY KEY AUTOINCREMENT, Test TEXT, Ora TEXT, "
        "Nr_Intreb INTEGER, R1 TEXT, Rb TEXT, Rd TEXT)",
        // The questions of the banks shipped before this one, by fingerprint: what the
        // merge on upgrade takes for a question the learner never changed.
        "CREATE TABLE Amprente (Nr_Intreb INTEGER NOT NULL, Amprenta TEXT NOT NULL, "
        "PRIMARY KEY (Nr_Intreb, Amprenta)) WITHOUT ROWID",
    };
    QSqlQuery query(db);
    // No statement says IF NOT EXISTS, so a table that is already there makes its statement fail,
    // and the run stops there.
    for (const char *statement : statements) {
        if (!query.exec(QString::fromLatin1(statement)))
            throw DataError(QStringLiteral("Creating the bank tables failed: %1")
                                .arg(query.lastError().text()));
    }
}

} // namespace bank_schema

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The tables of a question bank file, as the bank tool makes them: the bank
// (Intrebari), the test sheet (ManInt, its columns in a fixed order), the learner's
// record of answers (Rezultate), the table of learners the program opens but does not
// use (Studenti), and the fingerprints of the questions of earlier banks (Amprente).
namespace bank_schema {

// The test sheet's twelve columns in their order; position 0 is an auto-number.
const QStringList &sheetColumns();

// The bank's columns the program reads by name. The bank tool also writes Sunet, the
// question's sound, after them; a bank without it is still whole (its questions have no
// sound).
const QStringList &bankColumns();

// Creates the tables in an empty database. Throws DataError on failure.
void create(QSqlDatabase &db);

} // namespace bank_schema

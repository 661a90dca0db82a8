#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the fault trials share: the bank they start from, the program they run as a
// child process, and the check of a bank file after a trial.
namespace trial {

// The text the browser edits append to a question, and take off again.
inline const QString editMark = QStringLiteral(" (edited)");

// The bank the trials use: questions 0 to 200 (the Romanian draw range), every column
// filled, a small picture for each, every other one behind the picture header.
void writeBank(const QString &path);

// The file name of the Romanian program's bank inside a program folder.
QString bankPath(const QString &folder);

// The worker program (fault_worker) that runs the program's screens on a folder.
QString workerProgram();

// What is wrong with a bank file after a trial, compared with the bank it started as;
// empty when nothing. Opening it rolls back a transaction a killed program left open.
// Checked: PRAGMA integrity_check, the bank checker (on a copy with the test sheet
// emptied), every question as it was but for an edit mark on its text, every row of the
// test sheet whole, as a copy writes it, with Rd one of ?, A, B, C, and every row of the
// record whole: its times ISO 8601 text, its question one of the bank's with that
// question's R1 and Rb, its Rd one of ?, A, B, C.
QStringList problems(const QString &path, const QString &pristinePath);

// The rows of the record of answers.
int recordCount(const QString &path);

// What is wrong with the record after a worker ran, given the record's rows before it
// and the worker's lines ("confirming ID RD" before each confirmation of a sheet row,
// "confirmed" after it): every confirmation stored has its record row, and one under way
// when the worker was killed has its row exactly when the sheet row holds its answer.
QStringList confirmationProblems(const QString &path, int recordsBefore, const QStringList &lines);

// A count for a trial: the environment variable's value when set, else the default.
int count(const char *variable, int byDefault);

} // namespace trial

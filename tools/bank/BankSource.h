#pragma once

#include "BankQuestion.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The question bank's source text (banks/FORMAT.md): records that start with "== N",
// "field: value" lines, continuation lines that start with two spaces, comments.
namespace bank_source {

// Reads the text of one source file; `name` appears in the messages and is the base of
// relative picture-file paths. Each fault is appended to `errors` as "name:line: what";
// the questions that could be read are returned. Reads nothing but its arguments.
QList<BankQuestion> parseBankFile(const QString &name, const QByteArray &text, QStringList *errors);

// Appends an error for each number given to more than one question.
void checkNumbersUnique(const QList<BankQuestion> &questions, QStringList *errors);

// Reads every *.txt file of a folder in name order. Throws DataError listing every fault.
QList<BankQuestion> readBankFolder(const QString &folder);

// The source text of questions, which the reader reads back to the same questions
// whatever their texts hold (spaces at a line's ends, empty lines, CR).
QByteArray formatBankFile(const QList<BankQuestion> &questions, const QString &comment = {});

} // namespace bank_source

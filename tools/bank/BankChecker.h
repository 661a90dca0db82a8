#pragma once

#include "BankCheckReport.h"

#include <QString>

#include <optional>

// Checks a bank file against what the program needs of it: the four tables, every
// number of the draw range once, right letters, pictures the picture box can show, sounds
// that are PCM WAV files, and an empty test sheet with its columns in their places; and
// against what a learner needs of it: an explanation for every question and, for an
// edition's bank, every rule and annex inside the draw range, no hint in the variants'
// lengths, and a sound for every question on Rules 32 to 35 whose text names a signal.
// The file is opened read-only.
namespace bank_checker {

struct Range
{
    int first = 0;
    int last = 0;
    QString name; // e.g. "the ro edition"
};

// The draw range of an edition ("ro": 0 to 200, "en": 0 to 273), if it is one.
std::optional<Range> editionRange(const QString &edition);

// What a check judges: what the program needs of the bank, or also what a learner needs
// of an edition's shipped bank (every rule and annex asked in the draw range, no hint in
// the variants' lengths). The variants' lengths are counted either way.
enum class Scope { ProgramNeeds, Teaching };

// Without a range the numbers from 0 to the highest one found are checked.
// Throws DataError when the file cannot be opened as a database.
BankCheckReport check(const QString &path, const std::optional<Range> &range,
                      Scope scope = Scope::ProgramNeeds);

// Counts the side views of a bank's source folder that are drawn from a bearing in
// degrees (aspect=045), into `report`. Throws DataError when the source cannot be read.
void countBearings(const QString &sourceFolder, BankCheckReport &report);

} // namespace bank_checker

#pragma once

#include <QString>

// Puts a new bank file, written beside a bank, in that bank's place in one step, keeping
// the bank as it was beside it as a backup: a kill or a power cut at any moment leaves the
// old bank or the new one under its name, never a file half-written.
namespace bank_file_swap {

// The name of a new file beside `bank` while it is being written (for QTemporaryFile).
QString unfinishedTemplate(const QString &bank);

// Removes the new files that writers killed half-way left beside `bank`. Only while no
// other writer of `bank` can be at work (the bank is locked).
void removeUnfinished(const QString &bank);

// Writes `written` to the disk, keeps `bank` as BANK.backup-<date>-<time> (a second name
// for the same file, or a copy where the disk allows no second name), then gives `written`
// the bank's name. Returns the backup's name. Throws DataError, leaving `bank` as it was,
// when no backup can be made or the name cannot change.
QString replaceKeepingBackup(const QString &written, const QString &bank);

} // namespace bank_file_swap

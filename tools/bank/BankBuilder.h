#pragma once

#include "BankQuestion.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Writes a bank file from questions read from the source text.
namespace bank_builder {

// The value stored in Poza: the rendered picture or the picture file's bytes, behind the
// picture header when the question asks for it; empty when it has no picture.
// Throws DataError (with the question's file and line) when a picture file is unusable.
QByteArray pictureValue(const BankQuestion &question);

// The value stored in Sunet: the synthesised sound or the sound file's bytes, a PCM WAV;
// empty when it has none. Throws DataError (with the question's file and line) when a
// sound file is unusable.
QByteArray soundValue(const BankQuestion &question);

// Writes the tables and every question into a temporary file beside `path`, in one
// transaction, then renames it to `path`: the file appears only when it is complete.
// `earlier` are the fingerprints of the questions of the banks shipped before, by
// number, stored for the merge on upgrade. Throws DataError; the temporary file is then
// removed.
void build(const QList<BankQuestion> &questions, const QString &path,
           const QList<std::pair<qint64, QString>> &earlier = {});

} // namespace bank_builder

#pragma once

#include <QString>

// Writes a bank file back into its source text: OUT_DIR/bank.txt, each picture as
// OUT_DIR/pictures/NNN.bmp, byte-identical to the stored bitmap (the picture header, if
// any, becomes "header: yes"), and each sound as OUT_DIR/sounds/NNN.wav, byte-identical
// to the stored WAV. Building the result gives the same bank again.
namespace bank_dumper {

// Returns the number of questions written. Throws DataError.
int dump(const QString &bankPath, const QString &outDir);

} // namespace bank_dumper

/*
 * Turns the rows of Intrebari back into a folder of text, bitmaps and WAV files. dump reads the
 * bank through a read-only BankFile, fills one BankQuestion per row, and lets dumpPicture and
 * dumpSound write the media and store their relative paths in it. The text is formatted from the
 * collected questions and written last.
 */
#include "BankDumper.h"

#include "../../data/DataError.h"
#include "../../data/PictureValue.h"
#include "BankFile.h"
#include "BankQuestion.h"
#include "BankSource.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>

namespace bank_dumper {
namespace {

// QSaveFile writes to a temporary file that commit puts under the final name, so a failed write
// leaves a file already there as it was.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw DataError(QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
}

// Stores the picture as a file beside the text and points the question at it.
void dumpPicture(BankQuestion &q, const QByteArray &value, const QDir &out)
{
    if (value.isEmpty())
        return;
    // The .bmp holds the bitmap alone, so a picture header has to be remembered on the question.
    // Numbers are padded to three digits: 7 gives pictures/007.bmp, 1234 gives pictures/1234.bmp.
    q.header = picture_value::hasHeader(value);
    q.pictureFile = QStringLiteral("pictures/%1.bmp").arg(q.number, 3, 10, QLatin1Char('0'));
    writeFile(out.filePath(q.pictureFile), picture_value::bitmapBytes(value));
}

// Stores the sound as a WAV file beside the text and points the question at it.
void dumpSound(BankQuestion &q, const QByteArray &value, const QDir &out)
{
    if (value.isEmpty())
        return;
    // mkpath also succeeds when the folder exists, so it can run for each sound; a bank without
    // sounds gets no such folder from here.
    if (!out.mkpath(QStringLiteral("sounds")))
        throw DataError(QStringLiteral("The folder %1 cannot be made.")
                            .arg(out.filePath(QStringLiteral("sounds"))));
    q.soundFile = QStringLiteral("sounds/%1.wav").arg(q.number, 3, 10, QLatin1Char('0'));
    writeFile(out.filePath(q.soundFile), value);
}

} // namespace

int dump(const QString &bankPath, const QString &outDir)
{
    const BankFile bank(bankPath, BankFile::Mode::ReadOnly);
    QDir out(outDir);
    if (!out.mkpath(QStringLiteral("pictures")))
        throw DataError(QStringLiteral("The folder %1 cannot be made.").arg(outDir));
    // A bank may lack the Sunet column; selecting NULL in its place keeps index 10 valid and makes
    // dumpSound return at once.
    const bool sounds = bank.columns(QStringLiteral("Intrebari"))
                            .contains(QStringLiteral("Sunet"), Qt::CaseInsensitive);
    QSqlQuery rows = bank.run(
        QStringLiteral("SELECT Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, R2, R3, Rb, %1 "
                       "FROM Intrebari ORDER BY Nr_Intreb")
            .arg(sounds ? QStringLiteral("Sunet") : QStringLiteral("NULL")),
        {}, QStringLiteral("reading the questions"));
    QList<BankQuestion> questions;
    while (rows.next()) {
        BankQuestion q;
        q.number = rows.value(0).toInt();
        q.question = rows.value(1).toString();
        q.a = rows.value(2).toString();
        q.b = rows.value(3).toString();
        q.c = rows.value(4).toString();
        q.rule = rows.value(6).toString();
        q.topic = rows.value(7).toString();
        q.extra = rows.value(8).toString();
        q.answer = rows.value(9).toString();
        dumpPicture(q, rows.value(5).toByteArray(), out);
        dumpSound(q, rows.value(10).toByteArray(), out);
        questions.append(q);
    }
    const QString comment = QStringLiteral("Written by colreg-bank dump from %1.\n"
                                           "Build it again with: colreg-bank build FOLDER OUT.mdb")
                                .arg(QFileInfo(bankPath).fileName());
    // Last, so that a dump stopped by a picture or sound leaves no new bank.txt naming files that
    // were not written.
    writeFile(out.filePath(QStringLiteral("bank.txt")),
              bank_source::formatBankFile(questions, comment));
    return int(questions.size());
}

} // namespace bank_dumper

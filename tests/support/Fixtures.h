#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Small bank files made inside a test, in a temporary folder that is the "program folder".
namespace fixtures {

// A question of a fixture bank; its rule (R1) is "Rule <number>", its topic (R2) "topic".
struct Question
{
    int number;
    QString text;
    QString rb = QStringLiteral("A");
    QByteArray picture = {};
    QString explanation = {}; // R3
    QByteArray sound = {};    // Sunet
};

// A bank with the four tables and the given questions.
void writeBank(const QString &path, const QList<Question> &questions);

// A bank with questions numbered first..last, right letters cycling A, B, C, each
// explained as "Why <number>.".
void writeNumberedBank(const QString &path, int first, int last);

// Runs SQL on a bank file with a connection of its own.
void exec(const QString &path, const QString &sql);

// Reads one value with a connection of its own.
QVariant queryValue(const QString &path, const QString &sql);

// The first page of a Microsoft Access file, as its header begins: `kind` is "Jet"
// (Access 97 to 2003) or "ACE" (Access 2007 and later).
QByteArray accessFile(const char *kind);

// The bytes of a file (to show a file is unchanged).
QByteArray fileBytes(const QString &path);

// The bytes with a 32-bit little-endian field written at a byte offset: a picture whose
// header lies.
QByteArray withField(QByteArray bytes, int offset, qint32 value);

// A small BMP of the given colour; a PNG of the same.
QByteArray bmp(Qt::GlobalColor colour, int width = 6, int height = 4);
QByteArray png(Qt::GlobalColor colour);

// What a maximised window has inside its frame on a screen whose free room is `room` device
// pixels at `scale`: the room less the title bar (openbox takes about 21 px at 1x; 24 here,
// twice that at 2x), in the pixels the screen lays out.
QSize insideMaximisedWindow(const QSize &room, int scale = 1);

} // namespace fixtures

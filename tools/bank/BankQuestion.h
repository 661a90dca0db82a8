#pragma once

#include <QString>

// One question of a bank as its source text gives it, before it becomes a row of
// Intrebari. `source` and `line` say where it was written, for the messages.
struct BankQuestion
{
    int number = -1;     // Nr_Intreb
    QString question;    // Intrebare
    QString a, b, c;     // Sol1, Sol2, Sol3
    QString answer;      // Rb: "A", "B" or "C"
    QString rule;        // R1
    QString topic;       // R2
    QString extra;       // R3
    QString picture;     // a picture description, drawn by the renderer
    QString pictureFile; // or a BMP file, relative to the source file's folder
    bool header = false; // the picture is stored behind the 8-byte picture header
    QString sound;       // a sound description, synthesised into Sunet
    QString soundFile;   // or a WAV file, relative to the source file's folder

    QString source;
    int line = 0;        // of its "== N"
    int pictureLine = 0; // of its picture or picture-file field
    int soundLine = 0;   // of its sound or sound-file field
};

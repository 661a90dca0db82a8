#pragma once

#include "Recorder.h"
#include "app/Trainer.h"

#include <QTemporaryDir>

#include <memory>

struct Edition;
class Table;
class TfrmColreg_Proc;
class TfrmInv_Colreg;

// One run of a program in a test: a program folder with (or without) a bank file, the
// four screens made in order, the welcome screen shown, messages recorded.
class Session
{
public:
    // prepare(path) makes the bank file at the given path, or leaves it missing.
    Session(const Edition &edition, const std::function<void(const QString &)> &prepare);
    ~Session();

    // A fresh trainer on the same folder, as a later run of the program.
    void restart();

    QString folder() const { return m_dir.path() + u'/'; }
    QString bankPath() const;

    Recorder recorder;
    std::unique_ptr<Trainer> trainer;

private:
    const Edition &m_edition;
    QTemporaryDir m_dir;
};

// A bank with questions 0..range-1 (right letters cycling A, B, C).
std::function<void(const QString &)> fullBank(int questions);

// The test screen, or the learning browser, shown from the main menu as a user does.
TfrmColreg_Proc *showTestScreen(Session &session);
TfrmInv_Colreg *showBrowser(Session &session);

// Confirms the current row of the sheet: k % 3 == 0 right, 1 wrong, 2 with no choice.
// Returns the letter the row holds afterwards.
QString answerRow(TfrmColreg_Proc *screen, Table &sheet, int k);

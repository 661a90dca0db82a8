#pragma once

#include <QString>

#include <memory>

struct Edition;
class TfrmMain;
class TfrmAlege;
class TfrmInv_Colreg;
class TfrmColreg_Proc;

// The program's four screens, made once, in order: the welcome screen (which opens the
// database), the main menu, the learning browser and the test screen. They live until
// the program ends.
class Trainer
{
public:
    Trainer(const Edition &edition, const QString &programFolder);
    ~Trainer();

    TfrmMain *frmMain;
    TfrmAlege *frmAlege;
    TfrmInv_Colreg *frmInv_Colreg;
    TfrmColreg_Proc *frmColreg_Proc;

private:
    std::unique_ptr<TfrmMain> m_main;
};

// The folder of the running program file, ending with a separator.
QString programFolder();

// The program's main block: makes the screens, shows the welcome screen and runs the
// event loop until the program is asked to end.
int runTrainer(int argc, char **argv, const Edition &edition);

#include "Trainer.h"

#include "../learning/Inv_Colreg.h"
#include "../selftest/TestColreg_Proc.h"
#include "../ui/Screens.h"
#include "Alege.h"
#include "Main.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>

#include <cstdio>

Trainer::Trainer(const Edition &edition, const QString &programFolder)
    : m_main(std::make_unique<TfrmMain>(edition, programFolder))
{
    frmMain = m_main.get();
    frmAlege = new TfrmAlege(edition, frmMain);
    frmInv_Colreg = new TfrmInv_Colreg(edition, *frmMain, frmAlege);
    frmColreg_Proc = new TfrmColreg_Proc(edition, *frmMain, frmAlege);
    frmMain->setMainMenu(frmAlege);
    frmAlege->setScreens(frmInv_Colreg, frmColreg_Proc);
}

// The screens go first, while the tables they are bound to still exist; a pending edit
// is then discarded with the tables.
Trainer::~Trainer()
{
    delete frmColreg_Proc;
    delete frmInv_Colreg;
    delete frmAlege;
}

QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

namespace {

// Without a display the toolkit would stop with a message about platform plugins; say
// instead how to run the program.
bool hasDisplay()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    return env.contains(QStringLiteral("QT_QPA_PLATFORM")) ||
           !env.value(QStringLiteral("DISPLAY")).isEmpty() ||
           !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

} // namespace

int runTrainer(int argc, char **argv, const Edition &edition)
{
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "%s needs a graphical display and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or without a screen under a virtual one:\n"
                     "  xvfb-run -a %s\n",
                     argv[0], argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    screens::installFontSubstitutes();
    Trainer trainer(edition, programFolder());
    screens::show(trainer.frmMain);
    return app.exec();
}

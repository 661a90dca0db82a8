// The Romanian program as main starts it (runTrainer), on the bank in the folder given
// as its argument, quitting once its welcome screen is shown and idle. A message at
// start-up (a bank that failed to open) ends it with code 3 instead of waiting for OK.
#include "Idle.h"

#include "app/Edition.h"
#include "app/Main.h"
#include "app/Trainer.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

class FailOnMessage : public messages::Sink
{
public:
    void show(const messages::Message &message) override
    {
        std::fprintf(stderr, "message at start-up: %s\n", qPrintable(message.text));
        std::_Exit(3);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    FailOnMessage sink;
    messages::setSink(&sink);
    const QString folder = argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/'
                                    : programFolder();
    screens::installFontSubstitutes();
    Trainer trainer(edition_ro, folder);
    screens::show(trainer.frmMain);
    quitWhenIdle(trainer.frmMain);
    return app.exec();
}

// Takes the pictures of docs/: the learning browser after "Verificare" on a question, with
// its explanation or the rule's text, as the screen shows it, and says where the panel is.
// Run it on a display of the size wanted, with a window manager that maximises (Xvfb and
// openbox; tests/screens/take-screenshots does it for every picture of docs/):
//   colreg-screenshot ro|en BANK NUMBER OUT.png [rule]
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "app/Trainer.h"
#include "learning/Inv_Colreg.h"
#include "ui/ExplanationLayout.h"
#include "ui/ExplanationPanel.h"
#include "ui/RuleTextView.h"
#include "ui/Screens.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Where the panel stands and what of the explanation (or the rule's text) shows.
void describe(const TfrmInv_Colreg &browser)
{
    const ExplanationPanel &panel = *browser.pnlExplicatie;
    const explanation_layout::Parts &parts = panel.parts();
    const QScrollArea &view =
        panel.ruleTextShown() ? *panel.ruleTextView() : *panel.explanationView();
    const double line = QFontMetricsF(explanation_layout::bodyFont(parts.pixelSize)).lineSpacing();
    const QRect at = panel.geometry();
    const QString shows =
        view.verticalScrollBar()->isVisible()
            ? u"%1 lines in view, the rest scrolls"_s.arg(int(view.viewport()->height() / line))
            : u"everything in view"_s;
    std::printf("window %dx%d; panel %d,%d %dx%d; head %s; letters %d px; %s: %s\n",
                browser.width(), browser.height(), at.x(), at.y(), at.width(), at.height(),
                parts.headAt == explanation_layout::HeadAt::Top ? "on top" : "in the foot",
                parts.pixelSize, panel.ruleTextShown() ? "rule's text" : "explanation",
                qPrintable(shows));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: colreg-screenshot ro|en BANK NUMBER OUT.png [rule]\n");
        return 2;
    }
    const Edition &edition = args[0] == u"ro" ? edition_ro : edition_en;
    QTemporaryDir folder; // a copy of the bank: the browser may write its own
    const QString bank = folder.filePath(edition.programName + u".mdb"_s);
    if (!QFile::copy(args[1], bank)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(args[1]));
        return 1;
    }
    QFile::setPermissions(bank, QFile::ReadOwner | QFile::WriteOwner);
    QApplication::setQuitOnLastWindowClosed(false);
    screens::installFontSubstitutes();
    Trainer trainer(edition, folder.path() + u'/');
    screens::show(trainer.frmMain);
    trainer.frmMain->bitbtnOK->click();
    trainer.frmAlege->findChild<QAction *>(u"Invatare1"_s)->trigger();
    trainer.frmMain->tblIntrebari.locate(u"Nr_Intreb"_s, args[2].toInt());
    TfrmInv_Colreg *browser = trainer.frmInv_Colreg;
    QTimer::singleShot(1500, browser, [&] {
        browser->bitbtnVerific->click();
        if (args.value(4) == u"rule")
            browser->pnlExplicatie->ruleTextButton()->click();
    });
    QTimer::singleShot(3000, browser, [&] {
        describe(*browser);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        app.exit(shot.save(args[3]) ? 0 : 1);
    });
    return app.exec();
}

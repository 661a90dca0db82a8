// screen_shot: a program's screens on a bank folder, driven by a few steps, then the
// whole display saved as a PNG. For looking at a screen on a real X server (Xvfb and a
// window manager, scripts/screenshots.sh); messages are recorded, never opened.
//
//   screen_shot ro|en FOLDER OUT.png STEP...
//
// Steps: test (the test screen from the menu), browser (the learning browser), question:N
// (the bank's question N made current), verify (the browser's "Verificare"), rule (its
// "Textul regulii"), next (the browser's right arrow), start, answer:N (N confirmations,
// every third one right), nota, review:N ("Verificare Test", then N steps down), sizes
// (prints the test screen's smallest size and its parts' heights), panel (prints where the
// browser's explanation panel stands and how much of it shows), wait:N (N seconds, for a
// screen reader or an accessibility tool to look).
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "app/Trainer.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Recorder.h"
#include "ui/ExplanationLayout.h"
#include "ui/ExplanationPanel.h"
#include "ui/RuleTextView.h"
#include "ui/Screens.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void menu(Trainer &t, const QString &item)
{
    t.frmMain->bitbtnOK->click();
    t.frmAlege->findChild<QAction *>(item)->trigger();
}

void answer(TfrmColreg_Proc *screen, Table &sheet, int k)
{
    const QString rb = sheet.text(u"Rb"_s);
    if (k % 3 == 0)
        (rb == u"A" ? screen->rdbtnA : rb == u"B" ? screen->rdbtnB : screen->rdbtnC)->click();
    else
        (rb == u"A" ? screen->rdbtnB : screen->rdbtnA)->click();
    screen->bitbtnUrmat->click();
}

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

bool step(Trainer &t, const QString &s)
{
    TfrmColreg_Proc *test = t.frmColreg_Proc;
    const QString name = s.section(u':', 0, 0);
    const int count = s.section(u':', 1).toInt();
    if (name == u"test")
        menu(t, u"estarecapreciereprocentual1"_s);
    else if (name == u"browser")
        menu(t, u"Invatare1"_s);
    else if (name == u"question")
        t.frmMain->tblIntrebari.locate(u"Nr_Intreb"_s, count);
    else if (name == u"verify")
        t.frmInv_Colreg->bitbtnVerific->click();
    else if (name == u"rule")
        t.frmInv_Colreg->pnlExplicatie->ruleTextButton()->click();
    else if (name == u"panel")
        describe(*t.frmInv_Colreg);
    else if (name == u"next")
        t.frmInv_Colreg->BitbtnInainte->click();
    else if (name == u"start")
        test->btnStart->click();
    else if (name == u"answer")
        for (int k = 0; k < count; ++k)
            answer(test, t.frmMain->tblTest, k);
    else if (name == u"nota")
        test->Button1->click();
    else if (name == u"review") {
        test->BitBtnVerificareTestare->click();
        for (int k = 0; k < count; ++k)
            test->BitBtnVerifJos->click();
    } else if (name == u"wait") {
        settle(count * 1000);
    } else if (name == u"sizes") {
        std::printf("test screen: smallest %dx%d, now %dx%d\n", test->minimumSizeHint().width(),
                    test->minimumSizeHint().height(), test->width(), test->height());
        for (const char *part : {"Panel1", "Panel2", "Label7", "dbMIntreb", "DBMemo1",
                                 "pnlExplicatie", "pnlProgres", "Panel3", "DBImage1"})
            if (const auto *w = test->findChild<QWidget *>(QLatin1String(part)))
                std::printf("  %-14s %4d high (smallest %d, wanted %d), at %d\n", part, w->height(),
                            w->minimumSizeHint().height(), w->sizeHint().height(),
                            w->mapTo(test, QPoint()).y());
    } else
        return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: screen_shot ro|en FOLDER OUT.png STEP...\n");
        return 2;
    }
    Recorder recorder;
    screens::installFontSubstitutes();
    Trainer trainer(args[1] == u"en" ? edition_en : edition_ro,
                    QDir(args[2]).absolutePath() + u'/');
    screens::show(trainer.frmMain);
    settle(300);
    for (const QString &s : args.mid(4)) {
        if (!step(trainer, s)) {
            std::fprintf(stderr, "unknown step %s\n", qPrintable(s));
            return 2;
        }
        settle(200);
    }
    settle(700);
    for (const auto &m : recorder.messages)
        if (m.kind == messages::Kind::Error)
            std::fprintf(stderr, "error box: %s\n", qPrintable(m.text));
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.save(args[3]) ? 0 : 1;
}

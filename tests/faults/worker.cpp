// fault_worker: the Romanian program's four screens on a given program folder, driven
// by a random sequence of what a user does with them, its messages recorded.
//
//   fault_worker FOLDER SEED OPERATIONS [--wait]
//   fault_worker FOLDER SEED --end WAY
//
// Prints "ready" once the screens are made, then (after a line on standard input, with
// --wait) runs OPERATIONS operations (0: until killed): Start, confirmations, cleanup,
// moves in the learning browser and edits of a question's text. Each error box is
// printed as "error|text" when it opens; the end as "done OPERATIONS ERRORS". A
// confirmation of a sheet row is printed as "confirming ID RD" (the row's Id and the
// letter it holds) before it, and as "confirmed" once it has been stored without error.
// With --end it asks the program to end in one of its ways (test, browser, menu,
// welcome) and runs the event loop as the program does, until the program ends.
#include "Trial.h"

#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "app/Trainer.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Recorder.h"
#include "ui/DBMemo.h"
#include "ui/ProgramEnd.h"
#include "ui/Screens.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

class Driver
{
public:
    Driver(Trainer &trainer, quint32 seed, const int &errors)
        : t(trainer), random(seed), errors(errors)
    {}

    void step()
    {
        const int roll = int(random.bounded(100));
        if (roll < 15)
            start();
        else if (roll < 50)
            confirm();
        else if (roll < 58)
            cleanup();
        else if (roll < 85)
            browse();
        else
            edit();
    }

    // Asks the program to end: the test screen's or the browser's "Terminat", the main
    // menu's, or closing the welcome screen.
    void end(const QString &way)
    {
        if (way == u"test") {
            showTest();
            t.frmColreg_Proc->Terminat->click();
        } else if (way == u"browser") {
            showBrowser();
            t.frmInv_Colreg->Terminat->click();
        } else if (way == u"menu") {
            menu("erminat1");
        } else {
            t.frmMain->close();
        }
    }

    // A move in the browser: the first operation after --wait, sure to read the file.
    void browseOnce()
    {
        showBrowser();
        t.frmInv_Colreg->BitbtnInainte->click();
    }

private:
    void menu(const char *item)
    {
        t.frmMain->bitbtnOK->click();
        t.frmAlege->findChild<QAction *>(QLatin1String(item))->trigger();
    }
    void showTest() { menu("estarecapreciereprocentual1"); }
    void showBrowser() { menu("Invatare1"); }

    void start()
    {
        showTest();
        TfrmColreg_Proc *test = t.frmColreg_Proc;
        if (test->btnStart->isEnabled())
            test->btnStart->click();
        else
            confirm();
    }

    void confirm()
    {
        showTest();
        TfrmColreg_Proc *test = t.frmColreg_Proc;
        QRadioButton *choices[] = {test->rdbtnA, test->rdbtnB, test->rdbtnC, nullptr};
        if (QRadioButton *choice = choices[random.bounded(4)])
            choice->click();
        const Table &sheet = t.frmMain->tblTest;
        const bool answers = sheet.isOpen() && !sheet.eof() && sheet.hasCurrentRow() &&
                             sheet.state() == Table::State::Browse;
        if (answers)
            say(u"confirming %1 %2"_s.arg(sheet.text(u"Id"_s), sheet.text(u"Rd"_s)));
        const int errorsBefore = errors;
        test->bitbtnUrmat->click();
        if (answers && errors == errorsBefore)
            say(u"confirmed"_s);
    }

    void cleanup()
    {
        showTest();
        t.frmColreg_Proc->Inapoi->click();
    }

    void browse()
    {
        showBrowser();
        TfrmInv_Colreg *b = t.frmInv_Colreg;
        QPushButton *moves[] = {b->BitbtnInainte, b->BitbtnInainte, b->BitBtnInapoi,
                                b->BitBtnInapoi, b->BitBtnPrimaFis, b->BitBtnUltimaFis};
        for (int n = int(random.bounded(1, 6)); n > 0; --n)
            moves[random.bounded(6)]->click();
    }

    // Types the edit mark after the question's text, or takes it off; the next move
    // writes the change.
    void edit()
    {
        showBrowser();
        TfrmInv_Colreg *b = t.frmInv_Colreg;
        DBMemo *memo = b->DBMemo1;
        memo->moveCursor(QTextCursor::End);
        if (memo->toPlainText().endsWith(trial::editMark)) {
            for (qsizetype i = 0; i < trial::editMark.size(); ++i)
                QTest::keyClick(memo, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(memo, trial::editMark);
        }
        (random.bounded(2) ? b->BitbtnInainte : b->BitBtnInapoi)->click();
    }

    Trainer &t;
    QRandomGenerator random;
    const int &errors; // the error boxes opened so far
};

// The offscreen platform's notes on every shown screen would bury what matters.
void quietWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietWarnings);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: fault_worker FOLDER SEED OPERATIONS [--wait]\n");
        return 2;
    }
    const QString folder = QDir(args[1]).absolutePath() + u'/';
    const quint32 seed = args[2].toUInt();
    const int operations = args[3].toInt();
    const bool wait = args.contains(u"--wait"_s);

    Recorder recorder;
    int errors = 0;
    recorder.onShow = [&](const messages::Message &m) {
        if (m.kind == messages::Kind::Error) {
            ++errors;
            say(u"error|"_s + QString(m.text).replace(u'\n', u' '));
        }
        recorder.messages.clear(); // kept short over thousands of operations
    };
    screens::installFontSubstitutes();
    Trainer trainer(edition_ro, folder);
    screens::show(trainer.frmMain);
    say(u"ready"_s);
    Driver driver(trainer, seed, errors);
    if (const qsizetype at = args.indexOf(u"--end"_s); at > 0) {
        program_end::setAction({}); // the program's own ending, not the recorder's
        driver.end(args.value(at + 1));
        const int code = app.exec();
        say(u"ended %1"_s.arg(code));
        return code;
    }
    if (wait) {
        std::string line;
        std::getline(std::cin, line);
        driver.browseOnce();
    }
    // After each operation the events it posted are handled, as the program's event loop
    // handles them between two clicks; left queued, they would pile up for ever.
    for (int done = 0; operations == 0 || done < operations; ++done) {
        driver.step();
        QCoreApplication::processEvents();
    }
    say(u"done %1 %2"_s.arg(operations).arg(errors));
    return 0;
}

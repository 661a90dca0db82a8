// The learning browser: moves and messages, the right-letter box, editing through the
// boxes, pictures.
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "data/PictureValue.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Fixtures.h"
#include "support/Session.h"
#include "ui/DBEdit.h"
#include "ui/DBImage.h"
#include "ui/DBMemo.h"
#include "ui/ExplanationPanel.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Data rows carry the edition as a word; "ro" gives the Romanian one and any other word the
// English one.
const Edition &editionNamed(const QString &name)
{
    return name == u"ro" ? edition_ro : edition_en;
}

// Gives back a function that writes the bank once it is told the path, as Session takes it. The
// word is captured by value because the function is used after this call has returned. A word
// other than "three" and "empty" writes nothing.
std::function<void(const QString &)> bankOf(const QString &kind)
{
    return [kind](const QString &path) {
        if (kind == u"three")
            fixtures::writeNumberedBank(path, 1, 3);
        else if (kind == u"empty")
            fixtures::writeBank(path, {});
        // "missing": no file, the bank fails to open
    };
}

// Turns a word of a data row into a click. An unknown word leaves the target null, and the check
// then returns before the click with that word as its message. The return leaves only this helper,
// so the calling test runs on, though it is already marked as failed.
void press(TfrmInv_Colreg *b, const QString &button)
{
    QPushButton *target = button == u"next"    ? b->BitbtnInainte
                          : button == u"prior" ? b->BitBtnInapoi
                          : button == u"first" ? b->BitBtnPrimaFis
                          : button == u"last"  ? b->BitBtnUltimaFis
                          : button == u"verify" ? b->bitbtnVerific
                                               : nullptr;
    QVERIFY2(target, qPrintable(button));
    target->click();
}

// Three questions: the first and third explained, the second not.
void writeExplainedBank(const QString &path)
{
    // The empty braces stand for no picture in all three questions and, in the second, for no
    // explanation. Question 2 is thus the case where the panel has a rule to show but no
    // explanation under it.
    fixtures::writeBank(path, {{1, u"Question 1"_s, u"A"_s, {}, u"Because one."_s},
                               {2, u"Question 2"_s, u"B"_s, {}, {}},
                               {3, u"Question 3"_s, u"C"_s, {}, u"Because three."_s}});
}

// Takes the user's way, the main screen's OK and then the menu item, so that whatever the program
// does on entering the browser happens here too. The item is looked up by its object name, which
// must stay "Invatare1".
void openBrowser(Session &s)
{
    s.trainer->frmMain->bitbtnOK->click();
    s.trainer->frmAlege->findChild<QAction *>(u"Invatare1"_s)->trigger();
}

// Asks the bank file by its path and not the browser's boxes, so it tells what has been written,
// not what is merely shown.
QString bankText(const QString &path, int number)
{
    return fixtures::queryValue(path, u"SELECT Intrebare FROM Intrebari WHERE Nr_Intreb = %1"_s.arg(number))
        .toString();
}

} // namespace

// Drives the learning browser through its own buttons and boxes, on a small bank written anew for
// each case. A test makes a Session from an edition and a bank writer, opens the browser, clicks
// or types, then compares three things: what the boxes show, what the recorder caught of the
// messages, and what the bank file holds. Typed changes reach the file with a move, so the tests
// that look at the file first press an arrow or start a draw.
class TestLearning : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void typedTextIsWrittenByTheNextMoveOnly_data();
    void typedTextIsWrittenByTheNextMoveOnly();
    void editIsPostedToTheShownQuestionBeforeTheDraw();
    void pastedPictureIsStoredAsBitmap();
    void headerAndBarePicturesShowAlike();
    void pictureThatIsNotABitmapIsReportedEachTime();
    void letterBoxVisibilityAcrossVisits_data();
    void letterBoxVisibilityAcrossVisits();
    void oddRightLetterIsStoredAsTyped();
    void bankThatFailedToOpenReportsEveryArrow();
    void tabOrder();
    void explanation_data();
    void explanation();
    void explanationCoversNoControl_data();
    void explanationCoversNoControl();
};

// Each row gives a bank, the buttons to press in order, and the question, letter box and messages
// expected after the last press. The whole set is run for both editions, which must behave alike
// here.
void TestLearning::moves_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("letterVisible");
    QTest::addColumn<QStringList>("messages");

    // The recorder's form for a line is kind, caption and text with bars between; both editions
    // are expected to use the same Romanian words.
    const QString start = u"captioned|Conducere și manevră|Ești la începutul fișierului!"_s;
    const QString end = u"captioned|Conducere și manevră|Ești la sfârșitul fișierului!"_s;
    for (const QString e : {u"ro"_s, u"en"_s}) {
        // Starts a row named for example "ro: next" with the edition already filled in, so each
        // use goes on from the bank. The return type is written out as a reference because the
        // values must be added to the row that QTest keeps, not to a copy.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(e), name) << e;
        };
        row("next") << u"three"_s << u"next"_s << u"Question 2"_s << false << QStringList();
        // On three questions the first two presses reach question 3 and the other two stay there
        // without a word.
        row("next at the end stays, no message")
            << u"three"_s << u"next next next next"_s << u"Question 3"_s << false << QStringList();
        row("prior at the start stays") << u"three"_s << u"prior"_s << u"Question 1"_s << false
                                        << QStringList();
        row("last, then first") << u"three"_s << u"last first"_s << u"Question 1"_s << false
                                << QStringList{end, start};
        // The message belongs to the press and not to a change of row: two presses on question 1
        // give two messages.
        row("first on the first still tells") << u"three"_s << u"first first"_s << u"Question 1"_s
                                              << false << QStringList{start, start};
        row("verify shows the letter") << u"three"_s << u"next verify"_s << u"Question 2"_s
                                       << true << QStringList();
        row("an arrow hides it again") << u"three"_s << u"verify last"_s << u"Question 3"_s
                                       << false << QStringList{end};
        // Four presses but two messages: next and prior are silent on an empty bank, while last
        // and first still tell, in the order pressed.
        row("empty bank: arrows still tell") << u"empty"_s << u"next prior last first"_s << u""_s
                                             << false << QStringList{end, start};
    }
}

void TestLearning::moves()
{
    QFETCH(QString, edition);
    QFETCH(QString, bank);
    QFETCH(QString, buttons);
    QFETCH(QString, shown);
    QFETCH(bool, letterVisible);
    QFETCH(QStringList, messages);
    Session session(editionNamed(edition), bankOf(bank));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    // The words are pressed from left to right: "last first" goes to question 3 and then back to
    // question 1.
    for (const QString &button : buttons.split(u' '))
        press(browser, button);
    QCOMPARE(browser->DBMemo1->toPlainText(), shown);
    // isVisible is true only if the window is shown as well, so this check needs the browser
    // really opened.
    QCOMPARE(browser->DBEdit1->isVisible(), letterVisible);
    QCOMPARE(session.recorder.lines(), messages);
    // The messages must belong to the browser and not to another screen.
    for (const auto &m : session.recorder.messages)
        QCOMPARE(m.owner.data(), browser);
}

void TestLearning::typedTextIsWrittenByTheNextMoveOnly_data()
{
    QTest::addColumn<bool>("moveAfterTyping");
    QTest::newRow("right arrow writes it") << true;
    QTest::newRow("program end discards it") << false;
}

// Looks at the file at three moments: after typing, when nothing may be written yet; after the
// optional move; and after the program has ended. Ending is no move, so text still waiting in the
// box is lost without a message.
void TestLearning::typedTextIsWrittenByTheNextMoveOnly()
{
    QFETCH(bool, moveAfterTyping);
    Session session(edition_ro, bankOf(u"three"_s));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    // Puts the typed signs behind "Question 1"; the expected "Question 1?!" depends on it.
    browser->DBMemo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(browser->DBMemo1, u"?!"_s);
    QCOMPARE(bankText(session.bankPath(), 1), u"Question 1"_s);
    if (moveAfterTyping)
        browser->BitbtnInainte->click();
    // Only the trainer is destroyed; the session lives on, and with it the path of the bank that
    // is read next.
    session.trainer.reset(); // the program ends
    QCOMPARE(bankText(session.bankPath(), 1), moveAfterTyping ? u"Question 1?!"_s : u"Question 1"_s);
    // The question moved to must not receive the text typed for the one before it.
    QCOMPARE(bankText(session.bankPath(), 2), u"Question 2"_s);
    QVERIFY(session.recorder.messages.isEmpty());
}

// The browser and the draw share one table, so a draw started with an edit pending moves the row
// from under the box. The edit must be written to the question it was typed for before the first
// of those moves.
void TestLearning::editIsPostedToTheShownQuestionBeforeTheDraw()
{
    // The numbers run from 0 to 200, so the browser opens on question 0 and one step forward shows
    // question 1.
    Session session(edition_ro, fullBank(201));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    browser->BitbtnInainte->click(); // question 1 shown
    browser->DBMemo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(browser->DBMemo1, u" (edited)"_s);
    session.trainer->frmColreg_Proc->btnStartClick(); // the draw moves the same table
    // The count shows that the edit landed in exactly one question, the check after it that this
    // was question 1.
    QCOMPARE(fixtures::queryValue(session.bankPath(),
                                  u"SELECT count(*) FROM Intrebari WHERE Intrebare LIKE '%edited%'"_s)
                 .toInt(),
             1);
    QCOMPARE(bankText(session.bankPath(), 1), u"Question 1 (edited)"_s);
    // The browser now shows the question the draw located last.
    const int last = session.trainer->frmColreg_Proc->state.numere[30];
    // The drawn numbers are kept from index 1, so index 30 holds the last of the 30; the shared
    // table is left standing on that question.
    QCOMPARE(browser->DBMemo1->toPlainText(), bankText(session.bankPath(), last));
}

// Follows a picture from the clipboard into the box, by a move into the bank, and back out to the
// clipboard, after which the bank must hold no value.
void TestLearning::pastedPictureIsStoredAsBitmap()
{
    Session session(edition_ro, bankOf(u"three"_s));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    // The sides differ and the yellow pixel lies off the middle, so a turned or mirrored picture
    // would not pass: mirrored left to right the pixel would move from (2, 3) to (4, 3), upside
    // down to (2, 1).
    QImage pasted(7, 5, QImage::Format_RGB32);
    pasted.fill(Qt::darkCyan);
    pasted.setPixelColor(2, 3, Qt::yellow);
    QGuiApplication::clipboard()->setImage(pasted);
    QTest::keyClick(browser->DBImage1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(browser->DBImage1->image().size(), QSize(7, 5));
    browser->BitbtnInainte->click();
    const QByteArray stored =
        fixtures::queryValue(session.bankPath(), u"SELECT Poza FROM Intrebari WHERE Nr_Intreb = 1"_s)
            .toByteArray();
    // "BM" opens a Windows bitmap file, so the value is stored bare, without a header in front.
    QVERIFY(stored.startsWith("BM"));
    // Images of different formats compare as unequal even when they look the same, so both are
    // brought to one format first.
    QCOMPARE(picture_value::decode(stored).convertToFormat(QImage::Format_RGB32),
             pasted.convertToFormat(QImage::Format_RGB32));

    // Shift+Delete gives the picture up to the clipboard and empties the value.
    browser->BitBtnInapoi->click();
    // Without this the picture pasted earlier would still be on the clipboard, and the check of
    // the size below would pass even if the cut had put nothing there.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(browser->DBImage1, Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(browser->DBImage1->image().isNull());
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(7, 5));
    browser->BitbtnInainte->click();
    // An emptied picture must be NULL in the bank, not a value of no bytes.
    QVERIFY(fixtures::queryValue(session.bankPath(), u"SELECT Poza FROM Intrebari WHERE Nr_Intreb = 1"_s)
                .isNull());
}

// One bitmap is stored twice, once bare and once behind a header, and both rows must show the same
// image.
void TestLearning::headerAndBarePicturesShowAlike()
{
    const QByteArray bmp = fixtures::bmp(Qt::magenta, 10, 8);
    Session session(edition_ro, [&](const QString &path) {
        fixtures::writeBank(path, {{1, u"bare"_s, u"A"_s, bmp},
                                   {2, u"behind a header"_s, u"B"_s, picture_value::withHeader(bmp)}});
    });
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    const QImage bare = browser->DBImage1->image();
    browser->BitbtnInainte->click();
    QCOMPARE(browser->DBImage1->image(), bare);
    // Two empty images would also be equal; a magenta pixel inside the 10 by 8 picture shows that
    // something was really decoded.
    QCOMPARE(bare.pixelColor(5, 4), QColor(Qt::magenta));
    QVERIFY(session.recorder.messages.isEmpty());
}

// The path is 1, 2, 3, 2: the bad picture is met twice and reported twice, while questions 1 and 3
// have no picture and report nothing. The error does not stop the move.
void TestLearning::pictureThatIsNotABitmapIsReportedEachTime()
{
    Session session(edition_ro, [](const QString &path) {
        fixtures::writeBank(path, {{1, u"one"_s},
                                   {2, u"png"_s, u"B"_s, fixtures::png(Qt::red)},
                                   {3, u"three"_s}});
    });
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    browser->BitbtnInainte->click();
    browser->BitbtnInainte->click();
    browser->BitBtnInapoi->click();
    QCOMPARE(browser->DBMemo1->toPlainText(), u"png"_s); // the move itself has happened
    QVERIFY(browser->DBImage1->image().isNull());
    const QString error = u"error|%1|Bitmap image is not valid"_s.arg(messages::programTitle());
    QCOMPARE(session.recorder.lines(), QStringList({error, error}));
}

// The editions differ only on the first visit: the English one opens with the letter box shown,
// the Romanian one with it hidden.
void TestLearning::letterBoxVisibilityAcrossVisits_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("visibleOnFirstShow");
    QTest::newRow("ro") << u"ro"_s << false;
    QTest::newRow("en") << u"en"_s << true;
}

void TestLearning::letterBoxVisibilityAcrossVisits()
{
    QFETCH(QString, edition);
    QFETCH(bool, visibleOnFirstShow);
    Session session(editionNamed(edition), bankOf(u"three"_s));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    QCOMPARE(browser->DBEdit1->isVisible(), visibleOnFirstShow);
    // The box holds the letter of the current question even while it is hidden.
    QCOMPARE(browser->DBEdit1->text(), u"B"_s);
    browser->BitbtnInainte->click();
    QVERIFY(!browser->DBEdit1->isVisible());
    // Verificare shows the box just before the browser is left, and entering again does not hide
    // it: on this second visit it is visible in both editions.
    browser->bitbtnVerific->click();
    browser->Inapoi->click();
    session.trainer->frmAlege->findChild<QAction *>(u"Invatare1"_s)->trigger();
    QVERIFY(browser->DBEdit1->isVisible());
}

// A small letter with a space behind it must come back from the bank exactly so, neither trimmed
// nor turned into a capital.
void TestLearning::oddRightLetterIsStoredAsTyped()
{
    Session session(edition_ro, fullBank(201));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    // The Romanian edition opens with the letter box hidden, so it is shown first; selecting all
    // then makes the typed text replace the old letter.
    browser->bitbtnVerific->click();
    browser->DBEdit1->selectAll();
    QTest::keyClicks(browser->DBEdit1, u"b "_s);
    browser->BitbtnInainte->click();
    QCOMPARE(fixtures::queryValue(session.bankPath(), u"SELECT Rb FROM Intrebari WHERE Nr_Intreb = 0"_s)
                 .toString(),
             u"b "_s);
}

// With no bank file each of the four arrows must give one error that names the table, and the
// screen must stay usable. The English edition is used because its letter box starts out visible,
// so the first arrow can be seen to hide it.
void TestLearning::bankThatFailedToOpenReportsEveryArrow()
{
    Session session(edition_en, bankOf(u"missing"_s));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    session.recorder.clear(); // the start-up error
    for (const QString &button : {u"next"_s, u"prior"_s, u"first"_s, u"last"_s}) {
        // Only before "next", the first press, must the box be visible; for the other three the
        // second half is true and nothing is asked.
        QVERIFY(browser->DBEdit1->isVisible() || button != u"next");
        press(browser, button);
        QVERIFY(!browser->DBEdit1->isVisible());
    }
    QCOMPARE(session.recorder.messages.size(), 4);
    for (const auto &m : session.recorder.messages) {
        QCOMPARE(m.kind, messages::Kind::Error);
        QVERIFY2(m.text.contains(u"Intrebari"_s), qPrintable(m.text));
    }
    QVERIFY(browser->DBMemo1->toPlainText().isEmpty());
    QVERIFY(browser->DBMemo1->isReadOnly());
}

// Follows Qt's focus chain from Inapoi and notes the expected controls in the order met. The chain
// also runs through widgets that are not in the list, and these are passed over. It is a ring, so
// the walk ends on coming back to Inapoi or when all 13 names are found.
void TestLearning::tabOrder()
{
    for (const Edition *edition : {&edition_ro, &edition_en}) {
        Session session(*edition, bankOf(u"three"_s));
        TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
        const QStringList expected = {u"Inapoi"_s,        u"Terminat"_s,      u"DBMemo3"_s,
                                      u"DBMemo2"_s,       u"BitBtnPrimaFis"_s, u"BitbtnInainte"_s,
                                      u"BitBtnInapoi"_s,  u"BitBtnUltimaFis"_s, u"DBImage1"_s,
                                      u"DBMemo4"_s,       u"DBMemo1"_s,       u"bitbtnVerific"_s,
                                      u"DBEdit1"_s};
        QStringList chain;
        QWidget *w = browser->Inapoi;
        do {
            if (expected.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != browser->Inapoi && chain.size() < expected.size());
        QCOMPARE(chain, expected);
    }
}

// The steps use the words of press and three more: "back", "close" and "learn". An empty rule line
// stands for a hidden panel, and the spoken name is then the bare title without a letter.
void TestLearning::explanation_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("ruleLine"); // empty: the panel is hidden
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("spoken");

    for (const QString e : {u"ro"_s, u"en"_s}) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(e), name) << e;
        };
        row("hidden before Verificare") << u""_s << u""_s << u""_s << u"Explicație"_s;
        row("Verificare shows rule, topic and explanation")
            << u"verify"_s << u"Rule 1 · topic"_s << u"Because one."_s
            << u"Explicație: răspunsul corect A"_s;
        row("a move hides and empties it") << u"verify next"_s << u""_s << u""_s << u"Explicație"_s;
        // Question 2 has no explanation, but the panel still opens for its rule and topic.
        row("no explanation: the rule alone") << u"next verify"_s << u"Rule 2 · topic"_s << u""_s
                                              << u"Explicație: răspunsul corect B"_s;
        // The right arrow on question 3 moves nowhere, yet it must hide the panel as a real move
        // does.
        row("the last question's, then the right arrow that cannot move")
            << u"last verify next"_s << u""_s << u""_s << u"Explicație"_s;
        row("coming back to the screen hides it")
            << u"verify back learn"_s << u""_s << u""_s << u"Explicație"_s;
        row("shown again after its window was closed")
            << u"verify close learn"_s << u""_s << u""_s << u"Explicație"_s;
        row("the first arrow hides it before its message")
            << u"next verify first"_s << u""_s << u""_s << u"Explicație"_s;
    }
}

// After Verificare the rule (R1), topic (R2) and explanation (R3) of the question; hidden
// and empty before, and again after any move or a new visit.
void TestLearning::explanation()
{
    QFETCH(QString, edition);
    QFETCH(QString, steps);
    QFETCH(QString, ruleLine);
    QFETCH(QString, explanation);
    QFETCH(QString, spoken);
    Session session(editionNamed(edition), writeExplainedBank);
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    // Empty parts are skipped so that a row without steps presses nothing; otherwise its one empty
    // word would reach press and fail there.
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"back")
            browser->Inapoi->click();
        else if (step == u"close")
            browser->close();
        else if (step == u"learn")
            session.trainer->frmAlege->findChild<QAction *>(u"Invatare1"_s)->trigger();
        else
            press(browser, step);
    }
    ExplanationPanel *panel = browser->pnlExplicatie;
    QCOMPARE(panel->isVisible(), !ruleLine.isEmpty());
    QCOMPARE(panel->ruleLine(), ruleLine);
    QCOMPARE(panel->explanation(), explanation);
    // Asks what a screen reader would be told: the panel counts as a notification, and its name
    // carries the right letter while it is shown.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), spoken);
    // The panel must not take the focus, which would put it among the controls reached by Tab.
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
}

void TestLearning::explanationCoversNoControl_data()
{
    QTest::addColumn<QString>("edition");
    QTest::newRow("ro") << u"ro"_s;
    QTest::newRow("en") << u"en"_s;
}

// Below the arrows, across the question and variant boxes, on a screen of 1280 x 1024.
void TestLearning::explanationCoversNoControl()
{
    QFETCH(QString, edition);
    Session session(editionNamed(edition), writeExplainedBank);
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    // A maximized or full-screen window would not keep the size set next, so that state is dropped
    // first.
    browser->setWindowState(Qt::WindowNoState);
    browser->resize(1280, 960);
    browser->bitbtnVerific->click();
    const QRect panel = browser->pnlExplicatie->geometry();
    QVERIFY2(panel.height() >= 200, qPrintable(QString::number(panel.height())));
    QCOMPARE(panel.left(), browser->DBMemo1->geometry().left());
    QCOMPARE(panel.right(), browser->DBMemo2->geometry().right());
    QVERIFY(browser->rect().contains(panel));
    // Direct children only: their geometry is measured in the browser's own coordinates, like the
    // panel's, so the rectangles can be compared. Hidden controls may lie under the panel.
    // Verificare has been pressed, so the letter box is among those checked.
    for (QWidget *control : browser->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control != browser->pnlExplicatie && control->isVisible())
            QVERIFY2(!control->geometry().intersects(panel), qPrintable(control->objectName()));
    }
}

QTEST_MAIN(TestLearning)
#include "tst_learning.moc"

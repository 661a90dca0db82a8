// The learning browser: moves and messages, the right-letter box, editing through the
// boxes, pictures.
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "data/PictureValue.h"
#include "data/Table.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Fixtures.h"
#include "support/Session.h"
#include "ui/DBEdit.h"
#include "ui/DBImage.h"
#include "ui/DBMemo.h"
#include "ui/ExplanationLayout.h"
#include "ui/ExplanationPanel.h"
#include "ui/RuleTextView.h"
#include "ui/Screens.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Any name but "ro" gives the English edition, so a misspelt row would run as English. The
// reference is to the edition object itself; nothing is copied.
const Edition &editionNamed(const QString &name)
{
    return name == u"ro" ? edition_ro : edition_en;
}

// Returns the function that a Session is given to write its question bank. "three" makes questions
// 1 to 3, with the texts "Question 1" to "Question 3"; "empty" makes a bank without questions. Any
// other word writes nothing at all, as "missing" does.
std::function<void(const QString &)> bankOf(const QString &kind)
{
    // The kind is captured by value: the returned function outlives this call, and a captured
    // reference would dangle by the time the bank is written.
    return [kind](const QString &path) {
        if (kind == u"three")
            fixtures::writeNumberedBank(path, 1, 3);
        else if (kind == u"empty")
            fixtures::writeBank(path, {});
        // "missing": no file, the bank fails to open
    };
}

// Turns a word of a test row into a click on the matching button, so the rows can spell out a
// user's steps as plain text. Words are separated by the callers; this takes one at a time.
void press(TfrmInv_Colreg *b, const QString &button)
{
    QPushButton *target = button == u"next"     ? b->BitbtnInainte
                          : button == u"prior"  ? b->BitBtnInapoi
                          : button == u"first"  ? b->BitBtnPrimaFis
                          : button == u"last"   ? b->BitBtnUltimaFis
                          : button == u"verify" ? b->bitbtnVerific
                                                : nullptr;
    // An unknown word leaves the pointer null. The check then records the failure and returns
    // before the click, but it leaves only this helper: the calling test goes on with its next
    // step.
    QVERIFY2(target, qPrintable(button));
    target->click();
}

// Three questions: the first and third explained, the second not.
void writeExplainedBank(const QString &path)
{
    // The fields are number, text, right letter, picture and explanation. The rule and topic are
    // not given here; the tests expect "Rule 1 · topic" for question 1 and "Rule 2 · topic" for
    // question 2.
    fixtures::writeBank(path, {{1, u"Question 1"_s, u"A"_s, {}, u"Because one."_s},
                               {2, u"Question 2"_s, u"B"_s, {}, {}},
                               {3, u"Question 3"_s, u"C"_s, {}, u"Because three."_s}});
}

// Reaches the browser as a user does: OK on the first screen, then the learning entry of the menu,
// found by its object name. The screen's own show handling therefore runs before a test presses
// anything.
void openBrowser(Session &s)
{
    s.trainer->frmMain->bitbtnOK->click();
    s.trainer->frmAlege->findChild<QAction *>(u"Invatare1"_s)->trigger();
}

// Asks the bank file by a query of its own, not through the trainer's table. Text that is typed
// but not yet posted therefore does not appear here, which is what the editing tests rely on.
QString bankText(const QString &path, int number)
{
    return fixtures::queryValue(
               path, u"SELECT Intrebare FROM Intrebari WHERE Nr_Intreb = %1"_s.arg(number))
        .toString();
}

} // namespace

// Drives the learning browser of a whole trainer through its real buttons and key presses, then
// compares three things: what the screen shows, which messages the recorder caught and what the
// bank file holds. Each test that needs a trainer builds its own Session, so edits to a bank do
// not carry over to the next test. A slot ending in _data fills the table for the slot of the same
// name, which Qt Test runs once for each row.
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
    void panelFindsItsRoom_data();
    void panelFindsItsRoom();
    void ruleText_data();
    void ruleText();
    void ruleTextHeadingSaysWhichText();
    void ruleTextScrollsToTheNamedParagraph();
    void ruleTextButtonByKeyboard();
    void historyLine();
};

// Eight cases, each for both editions, so sixteen rows. The expected messages are the same
// Romanian texts in both. Only "first" and "last" produce one; "next" and "prior" stay silent even
// where they cannot move.
void TestLearning::moves_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("letterVisible");
    QTest::addColumn<QStringList>("messages");

    // A recorded line is the message's kind, its title and its text, joined by bars.
    const QString start = u"captioned|Conducere și manevră|Ești la începutul fișierului!"_s;
    const QString end = u"captioned|Conducere și manevră|Ești la sfârșitul fișierului!"_s;
    for (const QString e : {u"ro"_s, u"en"_s}) {
        // Starts a row with the edition already in its first column, so each use below supplies
        // the other five, in the order the columns were added.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(e), name) << e;
        };
        row("next") << u"three"_s << u"next"_s << u"Question 2"_s << false << QStringList();
        // From question 1 the first two presses reach question 3; the other two have nowhere to go
        // and leave it shown.
        row("next at the end stays, no message")
            << u"three"_s << u"next next next next"_s << u"Question 3"_s << false << QStringList();
        row("prior at the start stays")
            << u"three"_s << u"prior"_s << u"Question 1"_s << false << QStringList();
        row("last, then first") << u"three"_s << u"last first"_s << u"Question 1"_s << false
                                << QStringList{end, start};
        row("first on the first still tells") << u"three"_s << u"first first"_s << u"Question 1"_s
                                              << false << QStringList{start, start};
        row("verify shows the letter")
            << u"three"_s << u"next verify"_s << u"Question 2"_s << true << QStringList();
        row("an arrow hides it again")
            << u"three"_s << u"verify last"_s << u"Question 3"_s << false << QStringList{end};
        // With no question to move to, "next" and "prior" still say nothing, while "last" and then
        // "first" give their messages in that order.
        row("empty bank: arrows still tell") << u"empty"_s << u"next prior last first"_s << u""_s
                                             << false << QStringList{end, start};
    }
}

// Plays the row's buttons in order, then compares the final state only. The message list is the
// exception: it covers the whole run, so a surplus or misplaced message at any step fails the row.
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
    for (const QString &button : buttons.split(u' '))
        press(browser, button);
    QCOMPARE(browser->DBMemo1->toPlainText(), shown);
    // In the English edition the letter box is visible when the screen first opens. Every row that
    // expects it hidden therefore contains at least one arrow, since it is the arrow that hides
    // it.
    QCOMPARE(browser->DBEdit1->isVisible(), letterVisible);
    QCOMPARE(session.recorder.lines(), messages);
    // Each message must belong to the browser window, not to another screen of the trainer that
    // exists at the same time.
    for (const auto &m : session.recorder.messages)
        QCOMPARE(m.owner.data(), browser);
}

void TestLearning::typedTextIsWrittenByTheNextMoveOnly_data()
{
    QTest::addColumn<bool>("moveAfterTyping");
    QTest::newRow("right arrow writes it") << true;
    QTest::newRow("program end discards it") << false;
}

// Typing changes only the box. The text reaches the bank when the table moves off the question,
// and a program that ends before such a move leaves the bank as it was.
void TestLearning::typedTextIsWrittenByTheNextMoveOnly()
{
    QFETCH(bool, moveAfterTyping);
    Session session(edition_ro, bankOf(u"three"_s));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    browser->DBMemo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(browser->DBMemo1, u"?!"_s);
    // Checked before any move: the key presses alone must not have changed the file.
    QCOMPARE(bankText(session.bankPath(), 1), u"Question 1"_s);
    if (moveAfterTyping)
        browser->BitbtnInainte->click();
    // Destroys the trainer while the Session and its bank file remain, so the query below reads
    // what is left after the program's end.
    session.trainer.reset(); // the program ends
    QCOMPARE(bankText(session.bankPath(), 1),
             moveAfterTyping ? u"Question 1?!"_s : u"Question 1"_s);
    // The text must go to the question being left, not to the one the arrow arrives at.
    QCOMPARE(bankText(session.bankPath(), 2), u"Question 2"_s);
    QVERIFY(session.recorder.messages.isEmpty());
}

// The browser and the test screen work on the same question table. Starting a test while an edit
// is pending moves that table, so the edit has to be posted to the question it was typed for
// before the first draw.
void TestLearning::editIsPostedToTheShownQuestionBeforeTheDraw()
{
    Session session(edition_ro, fullBank(201));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    browser->BitbtnInainte->click(); // question 1 shown
    browser->DBMemo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(browser->DBMemo1, u" (edited)"_s);
    // Called directly, without opening the test screen, so that no other screen change can post
    // the edit first.
    session.trainer->frmColreg_Proc->btnStartClick(); // the draw moves the same table
    // Counts over the whole bank: exactly one question may carry the edit. A late post would put
    // it on a drawn question, and a repeated one on several.
    QCOMPARE(
        fixtures::queryValue(session.bankPath(),
                             u"SELECT count(*) FROM Intrebari WHERE Intrebare LIKE '%edited%'"_s)
            .toInt(),
        1);
    QCOMPARE(bankText(session.bankPath(), 1), u"Question 1 (edited)"_s);
    // The browser now shows the question the draw located last.
    const int last = session.trainer->frmColreg_Proc->state.numere[30];
    // The browser follows the shared table, so after the draw its box must show the text of the
    // question with that number.
    QCOMPARE(browser->DBMemo1->toPlainText(), bankText(session.bankPath(), last));
}

// Follows a picture from the clipboard through the picture box into the bank, and then out again
// by Shift+Delete. Both changes are written by the next move, like typed text.
void TestLearning::pastedPictureIsStoredAsBitmap()
{
    Session session(edition_ro, bankOf(u"three"_s));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    QImage pasted(7, 5, QImage::Format_RGB32);
    pasted.fill(Qt::darkCyan);
    // One pixel off the centre gives the picture a direction. Mirrored it would lie at (4, 3),
    // upside down at (2, 1), and the comparison with the stored picture would fail.
    pasted.setPixelColor(2, 3, Qt::yellow);
    QGuiApplication::clipboard()->setImage(pasted);
    QTest::keyClick(browser->DBImage1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(browser->DBImage1->image().size(), QSize(7, 5));
    browser->BitbtnInainte->click();
    const QByteArray stored =
        fixtures::queryValue(session.bankPath(),
                             u"SELECT Poza FROM Intrebari WHERE Nr_Intreb = 1"_s)
            .toByteArray();
    // "BM" opens every Windows bitmap file, so this also shows that nothing is stored in front of
    // the bitmap.
    QVERIFY(stored.startsWith("BM"));
    // Both sides are brought to one pixel format first, because QImage counts images of different
    // formats as unequal even when they look alike.
    QCOMPARE(picture_value::decode(stored).convertToFormat(QImage::Format_RGB32),
             pasted.convertToFormat(QImage::Format_RGB32));

    // Shift+Delete gives the picture up to the clipboard and empties the value.
    browser->BitBtnInapoi->click();
    // Emptied first, so the 7 x 5 picture found below can only have come from Shift+Delete and not
    // from the paste above.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(browser->DBImage1, Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(browser->DBImage1->image().isNull());
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(7, 5));
    browser->BitbtnInainte->click();
    // The emptied picture must be stored as NULL, not as a value of some length.
    QVERIFY(fixtures::queryValue(session.bankPath(),
                                 u"SELECT Poza FROM Intrebari WHERE Nr_Intreb = 1"_s)
                .isNull());
}

// The same bitmap is stored twice, once as it is and once behind the header that withHeader adds.
// Both must show as the same image, without a message.
void TestLearning::headerAndBarePicturesShowAlike()
{
    const QByteArray bmp = fixtures::bmp(Qt::magenta, 10, 8);
    Session session(edition_ro, [&](const QString &path) {
        fixtures::writeBank(path,
                            {{1, u"bare"_s, u"A"_s, bmp},
                             {2, u"behind a header"_s, u"B"_s, picture_value::withHeader(bmp)}});
    });
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    const QImage bare = browser->DBImage1->image();
    browser->BitbtnInainte->click();
    QCOMPARE(browser->DBImage1->image(), bare);
    // Two pictures that both failed to load would also compare equal, so one pixel's colour shows
    // that something was really decoded.
    QCOMPARE(bare.pixelColor(5, 4), QColor(Qt::magenta));
    QVERIFY(session.recorder.messages.isEmpty());
}

// The second question holds a PNG. The arrows go 1, 2, 3 and back to 2, so it is entered twice,
// and the error must come on each arrival.
void TestLearning::pictureThatIsNotABitmapIsReportedEachTime()
{
    Session session(edition_ro, [](const QString &path) {
        fixtures::writeBank(
            path, {{1, u"one"_s}, {2, u"png"_s, u"B"_s, fixtures::png(Qt::red)}, {3, u"three"_s}});
    });
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    browser->BitbtnInainte->click();
    browser->BitbtnInainte->click();
    browser->BitBtnInapoi->click();
    QCOMPARE(browser->DBMemo1->toPlainText(), u"png"_s); // the move itself has happened
    QVERIFY(browser->DBImage1->image().isNull());
    const QString error = u"error|%1|Bitmap image is not valid"_s.arg(messages::programTitle());
    // The list is compared whole: two errors, and nothing from questions 1 and 3, which have no
    // picture.
    QCOMPARE(session.recorder.lines(), QStringList({error, error}));
}

// The editions differ only in how the letter box starts out: hidden in the Romanian one, visible
// in the English one.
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
    // The box holds the right letter whether or not it is visible; hiding it does not empty it.
    QCOMPARE(browser->DBEdit1->text(), u"B"_s);
    browser->BitbtnInainte->click();
    QVERIFY(!browser->DBEdit1->isVisible());
    browser->bitbtnVerific->click();
    browser->Inapoi->click();
    session.trainer->frmAlege->findChild<QAction *>(u"Invatare1"_s)->trigger();
    // A letter shown by Verificare stays visible when the user leaves for the menu and comes back.
    // The explanation panel behaves otherwise: a new visit hides it.
    QVERIFY(browser->DBEdit1->isVisible());
}

// The box stores what was typed, character for character: neither the small letter nor the
// trailing blank is changed on the way to the bank.
void TestLearning::oddRightLetterIsStoredAsTyped()
{
    Session session(edition_ro, fullBank(201));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    // In the Romanian edition the box starts hidden, so it has to be shown before anything can be
    // typed into it.
    browser->bitbtnVerific->click();
    browser->DBEdit1->selectAll();
    QTest::keyClicks(browser->DBEdit1, u"b "_s);
    browser->BitbtnInainte->click();
    QCOMPARE(
        fixtures::queryValue(session.bankPath(), u"SELECT Rb FROM Intrebari WHERE Nr_Intreb = 0"_s)
            .toString(),
        u"b "_s);
}

// Without a bank each arrow reports an error and does nothing else. The English edition is used
// because its letter box starts visible, which lets the test see the first arrow hide it.
void TestLearning::bankThatFailedToOpenReportsEveryArrow()
{
    Session session(edition_en, bankOf(u"missing"_s));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    session.recorder.clear(); // the start-up error
    for (const QString &button : {u"next"_s, u"prior"_s, u"first"_s, u"last"_s}) {
        // The box must be visible only before the first arrow, "next". The later ones find it
        // already hidden, so the check lets them pass.
        QVERIFY(browser->DBEdit1->isVisible() || button != u"next");
        press(browser, button);
        QVERIFY(!browser->DBEdit1->isVisible());
    }
    // Four arrows, four messages, all of them errors: "first" and "last" do not add their usual
    // words about the start and end of the file.
    QCOMPARE(session.recorder.messages.size(), 4);
    for (const auto &m : session.recorder.messages) {
        QCOMPARE(m.kind, messages::Kind::Error);
        QVERIFY2(m.text.contains(u"Intrebari"_s), qPrintable(m.text));
    }
    QVERIFY(browser->DBMemo1->toPlainText().isEmpty());
    // With no question open there is nowhere to put typed text, so the box must refuse it.
    QVERIFY(browser->DBMemo1->isReadOnly());
}

// Compares the order in which Tab visits the thirteen controls, in both editions. The screen need
// not be opened, as the focus chain exists once the screen is made.
void TestLearning::tabOrder()
{
    for (const Edition *edition : {&edition_ro, &edition_en}) {
        Session session(*edition, bankOf(u"three"_s));
        TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
        const QStringList expected = {u"Inapoi"_s,       u"Terminat"_s,        u"DBMemo3"_s,
                                      u"DBMemo2"_s,      u"BitBtnPrimaFis"_s,  u"BitbtnInainte"_s,
                                      u"BitBtnInapoi"_s, u"BitBtnUltimaFis"_s, u"DBImage1"_s,
                                      u"DBMemo4"_s,      u"DBMemo1"_s,         u"bitbtnVerific"_s,
                                      u"DBEdit1"_s};
        QStringList chain;
        QWidget *w = browser->Inapoi;
        // The chain is a ring that also holds widgets not listed here, which are skipped. The loop
        // ends when it is back at the start or has found as many names as expected, so a missing
        // control gives a shorter list, not an endless walk.
        do {
            if (expected.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != browser->Inapoi && chain.size() < expected.size());
        QCOMPARE(chain, expected);
    }
}

// An empty rule line stands for a hidden panel. The spoken name must then shrink to its base word,
// so a screen reader cannot give away the answer before Verificare.
void TestLearning::explanation_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("ruleLine"); // empty: the panel is hidden
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("spoken"); // the notification's name

    for (const QString e : {u"ro"_s, u"en"_s}) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(e), name) << e;
        };
        row("hidden before Verificare") << u""_s << u""_s << u""_s << u"Explicație"_s;
        row("Verificare shows rule, topic and explanation")
            << u"verify"_s << u"Rule 1 · topic"_s << u"Because one."_s
            << u"Explicație: răspunsul corect A. Rule 1 · topic. Because one."_s;
        row("a move hides and empties it") << u"verify next"_s << u""_s << u""_s << u"Explicație"_s;
        row("no explanation: the rule alone")
            << u"next verify"_s << u"Rule 2 · topic"_s << u""_s
            << u"Explicație: răspunsul corect B. Rule 2 · topic"_s;
        // The right arrow leaves question 3 where it is. A panel that closed only when the
        // question changed would stay open here.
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
// and empty before, and again after any move or a new visit. A screen reader says all of it
// by the notification's name, and by its description how to open the rule's text.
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
    // Skipping empty parts matters for the row without steps: splitting an empty text would
    // otherwise give one empty step, which press() rejects as unknown.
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
    // Qt keeps and owns this interface, so the test must not delete it.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), spoken);
    QCOMPARE(face->text(QAccessible::Description),
             ruleLine.isEmpty() ? QString() : u"Textul regulii: Ctrl+R"_s);
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
}

namespace {

// A copy of the bank the build ships for an edition.
std::function<void(const QString &)> shippedBank(const QString &edition)
{
    // Gives each Session its own copy, so the tests never write to the bank that was built.
    return [edition](const QString &path) {
        const QString shipped =
            QStringLiteral(COLREG_BIN) + (edition == u"ro" ? u"/Tarvela.mdb"_s : u"/Ondrisk.mdb"_s);
        QVERIFY2(QFile::copy(shipped, path), qPrintable(shipped));
        // QFile::copy takes over the source's permissions. If the built bank is read-only, its
        // copy would be too, and the trainer could not write to it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    };
}

// A history line as long as one the learner's record gives.
const QString sampleHistory =
    u"Până acum: 3 răspunsuri corecte din 5; ultimul, corect, acum două zile."_s;

} // namespace

void TestLearning::panelFindsItsRoom_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QSize>("window"); // inside its frame
    QTest::addColumn<bool>("whole");   // else at least six lines show, the rest scrolls

    // Holds the size of the screen room in device pixels, its scale and whether everything must
    // show. At scale 2, 2560 x 1400 comes to 1280 x 700 logical pixels, below the 1366 x 728 from
    // which the whole explanation is expected.
    struct Room
    {
        const char *name;
        QSize size;
        int scale;
        bool whole;
    };
    const Room rooms[] = {{"1280 x 680", {1280, 680}, 1, false},
                          {"1366 x 728", {1366, 728}, 1, true},
                          {"1440 x 860", {1440, 860}, 1, true},
                          {"1920 x 1040", {1920, 1040}, 1, true},
                          {"2x on 2560 x 1400", {2560, 1400}, 2, false}};
    for (const QString e : {u"ro"_s, u"en"_s})
        for (const Room &room : rooms)
            QTest::addRow("%s %s", qPrintable(e), room.name)
                << e << fixtures::insideMaximisedWindow(room.size, room.scale) << room.whole;
}

// After Verificare on every question of the shipped bank, with a history line: the panel
// lies inside the window, apart from every control and label of the screen and from the
// strip below the picture (the sound button's), its parts inside its shape, in letters of at
// least 13 px; where the window's room is at least 1366 x 728 everything shows without a
// scroll bar, below it six lines of the explanation at least.
void TestLearning::panelFindsItsRoom()
{
    QFETCH(QString, edition);
    QFETCH(QSize, window);
    QFETCH(bool, whole);
    Session session(editionNamed(edition), shippedBank(edition));
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    // The window leaves any maximised state first, so that the size set next is the one that
    // holds.
    browser->setWindowState(Qt::WindowNoState);
    browser->resize(window);
    QCoreApplication::processEvents();
    ExplanationPanel *panel = browser->pnlExplicatie;
    const QRect picture = editionNamed(edition).browser.picture;
    // QRect::bottom() is the last row inside the picture, so one more is the first row of the
    // strip. For a picture with top 10 and height 100, bottom() is 109 and the strip covers rows
    // 110 to 135.
    const QRect soundStrip(picture.left(), picture.bottom() + 1, picture.width(), 26);
    Table &bank = session.trainer->frmMain->tblIntrebari;
    int questions = 0;
    // Moves the trainer's own table instead of pressing arrows, which reaches every question and
    // ends at the end of the table without the arrows' messages.
    for (bank.first(); !bank.eof(); bank.next(), ++questions) {
        browser->bitbtnVerific->click();
        // Set after the panel has opened, and followed by the pending events, so that everything
        // measured below already makes room for the extra line.
        panel->setHistory(sampleHistory);
        QCoreApplication::processEvents();
        const QString question =
            u"question %1, %2 px"_s.arg(bank.text(bank.fieldIndex(u"Nr_Intreb"_s)))
                .arg(panel->pixelSize());
        // The region is in the panel's coordinates; moving it by the panel's position makes it
        // comparable with the window's controls. It is the occupied shape that counts, since that
        // need not fill the panel's rectangle.
        const QRegion at = panel->occupied().translated(panel->pos());
        QVERIFY2(QRegion(browser->rect()).contains(at.boundingRect()), qPrintable(question));
        // Direct children have their geometry in the window's coordinates. Child windows are left
        // out because theirs is relative to the screen. Hidden controls are checked too, since
        // they may appear later while the panel is open.
        for (QWidget *control : browser->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control != panel && !control->isWindow())
                QVERIFY2(!at.intersects(control->geometry()),
                         qPrintable(question + u": "_s + control->objectName()));
        QVERIFY(!at.intersects(soundStrip));
        QVERIFY(panel->pixelSize() >= ExplanationPanel::smallestPixelSize);
        for (QWidget *part : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (part->isVisible())
                QVERIFY2(panel->occupied().contains(part->geometry()),
                         qPrintable(question + u": "_s + part->metaObject()->className()));
        QVERIFY(panel->ruleTextButton()->isVisible());

        QScrollArea *view = panel->explanationView();
        const bool scrolls = view->verticalScrollBar()->isVisible();
        const double line =
            QFontMetricsF(explanation_layout::bodyFont(panel->pixelSize())).lineSpacing();
        // Cut down to whole lines: at a spacing of 16.5, a view 100 high counts as 6 lines and one
        // 98 high as 5, which would fail where the text scrolls.
        const int linesInView = int(view->viewport()->height() / line);
        if (whole)
            QVERIFY2(!scrolls, qPrintable(question));
        else
            QVERIFY2(!scrolls || linesInView >= 6,
                     qPrintable(question + u": %1 lines"_s.arg(linesInView)));
    }
    // Without this, a bank that opened empty would skip the loop and pass unchecked.
    QVERIFY(questions > 200);
}

// The two flags are separate because the button belongs to the open panel: it is on screen with
// the explanation as well as with the rule's text, and disappears only when the panel does.
void TestLearning::ruleText_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("shown");  // the rule's text in the panel's place
    QTest::addColumn<bool>("button"); // "Textul regulii" on screen

    for (const QString e : {u"ro"_s, u"en"_s}) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(e), name) << e;
        };
        row("absent before Verificare") << u""_s << false << false;
        row("there after Verificare, closed") << u"verify"_s << false << true;
        row("pressed: the rule's text") << u"verify rule"_s << true << true;
        row("pressed again: the explanation") << u"verify rule rule"_s << false << true;
        row("Escape: the explanation") << u"verify rule escape"_s << false << true;
        row("an arrow closes it with the explanation") << u"verify rule next"_s << false << false;
        row("Verificare on the next question: the explanation")
            << u"verify rule next verify"_s << false << true;
        // The second Verificare ends with the explanation in the panel, so the rule's text is
        // expected closed while the button stays.
        row("Verificare again keeps it open") << u"verify rule verify"_s << false << true;
    }
}

// "Textul regulii" shows the text of the question's rule in the panel's place, under the
// edition's heading; the button again or Escape goes back, a move closes it.
void TestLearning::ruleText()
{
    QFETCH(QString, edition);
    QFETCH(QString, steps);
    QFETCH(bool, shown);
    QFETCH(bool, button);
    Session session(editionNamed(edition), writeExplainedBank);
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    browser->activateWindow(); // Escape is a shortcut of the window
    QVERIFY(QTest::qWaitForWindowActive(browser));
    ExplanationPanel *panel = browser->pnlExplicatie;
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"rule")
            panel->ruleTextButton()->click();
        else if (step == u"escape")
            QTest::keyClick(panel->ruleTextButton(), Qt::Key_Escape);
        else
            press(browser, step);
    }
    QCOMPARE(panel->ruleTextShown(), shown);
    QCOMPARE(panel->ruleTextButton()->isVisible(), button);
    // The button is a toggle, and its checked state must follow the text even when Escape or an
    // arrow closed it, or the next press would go the wrong way.
    QCOMPARE(panel->ruleTextButton()->isChecked(), shown);
    const QString spoken = QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name);
    // With the text closed, only the spoken name is left to check: it must be back to the
    // explanation's. The checks further down need a row that ends with the text open.
    if (!shown) {
        QVERIFY(spoken.startsWith(ExplanationPanel::accessibleBaseName));
        return;
    }
    const QString text = panel->ruleTextView()->text();
    QVERIFY2(text.startsWith(editionNamed(edition).ruleTextHeading), qPrintable(text));
    QVERIFY(text.contains(u"Rule 1 — Application\n(a) These Rules shall apply to all vessels upon "
                          u"the high seas"_s));
    // The name first gives the lines the question refers to and then the whole text from its
    // heading on, so the listener hears the relevant part before the rest.
    QVERIFY(spoken.startsWith(u"Textul regulii: Rule 1 — Application\n(a) These Rules"_s));
    QVERIFY(spoken.endsWith(text)); // every line, in its order, after the named ones
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Description),
             u"Esc: înapoi la explicație"_s);
}

// In Tarvela the rule's text says it is the English original, not a translation.
void TestLearning::ruleTextHeadingSaysWhichText()
{
    // Both headings must say that the text is in English; the sentence that it is not translated
    // is required of the Romanian edition only.
    QVERIFY(edition_ro.ruleTextHeading.contains(u"în limba engleză"_s));
    QVERIFY(edition_ro.ruleTextHeading.contains(u"nu îl traducem"_s));
    QVERIFY(edition_en.ruleTextHeading.contains(u"în limba engleză"_s));
}

// The named paragraph stands at the top of the view, marked; the rest of the rule is there.
void TestLearning::ruleTextScrollsToTheNamedParagraph()
{
    RuleTextView view;
    // Deliberately low, so that the rule cannot fit and the named paragraph is reached only by
    // scrolling.
    view.resize(420, 160);
    // The class has a show() of its own that takes a rule's name and hides the inherited one, so
    // the widget's version has to be called by its full name.
    view.QWidget::show();
    QVERIFY(view.show(u"Regula 35(h)"_s));
    QCoreApplication::processEvents(); // laid out, as when the panel opens it
    view.scrollToMarked();
    QCOMPARE(view.markedLabels().size(), 1);
    QLabel *marked = view.markedLabels().first();
    QVERIFY(marked->text().startsWith(u"(h) A vessel aground shall give the bell signal"_s));
    // If the labels had not been laid out, the position and the limit compared below could both be
    // 0 and agree; this rules that out.
    QVERIFY(view.verticalScrollBar()->value() > 0);
    // A paragraph near the end cannot come right to the top, as the bar stops at its maximum. With
    // the label at 900 and a maximum of 850, the right value is 850.
    QCOMPARE(view.verticalScrollBar()->value(),
             std::min(marked->y(), view.verticalScrollBar()->maximum()));
    QVERIFY(view.text().contains(u"(k) A pilot vessel"_s));
}

// After the screen's own controls, in their order, comes the panel's button; its shortcut
// is in its tooltip, opens the rule's text and closes it again, and leaves the focus where
// it was (a screen reader moving with the focus would say the explanation again).
void TestLearning::ruleTextButtonByKeyboard()
{
    Session session(edition_ro, writeExplainedBank);
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    QPushButton *button = browser->pnlExplicatie->ruleTextButton();
    QWidget *next = browser->DBEdit1->nextInFocusChain();
    // The focus chain also lists widgets that Tab passes over, so the walk goes on to the first
    // one that accepts Tab.
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, button);
    QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
    const QKeySequence key = ExplanationPanel::ruleTextShortcut();
    QCOMPARE(key, QKeySequence(Qt::CTRL | Qt::Key_R));
    QVERIFY(button->toolTip().contains(key.toString(QKeySequence::NativeText)));
    // Qt delivers a window's shortcuts only while that window is active, so the key presses below
    // depend on this wait.
    browser->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(browser));
    QTest::keyClick(browser->bitbtnVerific, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!browser->pnlExplicatie->ruleTextShown()); // no explanation yet, no rule's text
    // A click made from code does not move the focus, so it is set by hand to give the later check
    // a known place to compare with.
    browser->bitbtnVerific->setFocus();
    browser->bitbtnVerific->click();
    QTest::keyClick(browser->bitbtnVerific, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(browser->pnlExplicatie->ruleTextShown());
    QCOMPARE(browser->focusWidget(), browser->bitbtnVerific);
    QTest::keyClick(browser->bitbtnVerific, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!browser->pnlExplicatie->ruleTextShown());
    // The second Ctrl+R closes the rule's text alone; the panel stays open with the explanation.
    QVERIFY(browser->pnlExplicatie->isVisible());
}

// The history line of the learner's record: shown with the explanation, gone when the
// panel is concealed.
void TestLearning::historyLine()
{
    Session session(edition_en, writeExplainedBank);
    openBrowser(session);
    TfrmInv_Colreg *browser = session.trainer->frmInv_Colreg;
    ExplanationPanel *panel = browser->pnlExplicatie;
    browser->bitbtnVerific->click();
    panel->setHistory(sampleHistory);
    QCOMPARE(panel->history(), sampleHistory);
    // An empty line takes the history away while the panel stays open, without a move.
    panel->setHistory({});
    QCOMPARE(panel->history(), QString());
    panel->setHistory(sampleHistory);
    press(browser, u"next"_s);
    QCOMPARE(panel->history(), QString());
    press(browser, u"verify"_s);
    // The move has emptied the line, and Verificare does not bring it back. Whoever opens the
    // panel has to set the history anew for each question.
    QCOMPARE(panel->history(), QString());
}

// The screens are widgets and need a QApplication, which this macro creates; the variant without a
// GUI would not do.
QTEST_MAIN(TestLearning)
#include "tst_learning.moc"

// The button "Ascultă semnalul" in the learning browser and on the test screen: shown for
// a question with a sound and hidden without one; a press plays, a second press or another
// question stops; without a sound device or without the sound module, one message and no
// hang.
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Fixtures.h"
#include "support/Session.h"
#include "tools/sounds/SoundDescription.h"
#include "tools/sounds/SoundSynthesiser.h"
#include "ui/DBEdit.h"
#include "ui/DBImage.h"
#include "ui/SoundButton.h"
#include "ui/SoundOutput.h"
#include "ui/SoundPlayer.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What the screens asked of the sound output, instead of sound.
struct Played
{
    int plays = 0, stops = 0;
    int rate = 0, channels = 0, bits = 0;
    qsizetype bytes = 0;
    std::function<void()> finish; // plays the sound to its end
};

class RecordingOutput : public SoundOutput
{
public:
    explicit RecordingOutput(Played &played) : m_played(played) {}

    Result play(const QByteArray &samples, int rate, int channels, int bits) override
    {
        ++m_played.plays;
        m_played.rate = rate;
        m_played.channels = channels;
        m_played.bits = bits;
        m_played.bytes = samples.size();
        return Result::Playing;
    }
    void stop() override { ++m_played.stops; }
    void setFinished(std::function<void()> finished) override { m_played.finish = finished; }

private:
    Played &m_played;
};

QByteArray soundOf(const char *description)
{
    return sound_synthesiser::wav(SoundDescription::parse(QString::fromLatin1(description)));
}

// Questions 1 to 4: 1 and 3 with a sound, 2 and 4 without.
void writeSoundBank(const QString &path)
{
    fixtures::writeBank(
        path, {{1, u"Question 1"_s, u"A"_s, {}, u"Why 1."_s, soundOf("length=100 short")},
               {2, u"Question 2"_s, u"B"_s, {}, u"Why 2."_s},
               {3, u"Question 3"_s, u"C"_s, {}, u"Why 3."_s, soundOf("length=30 short short")},
               {4, u"Question 4"_s, u"A"_s, {}, u"Why 4."_s}});
}

// Every number of the draw range; those divisible by 3 with a (tiny) sound.
std::function<void(const QString &)> drawBankWithSounds(int questions)
{
    return [questions](const QString &path) {
        const QByteArray sound = soundOf("length=50 blast=0.3");
        QList<fixtures::Question> list;
        for (int n = 0; n < questions; ++n)
            list.append({n,
                         u"Question %1"_s.arg(n),
                         u"A"_s,
                         {},
                         u"Why %1."_s.arg(n),
                         n % 3 == 0 ? sound : QByteArray()});
        fixtures::writeBank(path, list);
    };
}

TfrmInv_Colreg *openBrowser(Session &s)
{
    s.trainer->frmMain->bitbtnOK->click();
    s.trainer->frmAlege->findChild<QAction *>(u"Invatare1"_s)->trigger();
    return s.trainer->frmInv_Colreg;
}

TfrmColreg_Proc *openTest(Session &s)
{
    s.trainer->frmMain->bitbtnOK->click();
    s.trainer->frmAlege->findChild<QAction *>(u"estarecapreciereprocentual1"_s)->trigger();
    return s.trainer->frmColreg_Proc;
}

// The control Tab goes to after `control` (shown or not).
QWidget *nextTabStop(QWidget *control)
{
    QWidget *next = control->nextInFocusChain();
    while (next != control && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

const Edition &editionNamed(const QString &name)
{
    return name == u"ro" ? edition_ro : edition_en;
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SoundPlayer::instance().setModulePath({}); }

    void browserShowsTheButtonForAQuestionWithASound_data();
    void browserShowsTheButtonForAQuestionWithASound();
    void pressPlaysSecondPressOrAnotherQuestionStops();
    void pressWithoutASoundDeviceSaysSoOnce();
    void pressWithoutTheModuleSaysSoOnce();
    void testScreenPlaysTheBankQuestionOfTheRow();
    void bankMadeBeforeSoundsShowsNoButton();
};

void TestSound::browserShowsTheButtonForAQuestionWithASound_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addRow("ro") << u"ro"_s;
    QTest::addRow("en") << u"en"_s;
}

void TestSound::browserShowsTheButtonForAQuestionWithASound()
{
    QFETCH(QString, edition);
    Session session(editionNamed(edition), writeSoundBank);
    TfrmInv_Colreg *browser = openBrowser(session);
    SoundButton *button = browser->btnSemnal;
    QCOMPARE(button->text(), u"Ascultă semnalul"_s);
    QCOMPARE(button->accessibleName(), u"Ascultă semnalul"_s);
    // A screen reader says its caption and that it is a push button (the toolkit's own
    // report of a checkable one is a check box), and whether it is down (playing).
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(face->text(QAccessible::Name), u"Ascultă semnalul"_s);
    QCOMPARE(face->role(), QAccessible::Button);
    QVERIFY(face->state().checkable && !face->state().checked);
    QVERIFY(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Directly below the picture, as wide as it.
    const QRect picture = browser->DBImage1->geometry();
    QCOMPARE(button->x(), picture.x());
    QCOMPARE(button->width(), picture.width());
    QVERIFY(button->y() > picture.bottom() && button->y() < picture.bottom() + 12);
    // After the controls the screen always had, in the Tab order: Tab from the last of them
    // (the right-letter box) reaches the button before it comes back to the first.
    QWidget *stop = nextTabStop(browser->DBEdit1);
    while (stop != button && stop != browser->Inapoi)
        stop = nextTabStop(stop);
    QCOMPARE(stop, button);

    const QList<bool> shown = {true, false, true, false};
    for (int row = 0; row < shown.size(); ++row) {
        QCOMPARE(button->isVisible(), shown[row]);
        QCOMPARE(button->sound().isEmpty(), !shown[row]);
        browser->BitbtnInainte->click();
    }
}

void TestSound::pressPlaysSecondPressOrAnotherQuestionStops()
{
    Played played;
    SoundPlayer::instance().useOutput(std::make_unique<RecordingOutput>(played));
    Session session(edition_ro, writeSoundBank);
    TfrmInv_Colreg *browser = openBrowser(session);
    SoundButton *button = browser->btnSemnal;

    button->click();
    QCOMPARE(played.plays, 1);
    QCOMPARE(played.rate, sound_synthesiser::rate);
    QCOMPARE(played.channels, 1);
    QCOMPARE(played.bits, 16);
    QCOMPARE(played.bytes, button->sound().size() - 44); // the samples, without the header
    QVERIFY(button->isPlaying() && button->isChecked());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
    QVERIFY(face->state().checked);

    // A second press stops it; a screen reader's press is the user's.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(played.stops, 1);
    QVERIFY(!button->isPlaying() && !button->isChecked());
    QVERIFY(!face->state().checked);

    button->click();
    played.finish(); // heard to its end, the button comes up
    QVERIFY(!button->isPlaying() && !button->isChecked());

    button->click();
    QCOMPARE(played.plays, 3);
    browser->BitbtnInainte->click(); // another question stops it
    QVERIFY(played.stops >= 2);
    QVERIFY(!button->isPlaying() && !button->isChecked());
    QVERIFY(button->isHidden());
    QVERIFY(session.recorder.messages.isEmpty());
}

// As in CI: the real module, on a machine with no sound output. Where the machine has one,
// the sound plays instead; either way the press returns at once.
void TestSound::pressWithoutASoundDeviceSaysSoOnce()
{
    SoundPlayer::instance().setModulePath(QStringLiteral(COLREG_SOUND_MODULE));
    Session session(edition_ro, writeSoundBank);
    SoundButton *button = openBrowser(session)->btnSemnal;
    for (int press = 1; press <= 2; ++press) {
        button->click();
        if (button->isPlaying()) {
            button->click();
            QVERIFY(!button->isPlaying());
            QSKIP("this machine has a sound output: the sound played");
        }
        QCOMPARE(session.recorder.messages.size(), press);
        const messages::Message &said = session.recorder.messages.last();
        QCOMPARE(said.kind, messages::Kind::Plain);
        QVERIFY2(said.text.startsWith(u"Semnalul nu poate fi ascultat: "_s) &&
                     said.text.contains(u"dispozitiv audio"_s),
                 qPrintable(said.text));
        QVERIFY(!button->isChecked());
    }
}

// The button is never down while the message says why nothing plays: a screen reader said
// "checked" before the message.
void TestSound::pressWithoutTheModuleSaysSoOnce()
{
    SoundPlayer::instance().setModulePath(u"/nonexistent/colreg-sound.so"_s);
    Session session(edition_en, writeSoundBank);
    SoundButton *button = openBrowser(session)->btnSemnal;
    QList<bool> downDuringMessage;
    session.recorder.onShow = [&](const messages::Message &) {
        downDuringMessage << button->isChecked();
    };
    button->click();
    QCOMPARE(downDuringMessage, QList<bool>{false});
    QCOMPARE(session.recorder.messages.size(), 1);
    QVERIFY2(session.recorder.messages[0].text.contains(u"modulul de sunet"_s),
             qPrintable(session.recorder.messages[0].text));
    QVERIFY(!button->isChecked() && !button->isPlaying());
    button->click();
    QCOMPARE(session.recorder.messages.size(), 2);
}

void TestSound::testScreenPlaysTheBankQuestionOfTheRow()
{
    Played played;
    SoundPlayer::instance().useOutput(std::make_unique<RecordingOutput>(played));
    Session session(edition_ro, drawBankWithSounds(201));
    TfrmColreg_Proc *screen = openTest(session);
    Table &bank = session.trainer->frmMain->tblIntrebari;
    Table &sheet = session.trainer->frmMain->tblTest;
    SoundButton *button = screen->btnSemnal;
    QCOMPARE(button->accessibleName(), u"Ascultă semnalul"_s);
    QCOMPARE(nextTabStop(button), screen->btnStart); // the last control in the Tab order
    QVERIFY(button->isHidden());                     // an empty sheet has no question

    screen->btnStart->click();
    const QString bankRow = bank.text(u"Nr_Intreb"_s);
    sheet.first();
    int withSound = 0;
    for (int row = 0; row < 30; ++row) {
        const bool sound = sheet.value(u"Nr_Intreb"_s).toInt() % 3 == 0;
        withSound += sound;
        QCOMPARE(!button->isHidden(), sound);
        QCOMPARE(button->sound().isEmpty(), !sound);
        sheet.next();
    }
    QVERIFY(withSound > 0 && withSound < 30);
    QCOMPARE(bank.text(u"Nr_Intreb"_s), bankRow); // the bank's shared row never moved

    // Confirming moves to the next row, which stops the sound.
    sheet.first();
    while (button->isHidden())
        sheet.next();
    button->click();
    QVERIFY(button->isPlaying());
    screen->rdbtnA->click();
    screen->bitbtnUrmat->click();
    QVERIFY(!button->isPlaying() && !button->isChecked());
    QCOMPARE(played.plays, 1);
}

// A user's bank copied before the banks had sounds has no Sunet column: no button, no error.
void TestSound::bankMadeBeforeSoundsShowsNoButton()
{
    Session session(edition_ro, [](const QString &path) {
        drawBankWithSounds(201)(path);
        fixtures::exec(path, u"ALTER TABLE Intrebari DROP COLUMN Sunet"_s);
    });
    TfrmInv_Colreg *browser = openBrowser(session);
    for (int row = 0; row < 4; ++row) {
        QVERIFY(browser->btnSemnal->isHidden());
        browser->BitbtnInainte->click();
    }
    browser->Inapoi->click();
    TfrmColreg_Proc *screen = openTest(session);
    screen->btnStart->click();
    Table &sheet = session.trainer->frmMain->tblTest;
    for (int row = 0; row < 30; ++row) {
        QVERIFY(screen->btnSemnal->isHidden());
        sheet.next();
    }
    QCOMPARE(session.recorder.messages.size(), 1); // the greeting of Start, nothing else
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"

// What assistive technology and keyboard users meet on the four screens of both
// editions: each screen is a window named by its title, every control has an accessible
// name, no control claims to be or to control a window, and Tab goes through every control.
#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Session.h"
#include "ui/ExplanationPanel.h"
#include "ui/Screens.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const Edition &editionNamed(const QString &name)
{
    return name == u"ro" ? edition_ro : edition_en;
}

QWidget *screenNamed(const Trainer &t, const QString &name)
{
    if (name == u"main")
        return t.frmMain;
    if (name == u"menu")
        return t.frmAlege;
    if (name == u"browser")
        return t.frmInv_Colreg;
    if (name == u"test")
        return t.frmColreg_Proc;
    qFatal("unknown screen %s", qPrintable(name));
}

// What a screen reader is told the widget is called.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The toolkit's own parts of a control: a text box's viewport and scroll bars, the menu
// bar's overflow button and its menu.
bool isInnerPart(const QWidget *widget, const QWidget *screen)
{
    for (const QWidget *p = widget; p && p != screen; p = p->parentWidget())
        if (p->objectName().startsWith(u"qt_") ||
            (p != widget && qobject_cast<const QAbstractScrollArea *>(p)))
            return true;
    return false;
}

// The controls of a screen, in creation order: every widget on it but the inner parts of
// other controls and the nameless plain widgets that only hold a layout.
QList<QWidget *> controlsOf(QWidget *screen)
{
    QList<QWidget *> controls;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        if (w->window() != screen || isInnerPart(w, screen))
            continue; // another window: a menu, or another screen owned by this one
        if (w->metaObject() == &QWidget::staticMetaObject && w->objectName().isEmpty())
            continue;
        controls << w;
    }
    return controls;
}

// Shows the screen and the controls it starts with hidden: the letter box, the
// instructions, the grade and the review controls of the test screen.
QList<QWidget *> showEverything(QWidget *screen)
{
    screens::show(screen);
    const QList<QWidget *> controls = controlsOf(screen);
    for (QWidget *w : controls)
        w->show();
    return controls;
}

QString describe(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

// Counts the times a widget is shown: each time the toolkit tells screen readers that it
// is showing, which is what makes a reader say a notification.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void screens_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const char *edition : {"ro", "en"})
            for (const char *screen : {"main", "menu", "browser", "test"})
                QTest::addRow("%s %s", edition, screen)
                    << QString::fromLatin1(edition) << QString::fromLatin1(screen);
    }

    // A screen reader announces each screen as a window (a frame) with its title as
    // written, shown or not; a plain widget would be a panel inside some other window.
    void screensAreWindowsNamedByTheirTitle_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("shown");
        const auto row = [](const char *edition, const char *screen, const QString &title) {
            for (const bool shown : {false, true})
                QTest::addRow("%s %s%s", edition, screen, shown ? " shown" : "")
                    << QString::fromLatin1(edition) << QString::fromLatin1(screen) << title
                    << shown;
        };
        row("ro", "main", edition_ro.welcomeCaption);
        row("ro", "menu", edition_ro.menuCaption);
        row("ro", "browser", edition_ro.browserCaption);
        row("ro", "test", edition_ro.testCaption);
        row("en", "main", edition_en.welcomeCaption);
        row("en", "menu", edition_en.menuCaption);
        row("en", "browser", edition_en.browserCaption);
        row("en", "test", edition_en.testCaption);
    }
    void screensAreWindowsNamedByTheirTitle()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(bool, shown);
        Session session(editionNamed(edition), fullBank(30));
        QWidget *w = screenNamed(*session.trainer, screen);
        if (shown)
            screens::show(w);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), title);
        QCOMPARE(w->windowTitle(), title);
    }

    // Below its screen, nothing is reported as a window: a screen reader takes the focus on
    // a control inside a "window" for the focus in another window and keeps quiet. Frames
    // that hold controls (the test screen's panels) are groups of them.
    void onlyTheScreenIsAWindow_data() { screens_data(); }
    void onlyTheScreenIsAWindow()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Session session(editionNamed(edition), fullBank(30));
        QWidget *w = screenNamed(*session.trainer, screen);
        QStringList windows;
        for (QWidget *control : showEverything(w)) {
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(control)->role();
            if (role == QAccessible::Window || role == QAccessible::Border)
                windows << describe(control);
        }
        QCOMPARE(windows, QStringList());
    }

    // The test screen's panels are groups with the names their controls are read under.
    void panelsAreNamedGroups_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("name");
        QTest::addRow("ro clock") << u"ro"_s << u"Panel1"_s << u"Ceasul și întrebările rămase"_s;
        QTest::addRow("en score") << u"en"_s << u"Panel2"_s << u"Scorul"_s;
        QTest::addRow("en answer") << u"en"_s << u"Panel3"_s << u"Răspunsul"_s;
    }
    void panelsAreNamedGroups()
    {
        QFETCH(QString, edition);
        QFETCH(QString, panel);
        QFETCH(QString, name);
        Session session(editionNamed(edition), fullBank(30));
        QWidget *w = session.trainer->frmColreg_Proc->findChild<QWidget *>(panel);
        QVERIFY(w);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(face->role(), QAccessible::Grouping);
        QCOMPARE(face->text(QAccessible::Name), name);
        QVERIFY(face->childCount() >= 3);
    }

    // A button reports as controlled every object its click reaches through a connection.
    // No button may claim to control a window: with the screen as the receiver of its
    // click, each one pointed the screen reader at the whole screen.
    void buttonsControlNoWindow_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const char *edition : {"ro", "en"})
            for (const char *screen : {"main", "browser", "test"}) // the menu has no buttons
                QTest::addRow("%s %s", edition, screen)
                    << QString::fromLatin1(edition) << QString::fromLatin1(screen);
    }
    void buttonsControlNoWindow()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Session session(editionNamed(edition), fullBank(30));
        QWidget *w = screenNamed(*session.trainer, screen);
        QList<QAbstractButton *> buttons;
        for (QWidget *control : controlsOf(w))
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                buttons << button;
        QVERIFY(!buttons.isEmpty());
        QStringList pointingAtWindows;
        for (QAbstractButton *button : buttons) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face);
            for (const auto &related : face->relations()) {
                const auto *targetWidget = qobject_cast<const QWidget *>(related.first->object());
                if (!targetWidget || targetWidget->isWindow())
                    pointingAtWindows << describe(button) + u" -> "_s +
                                             (targetWidget ? describe(targetWidget) : u"?"_s);
            }
        }
        QCOMPARE(pointingAtWindows, QStringList());
    }

    // Every control, shown, has a name; every menu entry but the separators has a name.
    void everyControlIsNamed_data() { screens_data(); }
    void everyControlIsNamed()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Session session(editionNamed(edition), fullBank(30));
        QWidget *w = screenNamed(*session.trainer, screen);
        const QList<QWidget *> controls = showEverything(w);

        QVERIFY(controls.size() >= 3);
        QStringList unnamed;
        for (QWidget *control : controls) {
            QVERIFY2(control->isVisible(), qPrintable(describe(control)));
            if (accessibleName(control).trimmed().isEmpty())
                unnamed << describe(control);
        }
        QCOMPARE(unnamed, QStringList());

        QList<QObject *> menus;
        QList<QMenu *> overflow; // the toolkit's menu for entries the bar has no room for
        for (QMenuBar *bar : w->findChildren<QMenuBar *>()) {
            menus << bar;
            for (auto *button : bar->findChildren<QToolButton *>(u"qt_menubar_ext_button"_s))
                overflow << button->menu();
        }
        for (QMenu *menu : w->findChildren<QMenu *>())
            if (!overflow.contains(menu))
                menus << menu;
        for (QObject *menu : menus) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QString::fromLatin1(menu->metaObject()->className()) + u' ' +
                               menu->objectName()));
            for (int i = 0; i < face->childCount(); ++i) {
                QAccessibleInterface *entry = face->child(i);
                if (entry->role() != QAccessible::Separator)
                    QVERIFY2(!entry->text(QAccessible::Name).trimmed().isEmpty(),
                             qPrintable(menu->objectName() + u" entry "_s + QString::number(i)));
            }
        }
    }

    // The names of the picture buttons and boxes, the boxes named by the label beside
    // them (which differs between editions), and a few captions.
    void namedAsDescribed_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *edition, const char *screen, const char *control,
                            const QString &name) {
            QTest::addRow("%s %s %s", edition, screen, control)
                << QString::fromLatin1(edition) << QString::fromLatin1(screen)
                << QString::fromLatin1(control) << name;
        };
        row("ro", "main", "bitbtnOK", u"OK"_s);
        row("ro", "main", "Memo1", u"Textul de bun venit"_s);
        row("en", "menu", "Image1", u"Imaginea meniului"_s);
        row("en", "menu", "Memo1", u"Instrucțiuni de operare"_s);
        row("ro", "browser", "BitBtnPrimaFis", u"Prima întrebare"_s);
        row("ro", "browser", "BitBtnInapoi", u"Întrebarea anterioară"_s);
        row("en", "browser", "BitbtnInainte", u"Întrebarea următoare"_s);
        row("en", "browser", "BitBtnUltimaFis", u"Ultima întrebare"_s);
        row("ro", "browser", "DBImage1", u"Imaginea întrebării"_s);
        row("ro", "browser", "DBMemo4", u"Varianta a)"_s);
        row("en", "browser", "DBEdit1", u"Litera răspunsului corect"_s);
        row("ro", "browser", "Inapoi", u"Înapoi"_s);
        row("en", "test", "DBImage1", u"Imaginea întrebării"_s);
        row("ro", "test", "BitBtnVerifSus", u"Rândul anterior"_s);
        row("en", "test", "BitBtnVerifJos", u"Rândul următor"_s);
        row("ro", "test", "edtNrInt", u"Numărul de întrebări rămase"_s);
        row("en", "test", "edtNrInt", u"Numărul de întrebări"_s);
        row("ro", "test", "PanTime1", u"Timpul rămas"_s);
        row("en", "test", "Edit1", u"Răspuns Bun"_s);
        row("ro", "test", "rdbtnB", u"b)"_s);
        row("en", "test", "BitBtnVerificareTestare", u"Verificare Test"_s);
        row("ro", "test", "pnlProgres", u"Progresul"_s);
        row("ro", "browser", "btnSemnal", u"Ascultă semnalul"_s);
        row("en", "test", "btnSemnal", u"Ascultă semnalul"_s);
    }
    void namedAsDescribed()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Session session(editionNamed(edition), fullBank(30));
        QWidget *w = screenNamed(*session.trainer, screen)->findChild<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(accessibleName(w), name);
    }

    // "Ascultă semnalul" and "Textul regulii" are push buttons to a screen reader, which
    // can press them, on both screens: the toolkit reports a checkable push button as a
    // check box.
    void toggleButtonsArePushButtons_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        for (const char *edition : {"ro", "en"})
            for (const char *screen : {"browser", "test"}) {
                QTest::addRow("%s %s, sound", edition, screen)
                    << QString::fromLatin1(edition) << QString::fromLatin1(screen)
                    << u"btnSemnal"_s << u"Ascultă semnalul"_s;
                QTest::addRow("%s %s, rule's text", edition, screen)
                    << QString::fromLatin1(edition) << QString::fromLatin1(screen)
                    << u"btnTextulRegulii"_s << u"Textul regulii"_s;
            }
    }
    void toggleButtonsArePushButtons()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Session session(editionNamed(edition), fullBank(30));
        auto *button = screenNamed(*session.trainer, screen)->findChild<QPushButton *>(control);
        QVERIFY(button);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), name);
        QVERIFY(face->state().checkable && !face->state().checked);
        QVERIFY(face->actionInterface());
        QVERIFY(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    // The clock and the time left are read with their name and the value they show now;
    // the output boxes have their text as their value.
    void valuesAreReadWithTheirName_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::addRow("ro clock") << u"ro"_s << u"PanTime"_s << u"10:05:00"_s << u"Ora: 10:05:00"_s;
        QTest::addRow("en clock") << u"en"_s << u"PanTime"_s << u"23:59:59"_s << u"Ora: 23:59:59"_s;
        QTest::addRow("ro minutes") << u"ro"_s << u"PanTime1"_s << u"25 min"_s << u"Timpul rămas: 25 min"_s;
        QTest::addRow("en minutes empty") << u"en"_s << u"PanTime1"_s << QString() << u"Timpul rămas"_s;
        QTest::addRow("ro correct answers") << u"ro"_s << u"EdtRc"_s << u"7"_s << u"Răspunsuri corecte"_s;
        QTest::addRow("en grade") << u"en"_s << u"edtNota"_s << u"9"_s << u"Nota"_s;
    }
    void valuesAreReadWithTheirName()
    {
        QFETCH(QString, edition);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        Session session(editionNamed(edition), fullBank(30));
        QWidget *w = session.trainer->frmColreg_Proc->findChild<QWidget *>(control);
        QVERIFY(w);
        QMetaObject::invokeMethod(w, "setText", Q_ARG(QString, shown));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Value), shown);
    }

    // Tab from the first control visits every control that takes the keyboard focus,
    // each once, and comes back to the first: no text box keeps the Tab key, none is
    // left out.
    void tabGoesThroughEveryControl_data() { screens_data(); }
    void tabGoesThroughEveryControl()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Session session(editionNamed(edition), fullBank(30));
        QWidget *w = screenNamed(*session.trainer, screen);
        QList<QWidget *> focusable;
        for (QWidget *control : showEverything(w))
            if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled())
                focusable << control;
        QVERIFY(!focusable.isEmpty());

        focusable.first()->setFocus(Qt::TabFocusReason);
        QCOMPARE(w->focusWidget(), focusable.first());
        QStringList visited;
        for (qsizetype i = 0; i < focusable.size(); ++i) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            visited << w->focusWidget()->objectName();
        }
        QStringList expected;
        for (const QWidget *control : focusable)
            expected << control->objectName();
        QCOMPARE(visited.last(), expected.first());
        visited.sort();
        expected.sort();
        QCOMPARE(visited, expected);
    }

    // The explanation is a notification: shown, it makes a screen reader say it without the
    // focus moving (the toolkit reports it as showing); every review step shows it anew, so
    // it is said for each row.
    void explanationIsAnnouncedWhenShown_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::newRow("ro") << u"ro"_s;
        QTest::newRow("en") << u"en"_s;
    }
    void explanationIsAnnouncedWhenShown()
    {
        QFETCH(QString, edition);
        Session session(editionNamed(edition), fullBank(30));
        Trainer &t = *session.trainer;
        for (QWidget *screen :
             {static_cast<QWidget *>(t.frmInv_Colreg), static_cast<QWidget *>(t.frmColreg_Proc)}) {
            auto *panel = screen->findChild<ExplanationPanel *>(u"pnlExplicatie"_s);
            QVERIFY(panel);
            QCOMPARE(QAccessible::queryAccessibleInterface(panel)->role(),
                     QAccessible::Notification);
            QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
        }

        screens::show(t.frmInv_Colreg);
        ShowCounter browser(t.frmInv_Colreg->pnlExplicatie);
        t.frmInv_Colreg->bitbtnVerific->setFocus();
        t.frmInv_Colreg->bitbtnVerific->click();
        QCOMPARE(browser.shows, 1);
        QCOMPARE(t.frmInv_Colreg->focusWidget(), t.frmInv_Colreg->bitbtnVerific);
        t.frmInv_Colreg->bitbtnVerific->click(); // pressed again: said again
        QCOMPARE(browser.shows, 2);

        screens::show(t.frmColreg_Proc);
        ShowCounter review(t.frmColreg_Proc->pnlExplicatie);
        t.frmColreg_Proc->btnStart->click();
        t.frmColreg_Proc->BitBtnVerificareTestare->click();
        QCOMPARE(review.shows, 0); // no letters yet, nothing to say
        t.frmColreg_Proc->BitBtnVerifJos->click();
        t.frmColreg_Proc->BitBtnVerifJos->click();
        QCOMPARE(review.shows, 2);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

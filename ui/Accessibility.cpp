#include "Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace accessibility {
namespace {

// Controls without a caption of their own, as "screen/control" (object names).
const QHash<QString, QString> &descriptions()
{
    static const QHash<QString, QString> names = {
        {u"frmMain/Image1"_s, u"Imaginea de bun venit"_s},
        {u"frmMain/Memo1"_s, u"Textul de bun venit"_s},

        {u"frmAlege/Image1"_s, u"Imaginea meniului"_s},
        {u"frmAlege/Memo1"_s, u"Instrucțiuni de operare"_s},

        {u"frmInv_Colreg/DBMemo1"_s, u"Întrebarea"_s},
        {u"frmInv_Colreg/DBMemo4"_s, u"Varianta a)"_s},
        {u"frmInv_Colreg/DBMemo3"_s, u"Varianta b)"_s},
        {u"frmInv_Colreg/DBMemo2"_s, u"Varianta c)"_s},
        {u"frmInv_Colreg/DBImage1"_s, u"Imaginea întrebării"_s},
        {u"frmInv_Colreg/DBEdit1"_s, u"Litera răspunsului corect"_s},
        {u"frmInv_Colreg/BitBtnPrimaFis"_s, u"Prima întrebare"_s},
        {u"frmInv_Colreg/BitBtnInapoi"_s, u"Întrebarea anterioară"_s},
        {u"frmInv_Colreg/BitbtnInainte"_s, u"Întrebarea următoare"_s},
        {u"frmInv_Colreg/BitBtnUltimaFis"_s, u"Ultima întrebare"_s},

        {u"frmColreg_Proc/Panel1"_s, u"Ceasul și întrebările rămase"_s},
        {u"frmColreg_Proc/Panel2"_s, u"Scorul"_s},
        {u"frmColreg_Proc/Panel3"_s, u"Răspunsul"_s},
        {u"frmColreg_Proc/dbMIntreb"_s, u"Întrebarea"_s},
        {u"frmColreg_Proc/DBMemo1"_s, u"Varianta a)"_s},
        {u"frmColreg_Proc/dbMVarRaspB"_s, u"Varianta b)"_s},
        {u"frmColreg_Proc/dbMVarRaspC"_s, u"Varianta c)"_s},
        {u"frmColreg_Proc/DBImage1"_s, u"Imaginea întrebării"_s},
        {u"frmColreg_Proc/edtRc1"_s, u"Răspunsuri corecte, în calculul procentului"_s},
        {u"frmColreg_Proc/edtRcRi"_s, u"Răspunsuri date, în calculul procentului"_s},
        {u"frmColreg_Proc/edtNota"_s, u"Nota"_s},
        {u"frmColreg_Proc/BitBtnVerifSus"_s, u"Rândul anterior"_s},
        {u"frmColreg_Proc/BitBtnVerifJos"_s, u"Rândul următor"_s},
    };
    return names;
}

// Boxes named by the label beside them, as "screen/control" -> that label's object name:
// the label's text differs between the editions. A text box says its text as its value;
// a label showing a value (the clock, the time left) says it after its name.
const QHash<QString, QString> &labelsBeside()
{
    static const QHash<QString, QString> labels = {
        {u"frmColreg_Proc/PanTime"_s, u"Label1"_s},
        {u"frmColreg_Proc/PanTime1"_s, u"Label3"_s},
        {u"frmColreg_Proc/edtNrInt"_s, u"Label2"_s},
        {u"frmColreg_Proc/edtRi"_s, u"Label5"_s},
        {u"frmColreg_Proc/EdtRc"_s, u"Label4"_s},
        {u"frmColreg_Proc/edtRp"_s, u"Label6"_s},
        {u"frmColreg_Proc/Edit1"_s, u"lblRb"_s},
        {u"frmColreg_Proc/Edit2"_s, u"lblRR"_s},
    };
    return labels;
}

// A caption as read aloud: without the mnemonic marks and the padding spaces.
QString spoken(QString caption)
{
    caption.replace(u"&&"_s, u"\u0001"_s);
    caption.remove(u'&');
    caption.replace(u'\u0001', u'&');
    return caption.simplified();
}

// A label that shows a value: its name is the name it was given followed by the text it
// shows now, so the clock is read with its time.
const char valueLabelProperty[] = "accessibleNameWithValue";

class ValueLabel : public QAccessibleWidget
{
public:
    explicit ValueLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const QString name = widget()->accessibleName();
        const QString value = static_cast<const QLabel *>(widget())->text().simplified();
        if (t == QAccessible::Value)
            return value;
        if (t == QAccessible::Name && !value.isEmpty() && value != name)
            return name + u": "_s + value;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *valueLabels(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->property(valueLabelProperty).toBool())
        return new ValueLabel(label);
    return nullptr;
}

const char pushButtonProperty[] = "accessibleAsPushButton";

class ToggledPushButton : public QAccessibleWidget
{
public:
    explicit ToggledPushButton(QPushButton *button) : QAccessibleWidget(button, QAccessible::Button)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
};

QAccessibleInterface *toggledPushButtons(const QString &, QObject *object)
{
    auto *button = qobject_cast<QPushButton *>(object);
    if (button && button->property(pushButtonProperty).toBool())
        return new ToggledPushButton(button);
    return nullptr;
}

// Widgets the toolkit reports as the wrong kind, with the role each gets instead. A widget
// leaves the list when it is destroyed, so none gets an interface while it is torn down.
QHash<const QObject *, QAccessible::Role> &givenRoles()
{
    static QHash<const QObject *, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface *widgetsWithAGivenRole(const QString &, QObject *object)
{
    const auto it = givenRoles().constFind(object);
    if (it == givenRoles().cend())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *it);
}

// Asked before the toolkit's own factory, which is installed with the application.
void installFactories()
{
    static const bool installed = [] {
        QAccessible::installFactory(valueLabels);
        QAccessible::installFactory(toggledPushButtons);
        QAccessible::installFactory(widgetsWithAGivenRole);
        return true;
    }();
    Q_UNUSED(installed);
}

// An interface made before (while the widget was being built) gives way to the new kind.
void remakeInterface(QObject *object)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessible::Role roleOf(QObject *object)
{
    const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->role() : QAccessible::NoRole;
}

void giveRole(QWidget *widget, QAccessible::Role role)
{
    installFactories();
    if (!givenRoles().contains(widget))
        QObject::connect(widget, &QObject::destroyed,
                         [](QObject *gone) { givenRoles().remove(gone); });
    givenRoles().insert(widget, role);
    remakeInterface(widget);
}

// The toolkit reports a screen made of a plain widget as a client area, which reaches screen
// readers as a panel ("filler"), not as a window. It reports a plain frame as a border, which
// reaches them as a window ("frame"): a reader took the controls in the test screen's frames
// for controls of another window and did not follow the focus into them.
void giveScreenRoles(QWidget *screen, const QList<QWidget *> &controls)
{
    if (roleOf(screen) != QAccessible::Window)
        giveRole(screen, QAccessible::Window);
    for (QWidget *control : controls)
        if (roleOf(control) == QAccessible::Border)
            giveRole(control, QAccessible::Grouping);
}

void showValueAfterName(QLabel *label)
{
    installFactories();
    label->setProperty(valueLabelProperty, true);
    remakeInterface(label);
}

QString nameFor(QWidget *screen, QWidget *control)
{
    const QString key = screen->objectName() + u'/' + control->objectName();
    if (const auto it = descriptions().constFind(key); it != descriptions().cend())
        return *it;
    if (const auto it = labelsBeside().constFind(key); it != labelsBeside().cend()) {
        if (auto *valueLabel = qobject_cast<QLabel *>(control))
            showValueAfterName(valueLabel);
        if (const auto *label = screen->findChild<QLabel *>(*it))
            return spoken(label->text());
    }
    if (const auto *button = qobject_cast<QAbstractButton *>(control))
        return spoken(button->text());
    if (const auto *label = qobject_cast<QLabel *>(control))
        return spoken(label->text());
    if (const auto *menu = qobject_cast<QMenu *>(control))
        return spoken(menu->title());
    if (qobject_cast<QMenuBar *>(control))
        return u"Meniul principal"_s;
    return {};
}

// A control on the screen, or one of its menus; not a control of another screen the
// screen owns.
bool isOn(QWidget *screen, QWidget *control)
{
    for (QWidget *w = control; w && w != screen; w = w->parentWidget())
        if (w->isWindow() && !qobject_cast<QMenu *>(w))
            return false;
    return true;
}

} // namespace

void showAsPushButton(QPushButton *button)
{
    installFactories();
    button->setProperty(pushButtonProperty, true);
    remakeInterface(button);
}

void makeAccessible(QWidget *screen)
{
    if (screen->accessibleName().isEmpty())
        screen->setAccessibleName(screen->windowTitle());
    QList<QWidget *> controls = screen->findChildren<QWidget *>();
    controls.removeIf([screen](QWidget *control) { return !isOn(screen, control); });
    giveScreenRoles(screen, controls);
    for (QWidget *control : controls) {
        if (control->accessibleName().isEmpty()) {
            const QString name = nameFor(screen, control);
            if (!name.isEmpty())
                control->setAccessibleName(name);
        }
        if (auto *box = qobject_cast<QPlainTextEdit *>(control))
            box->setTabChangesFocus(true);
    }
}

} // namespace accessibility

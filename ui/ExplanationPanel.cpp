#include "ExplanationPanel.h"

#include "Screens.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *notificationInterface(const QString &, QObject *object)
{
    if (auto *panel = dynamic_cast<ExplanationPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Notification);
    return nullptr;
}

QLabel *textLabel(QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Times New Roman a little smaller than the question's, as the screens' labels are.
constexpr int pixelSize = 19;

} // namespace

const QString ExplanationPanel::accessibleBaseName = u"Explicație"_s;

ExplanationPanel::ExplanationPanel(QWidget *parent)
    : QFrame(parent), m_rule([this] { showRow(); }, [](bool) {}),
      m_topic([this] { showRow(); }, [](bool) {}), m_explanation([this] { showRow(); }, [](bool) {})
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(accessibleBaseName);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(accessibleBaseName);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *lines = new QVBoxLayout(content);
    m_ruleLine = textLabel(content, screens::timesNewRoman(pixelSize, true));
    m_body = textLabel(content, screens::timesNewRoman(pixelSize));
    m_history = textLabel(content, screens::timesNewRoman(pixelSize));
    m_history->hide();
    lines->addWidget(m_ruleLine);
    lines->addWidget(m_body);
    lines->addWidget(m_history);
    lines->addStretch();
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    hide();
}

void ExplanationPanel::bind(DataSource &source)
{
    m_rule.bind(source, u"R1"_s);
    m_topic.bind(source, u"R2"_s);
    m_explanation.bind(source, u"R3"_s);
}

void ExplanationPanel::reveal(const QString &spoken)
{
    if (!m_rule.editable()) { // no current row: nothing to explain
        conceal();
        return;
    }
    m_revealed = true;
    showRow();
    setAccessibleName(spoken.isEmpty() ? accessibleBaseName
                                       : accessibleBaseName + u": "_s + spoken);
    // Shown anew, so that a screen reader says it again when it was showing already.
    hide();
    show();
}

void ExplanationPanel::conceal()
{
    m_revealed = false;
    m_ruleLine->clear();
    m_body->clear();
    setHistory({});
    setAccessibleName(accessibleBaseName);
    hide();
}

void ExplanationPanel::setHistory(const QString &text)
{
    m_history->setText(text);
    m_history->setVisible(!text.isEmpty());
}

QString ExplanationPanel::ruleLine() const
{
    return m_ruleLine->text();
}

QString ExplanationPanel::explanation() const
{
    return m_body->text();
}

void ExplanationPanel::showRow()
{
    if (!m_revealed)
        return;
    const QString rule = m_rule.value().toString().simplified();
    const QString topic = m_topic.value().toString().simplified();
    const QString explanation = m_explanation.value().toString().trimmed();
    m_ruleLine->setText(topic.isEmpty() ? rule : rule + u" · "_s + topic);
    m_body->setText(explanation);
    m_body->setVisible(!explanation.isEmpty());
}

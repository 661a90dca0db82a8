#include "ExplanationPanel.h"

#include "../regulations/RuleReferences.h"
#include "Accessibility.h"
#include "Handler.h"
#include "RuleTextView.h"
#include "Screens.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Returning null leaves the object to Qt's other factories. The object is recognised by a cast
// because the class, having no Q_OBJECT, reports its base class's name.
QAccessibleInterface *notificationInterface(const QString &, QObject *object)
{
    if (auto *panel = dynamic_cast<ExplanationPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Notification);
    return nullptr;
}

QLabel *textLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The pixels of a region along its edge, inside it.
QRegion edgeOf(const QRegion &region)
{
    QRegion inner = region;
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        inner &= region.translated(step);
    return region.subtracted(inner);
}

const QKeySequence ruleTextKey(Qt::CTRL | Qt::Key_R);

// Said after the explanation: how to reach the rule's own words.
QString ruleTextHint()
{
    return u"Textul regulii: %1"_s.arg(ruleTextKey.toString(QKeySequence::NativeText));
}

// Texts said one after the other, each ended as a sentence.
QString sentences(const QStringList &texts)
{
    QString said;
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        if (!said.isEmpty())
            said += said.back() == u'.' ? u" "_s : u". "_s;
        said += text;
    }
    return said;
}

} // namespace

const QString ExplanationPanel::accessibleBaseName = u"Explicație"_s;

QKeySequence ExplanationPanel::ruleTextShortcut()
{
    return ruleTextKey;
}

ExplanationPanel::ExplanationPanel(QWidget *parent)
    : QWidget(parent), m_rule([this] { showRow(); }, [](bool) {}),
      m_topic([this] { showRow(); }, [](bool) {}), m_explanation([this] { showRow(); }, [](bool) {})
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(accessibleBaseName);
    // White inside its edge, as the screen's text boxes.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    setAutoFillBackground(true);

    m_ruleLine = textLabel(this);
    setRuleLine({});
    m_explanationView = new QScrollArea;
    m_explanationView->setFrameShape(QFrame::NoFrame);
    m_explanationView->setFocusPolicy(Qt::NoFocus);
    m_explanationView->setAccessibleName(accessibleBaseName);
    m_explanationView->setWidgetResizable(true);
    m_explanationView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *lines = new QVBoxLayout(content);
    lines->setContentsMargins(explanation_layout::side, 0, explanation_layout::side, 0);
    lines->setSpacing(explanation_layout::lineGap);
    m_body = textLabel(content);
    m_history = textLabel(content);
    m_history->hide();
    lines->addWidget(m_body);
    lines->addWidget(m_history);
    lines->addStretch();
    m_explanationView->setWidget(content);

    m_ruleView = new RuleTextView;
    m_ruleView->setAccessibleName(u"Textul regulii"_s);
    m_pages = new QStackedWidget(this);
    m_pages->setAccessibleName(accessibleBaseName);
    m_pages->addWidget(m_explanationView);
    m_pages->addWidget(m_ruleView);

    m_ruleButton = new QPushButton(u"Textul regulii"_s, this);
    m_ruleButton->setObjectName(u"btnTextulRegulii"_s);
    m_ruleButton->setCheckable(true);
    accessibility::showAsPushButton(m_ruleButton);
    m_ruleButton->setToolTip(
        u"Textul regulii (%1): textul Regulamentului pentru regula întrebării; din nou sau Esc: "
        u"înapoi la explicație"_s.arg(ruleTextKey.toString(QKeySequence::NativeText)));
    connect(m_ruleButton, &QPushButton::clicked, m_ruleButton, [this](bool open) {
        handler::run([&] { open ? showRuleText() : backToExplanation(); });
    });
    // Not the button's own shortcut, which would take the focus to it: a screen reader would
    // then say the whole explanation again, as the button's surroundings, before the rule.
    auto *ruleKey = new QShortcut(ruleTextKey, this);
    connect(ruleKey, &QShortcut::activated, m_ruleButton, [this] {
        if (m_ruleButton->isEnabled())
            m_ruleButton->click();
    });
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, [this] { backToExplanation(); });

    applyPixelSize(m_pixelSize);
    hide();
}

void ExplanationPanel::bind(DataSource &source)
{
    m_rule.bind(source, u"R1"_s);
    m_topic.bind(source, u"R2"_s);
    m_explanation.bind(source, u"R3"_s);
}

void ExplanationPanel::setRuleTextHeading(const QString &heading)
{
    m_ruleView->setHeading(heading);
}

void ExplanationPanel::reveal(const QString &spoken)
{
    if (!m_rule.editable()) { // no current row: nothing to explain
        conceal();
        return;
    }
    m_revealed = true;
    m_spoken = spoken.isEmpty() ? accessibleBaseName : accessibleBaseName + u": "_s + spoken;
    showExplanation();
    showRow();
    announce(explanationSpoken(), ruleTextHint());
}

void ExplanationPanel::conceal()
{
    m_revealed = false;
    m_spoken.clear();
    showExplanation();
    setRuleLine({});
    m_body->clear();
    setHistory({});
    setAccessibleName(accessibleBaseName);
    setAccessibleDescription({});
    hide();
}

void ExplanationPanel::setHistory(const QString &text)
{
    m_history->setText(text.simplified());
    m_history->setVisible(!m_history->text().isEmpty());
    fitText();
    if (m_revealed && !ruleTextShown())
        setAccessibleName(explanationSpoken());
}

void ExplanationPanel::showRuleText()
{
    if (!m_revealed)
        return;
    m_ruleView->show(m_rule.value().toString());
    m_pages->setCurrentWidget(m_ruleView);
    m_ruleButton->setChecked(true);
    m_escape->setEnabled(true);
    fitText();
    m_ruleView->scrollToMarked();
    // Once the view has its final size, the named paragraph stands at its top.
    QTimer::singleShot(0, m_ruleView, [view = m_ruleView] { view->scrollToMarked(); });
    // The named paragraphs first, then the whole text in its order: a reader that speaks a
    // notification's labels after its name (Orca) finds each of them said, and leaves out
    // none of the repeated ones (", a vessel engaged in fishing;") that it would merge.
    announce(u"Textul regulii: "_s + m_ruleView->markedText() + u"\n\n"_s + m_ruleView->text(),
             u"Esc: înapoi la explicație"_s);
}

void ExplanationPanel::showExplanation()
{
    m_pages->setCurrentWidget(m_explanationView);
    m_ruleButton->setChecked(false);
    m_escape->setEnabled(false);
    if (m_revealed) {
        setAccessibleName(explanationSpoken());
        setAccessibleDescription(ruleTextHint());
    }
}

// From the rule's text, as the reader says it.
void ExplanationPanel::backToExplanation()
{
    showExplanation();
    if (m_revealed)
        announce(explanationSpoken(), ruleTextHint());
}

// What the reader says of the explanation: why it shows, then every line of it, so that a
// reader that speaks only a notification's name says it all (and one that also reads the
// labels inside finds them said already).
QString ExplanationPanel::explanationSpoken() const
{
    return sentences({m_spoken, m_ruleLine->text(), m_body->text(), m_history->text()});
}

bool ExplanationPanel::ruleTextShown() const
{
    return m_pages->currentWidget() == m_ruleView;
}

// Shown anew, so that a screen reader says it, also when it was showing already. The
// button keeps the focus it had.
void ExplanationPanel::announce(const QString &name, const QString &description)
{
    setAccessibleName(name);
    setAccessibleDescription(description);
    QWidget *focus = QApplication::focusWidget();
    const bool focusInside = focus && isAncestorOf(focus);
    hide();
    show();
    if (focusInside)
        focus->setFocus(Qt::OtherFocusReason);
}

void ExplanationPanel::setLargestPixelSize(int pixelSize)
{
    m_largestPixelSize = std::max(int(smallestPixelSize), pixelSize);
    fitText();
}

void ExplanationPanel::setShape(const explanation_layout::Shape &shape,
                                explanation_layout::HeadAt preferred)
{
    const QRect bounds = shape.bounds();
    m_shaped = true;
    m_shape = shape.translated(-bounds.topLeft());
    m_preferred = preferred;
    setGeometry(bounds);
    fitText();
}

void ExplanationPanel::setRuleLine(const QString &text)
{
    m_ruleLine->setText(text);
    // Read as it shows; empty, it still says what it is for.
    m_ruleLine->setAccessibleName(text.isEmpty() ? u"Regula și tema întrebării"_s : text);
}

void ExplanationPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_shaped)
        m_shape = {rect(), {}, {}};
    fitText();
}

// A line along the edge of the shape.
void ExplanationPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor edge = palette().color(QPalette::Dark);
    for (const QRect &r : edgeOf(m_shape.region()))
        painter.fillRect(r, edge);
}

// The largest letters, up to the screen's size, at which the whole explanation fits, and
// the place of each part.
void ExplanationPanel::fitText()
{
    m_parts = explanation_layout::arrange(m_shape,
                                          {m_ruleLine->text(), m_body->text(), m_history->text()},
                                          m_largestPixelSize, m_preferred);
    if (m_parts.pixelSize != m_pixelSize)
        applyPixelSize(m_parts.pixelSize);
    m_ruleLine->setGeometry(m_parts.head);
    m_ruleButton->setGeometry(m_parts.button);
    m_pages->setGeometry(m_parts.body);
    if (m_shaped)
        setMask(m_shape.region());
    else
        clearMask();
    update();
}

void ExplanationPanel::applyPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    m_ruleLine->setFont(explanation_layout::headFont(pixelSize));
    m_body->setFont(explanation_layout::bodyFont(pixelSize));
    m_history->setFont(explanation_layout::historyFont(pixelSize));
    m_ruleButton->setFont(explanation_layout::bodyFont(pixelSize));
    m_ruleView->setPixelSize(pixelSize);
}

QString ExplanationPanel::ruleLine() const
{
    return m_ruleLine->text();
}

QString ExplanationPanel::explanation() const
{
    return m_body->text();
}

QString ExplanationPanel::history() const
{
    return m_history->text();
}

void ExplanationPanel::showRow()
{
    if (!m_revealed)
        return;
    const QString rule = m_rule.value().toString().simplified();
    const QString topic = m_topic.value().toString().simplified();
    const QString explanation = m_explanation.value().toString().trimmed();
    setRuleLine(topic.isEmpty() ? rule : rule + u" · "_s + topic);
    m_body->setText(explanation);
    m_body->setVisible(!explanation.isEmpty());
    m_ruleButton->setEnabled(!rule_references::parse(rule).isEmpty());
    if (ruleTextShown())
        m_ruleView->show(rule);
    fitText();
}

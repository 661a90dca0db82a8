#include "ExplanationPanel.h"

#include "../regulations/RuleReferences.h"
#include "Handler.h"
#include "RuleTextView.h"
#include "Screens.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *notificationInterface(const QString &, QObject *object)
{
    if (auto *panel = dynamic_cast<ExplanationPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Notification);
    return nullptr;
}

// The panel's measures, which heightFor() counts as the layouts lay them out.
constexpr int border = 1;
constexpr int side = 6; // left and right of every text
constexpr int headerTop = 3, headerBottom = 2, textBottom = 2, lineGap = 3;
constexpr int buttonHeight = 22, buttonGap = 6, footerBottom = 3;
constexpr int buttonPixelSize = 15;
// Narrower, the rule line would wrap beside the button: the button goes below the text.
constexpr int buttonBesideFrom = 360;
constexpr int slack = 2; // what rounding of the text layout may add

int buttonWidth()
{
    return QFontMetrics(screens::timesNewRoman(buttonPixelSize))
               .horizontalAdvance(QStringLiteral("Textul regulii")) +
           20;
}

QLabel *textLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont historyFont(int pixelSize)
{
    QFont font = screens::timesNewRoman(pixelSize);
    font.setItalic(true);
    return font;
}

int wrappedHeight(const QFont &font, int width, const QString &text)
{
    if (text.isEmpty())
        return 0;
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text)
        .height();
}

const QKeySequence ruleTextKey(Qt::CTRL | Qt::Key_R);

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

    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(border);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(accessibleBaseName);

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
    lines->setContentsMargins(side, 0, side, textBottom);
    lines->setSpacing(lineGap);
    m_body = textLabel(content);
    m_history = textLabel(content);
    m_history->hide();
    lines->addWidget(m_body);
    lines->addWidget(m_history);
    lines->addStretch();
    m_explanationView->setWidget(content);

    m_ruleView = new RuleTextView;
    m_ruleView->setAccessibleName(u"Textul regulii"_s);
    m_pages = new QStackedWidget;
    m_pages->setAccessibleName(accessibleBaseName);
    m_pages->addWidget(m_explanationView);
    m_pages->addWidget(m_ruleView);

    m_ruleButton = new QPushButton(u"Textul regulii"_s, this);
    m_ruleButton->setObjectName(u"btnTextulRegulii"_s);
    m_ruleButton->setFont(screens::timesNewRoman(buttonPixelSize));
    m_ruleButton->setFixedSize(buttonWidth(), buttonHeight);
    m_ruleButton->setCheckable(true);
    m_ruleButton->setShortcut(ruleTextKey);
    m_ruleButton->setToolTip(
        u"Textul regulii (%1): textul Regulamentului pentru regula întrebării; din nou sau Esc: "
        u"înapoi la explicație"_s.arg(ruleTextKey.toString(QKeySequence::NativeText)));
    connect(m_ruleButton, &QPushButton::clicked, m_ruleButton, [this](bool open) {
        handler::run([&] { open ? showRuleText() : showExplanation(); });
    });
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, [this] { showExplanation(); });

    m_header = new QHBoxLayout;
    m_header->setContentsMargins(side, headerTop, side, headerBottom);
    m_header->setSpacing(buttonGap);
    m_header->addWidget(m_ruleLine, 1);
    m_footer = new QHBoxLayout;
    m_footer->setContentsMargins(side, 0, side, footerBottom);
    m_footer->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(m_header);
    layout->addWidget(m_pages, 1);
    layout->addLayout(m_footer);
    placeButton();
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
    showExplanation();
    showRow();
    m_spoken = spoken.isEmpty() ? accessibleBaseName : accessibleBaseName + u": "_s + spoken;
    announce(m_spoken);
}

void ExplanationPanel::conceal()
{
    m_revealed = false;
    showExplanation();
    setRuleLine({});
    m_body->clear();
    setHistory({});
    m_spoken = accessibleBaseName;
    setAccessibleName(accessibleBaseName);
    hide();
}

void ExplanationPanel::setHistory(const QString &text)
{
    m_history->setText(text.simplified());
    m_history->setVisible(!m_history->text().isEmpty());
    fitText();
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
    announce(u"Textul regulii: "_s + m_ruleView->markedText());
}

void ExplanationPanel::showExplanation()
{
    m_pages->setCurrentWidget(m_explanationView);
    m_ruleButton->setChecked(false);
    m_escape->setEnabled(false);
    setAccessibleName(m_spoken.isEmpty() ? accessibleBaseName : m_spoken);
}

bool ExplanationPanel::ruleTextShown() const
{
    return m_pages->currentWidget() == m_ruleView;
}

// Shown anew, so that a screen reader says it, also when it was showing already. The
// button keeps the focus it had.
void ExplanationPanel::announce(const QString &name)
{
    setAccessibleName(name);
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

int ExplanationPanel::heightFor(int width, int pixelSize, const QString &ruleLine,
                                const QString &explanation, const QString &history)
{
    const int textWidth = width - 2 * border - 2 * side;
    const bool beside = width >= buttonBesideFrom;
    const QFont bold = screens::timesNewRoman(pixelSize, true);
    int height = 2 * border + headerTop + headerBottom;
    if (beside)
        height += std::max(buttonHeight,
                           wrappedHeight(bold, textWidth - buttonWidth() - buttonGap, ruleLine));
    else
        height += wrappedHeight(bold, textWidth, ruleLine) + buttonHeight + footerBottom;
    height += textBottom + wrappedHeight(screens::timesNewRoman(pixelSize), textWidth, explanation);
    if (!history.isEmpty())
        height += lineGap + wrappedHeight(historyFont(pixelSize), textWidth, history);
    return height + slack;
}

// Beside the rule line on a wide panel, below the text on a narrow one.
void ExplanationPanel::placeButton()
{
    const bool beside = width() >= buttonBesideFrom;
    m_header->removeWidget(m_ruleButton);
    m_footer->removeWidget(m_ruleButton);
    (beside ? m_header : m_footer)->addWidget(m_ruleButton, 0, Qt::AlignTop);
    m_footer->setContentsMargins(side, 0, side, beside ? 0 : footerBottom);
}

void ExplanationPanel::setRuleLine(const QString &text)
{
    m_ruleLine->setText(text);
    // Read as it shows; empty, it still says what it is for.
    m_ruleLine->setAccessibleName(text.isEmpty() ? u"Regula și tema întrebării"_s : text);
}

void ExplanationPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeButton();
    fitText();
}

// The largest letters, up to the screen's size, at which the whole explanation fits.
void ExplanationPanel::fitText()
{
    int size = m_largestPixelSize;
    while (size > smallestPixelSize && heightFor(width(), size, m_ruleLine->text(), m_body->text(),
                                                 m_history->text()) > height())
        --size;
    if (size != m_pixelSize)
        applyPixelSize(size);
}

void ExplanationPanel::applyPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    m_ruleLine->setFont(screens::timesNewRoman(pixelSize, true));
    m_body->setFont(screens::timesNewRoman(pixelSize));
    m_history->setFont(historyFont(pixelSize));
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

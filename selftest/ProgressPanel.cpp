#include "ProgressPanel.h"

#include "../app/RecordSummary.h"
#include "../data/AnswerRecord.h"
#include "../ui/Handler.h"
#include "TestState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {

// The rows of each grid above its lines: the tests' headings and column titles are one
// row; the rules' heading is followed by the answers it counts.
constexpr int testHeadingRows = 1;
constexpr int ruleHeadingRows = 2;

QString outcome(const AnswerRecord::TestResult &test)
{
    if (test.answers >= test_rules::questionsPerTest)
        return QString::number(test_rules::grade(test.right));
    return test.underWay ? u"în curs"_s : u"întrerupt"_s;
}

QLabel *textLabel(const QString &text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

ProgressPanel::ProgressPanel(const AnswerRecord &record, QWidget *parent)
    : QFrame(parent), m_record(record), m_content(new QWidget), m_testGrid(new QGridLayout),
      m_ruleGrid(new QGridLayout)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAccessibleName(u"Progresul"_s);
    m_testGrid->addWidget(textLabel(u"Ultimele teste"_s, m_content, true), 0, 0);
    m_testGrid->addWidget(textLabel(u"Corecte"_s, m_content, true), 0, 1);
    m_testGrid->addWidget(textLabel(u"Nota"_s, m_content, true), 0, 2);
    // The rules' heading and the answers it counts are one label of two lines: a screen
    // reader reads the lines of the two grids side by side, and said alone, the second line
    // followed the grade of a test ("Nota: 6 în ultimele 300 de răspunsuri").
    const QString ruleHeading = u"Regulile greșite cel mai des"_s;
    const QString weighed = u"în ultimele "_s + record_summary::countText(
                                                    answersWeighed, u"răspuns"_s, u"răspunsuri"_s);
    auto *ruleHeadingLabel = new QLabel(
        u"<b>%1</b><br>%2"_s.arg(ruleHeading.toHtmlEscaped(), weighed.toHtmlEscaped()), m_content);
    ruleHeadingLabel->setTextFormat(Qt::RichText);
    ruleHeadingLabel->setAccessibleName(ruleHeading + u", "_s + weighed);
    m_ruleGrid->addWidget(ruleHeadingLabel, 0, 0, ruleHeadingRows, 1);
    for (QGridLayout *grid : {m_testGrid, m_ruleGrid}) {
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(18);
        grid->setRowStretch(ruleHeadingRows + testsShown, 1); // below the lines of either
    }

    auto *columns = new QHBoxLayout(m_content);
    columns->setContentsMargins(8, 4, 8, 4);
    columns->addLayout(m_testGrid);
    columns->addSpacing(36);
    columns->addLayout(m_ruleGrid);
    columns->addStretch();
    // On a short screen the lines scroll rather than push the answer buttons off it.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(accessibleName());
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_content);
    scroll->setMinimumHeight(3 * fontMetrics().lineSpacing());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

QSize ProgressPanel::sizeHint() const
{
    return m_content->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
}

// Shown with its screen or by a handler: read anew. An error reading the record is shown
// in the error box, as one leaving a handler is.
void ProgressPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (!event->spontaneous())
        handler::run([this] { refresh(); });
}

void ProgressPanel::refresh()
{
    showTests();
    showRules();
    updateGeometry(); // the scroll area does not pass the new lines' height on
}

void ProgressPanel::showTests()
{
    QList<QStringList> texts;
    for (const AnswerRecord::TestResult &test : m_record.lastTests(testsShown))
        texts.append({record_summary::testDateText(test.test),
                      u"%1 din %2"_s.arg(test.right).arg(test.answers), outcome(test)});
    if (texts.isEmpty())
        texts.append({u"Încă niciun test."_s});
    setLines(m_testGrid, testHeadingRows, m_testLines, texts);
    // A screen reader says each cell with its column, not a bare "8".
    static const QStringList spoken = {u"Testul din %1"_s, u"Corecte: %1"_s, u"Nota: %1"_s};
    for (const QList<QLabel *> &line : std::as_const(m_testLines))
        if (line.size() == spoken.size())
            for (int c = 0; c < line.size(); ++c)
                line[c]->setAccessibleName(spoken[c].arg(line[c]->text()));
}

void ProgressPanel::showRules()
{
    QList<QStringList> texts;
    const auto missed =
        record_summary::mostMissedRules(m_record.lastAnswers(answersWeighed), rulesShown);
    for (const record_summary::RuleMisses &rule : missed)
        texts.append({u"%1: %2"_s.arg(
            rule.rule, record_summary::countText(rule.wrong, u"greșeală"_s, u"greșeli"_s))});
    if (texts.isEmpty())
        texts.append({u"Nicio greșeală."_s});
    setLines(m_ruleGrid, ruleHeadingRows, m_ruleLines, texts);
}

void ProgressPanel::setLines(QGridLayout *grid, int headingRows, QList<QList<QLabel *>> &lines,
                             const QList<QStringList> &texts)
{
    for (const QList<QLabel *> &line : std::as_const(lines))
        qDeleteAll(line);
    lines.clear();
    for (int r = 0; r < texts.size(); ++r) {
        QList<QLabel *> line;
        for (int c = 0; c < texts[r].size(); ++c) {
            line << textLabel(texts[r][c], m_content);
            // A line of one cell (a note) spans the columns.
            grid->addWidget(line.last(), headingRows + r, c, 1, texts[r].size() == 1 ? -1 : 1);
            line.last()->show(); // now, so that the size below counts it
        }
        lines << line;
    }
}

QList<QStringList> ProgressPanel::tests() const
{
    QList<QStringList> rows;
    for (const QList<QLabel *> &line : m_testLines) {
        QStringList cells;
        for (const QLabel *cell : line)
            cells << cell->text();
        rows << cells;
    }
    return rows;
}

QStringList ProgressPanel::rules() const
{
    QStringList rows;
    for (const QList<QLabel *> &line : m_ruleLines)
        rows << line.first()->text();
    return rows;
}

/*
 * Shows rule passages as a scrolling column of labels: one lasting heading, then a bold title and
 * the lines of each passage. show() discards the previous labels and builds new ones in the size
 * last given to setPixelSize(), remembering the titles and the marked lines. scrollToMarked() uses
 * the marks of the latest show(), so it is called after it.
 */
#include "RuleTextView.h"

#include "../regulations/RuleTexts.h"
#include "Screens.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int indentPerDepth = 18;
const QColor markColour(255, 240, 170); // a pale yellow behind the named paragraphs

QString titleOf(const regulations::Part &part)
{
    if (part.annex.isEmpty())
        return part.title.isEmpty() ? part.name : part.name + u" — "_s + part.title;
    // The name is taken to begin with the annex: from "Anexa I §2" the 7 characters of "Anexa I"
    // are cut and "§2" goes on the second line.
    const QString section = part.name.mid(part.annex.size()).trimmed(); // "§2"
    QString title = part.annex + u" — "_s + part.annexTitle + u'\n' + section;
    if (!part.title.isEmpty())
        title += u' ' + part.title;
    return title;
}

} // namespace

RuleTextView::RuleTextView(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_lines = new QVBoxLayout(m_content);
    m_lines->setContentsMargins(4, 2, 4, 4);
    m_lines->setSpacing(2);
    m_heading = new QLabel(m_content);
    m_heading->setWordWrap(true);
    m_heading->setTextFormat(Qt::PlainText);
    m_lines->addWidget(m_heading);
    // Takes up the spare height so the lines stay at the top; it must remain the last item, since
    // addLabel() inserts just before it.
    m_lines->addStretch();
    setWidget(m_content);
}

void RuleTextView::setHeading(const QString &heading)
{
    m_heading->setText(heading);
}

void RuleTextView::clear()
{
    // Deleting a label also takes it out of the layout. The lists below point to the same labels
    // and must be emptied too, or scrollToMarked() would use a deleted one.
    for (QLabel *label : std::as_const(m_labels))
        delete label;
    m_labels.clear();
    m_marked.clear();
    m_titles.clear();
    m_markedText.clear();
}

QLabel *RuleTextView::addLabel(const QString &text, int depth, bool bold, bool marked)
{
    auto *label = new QLabel(text, m_content);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(screens::timesNewRoman(m_pixelSize, bold));
    label->setContentsMargins(depth * indentPerDepth + 2, 1, 2, 1);
    if (marked) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, markColour);
        // The background is a fixed pale colour, so the text colour is fixed too; a theme's light
        // text would be unreadable on it.
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        m_marked << label;
    }
    m_lines->insertWidget(m_lines->count() - 1, label); // above the stretch
    m_labels << label;
    return label;
}

bool RuleTextView::show(const QString &r1)
{
    clear();
    const regulations::RuleTexts found =
        regulations::find(regulations::RegulationsText::shipped(), r1);
    QStringList spoken;
    for (const regulations::Passage &passage : found.passages) {
        const QString title = titleOf(*passage.part);
        m_titles << addLabel(title, 0, true, false);
        spoken << title;
        for (const regulations::Line &line : passage.part->lines) {
            const bool marked = regulations::isMarked(line, passage.paragraphs);
            const QString text = line.label.isEmpty()  ? line.text
                                 : line.text.isEmpty() ? line.label
                                                       : line.label + u' ' + line.text;
            addLabel(text, line.depth, false, marked);
            // When no paragraph is named, all the lines go into the spoken text; otherwise only
            // the marked ones join the title.
            if (marked || passage.paragraphs.isEmpty())
                spoken << text;
        }
    }
    m_markedText = spoken.join(u'\n');
    verticalScrollBar()->setValue(0);
    return !found.isEmpty();
}

void RuleTextView::setPixelSize(int pixelSize)
{
    m_pixelSize = pixelSize;
    // Size 20 gives a heading of 18; at 15 and below it stays at 13.
    QFont note = screens::timesNewRoman(std::max(13, pixelSize - 2));
    note.setItalic(true);
    m_heading->setFont(note);
    for (QLabel *label : std::as_const(m_labels))
        label->setFont(screens::timesNewRoman(pixelSize, m_titles.contains(label)));
}

void RuleTextView::scrollToMarked()
{
    if (m_marked.isEmpty())
        return;
    // Labels just added have no position until the layout has run, and the scrolling below reads
    // their positions.
    m_content->layout()->activate();
    setWidgetResizable(true); // takes the new lines into the scroll range at once
    ensureWidgetVisible(m_marked.first(), 0, 0);
    // The first marked line at the top, where the eye starts reading.
    verticalScrollBar()->setValue(m_marked.first()->y());
}

QString RuleTextView::text() const
{
    QStringList lines{m_heading->text()};
    for (const QLabel *label : m_labels)
        lines << label->text();
    return lines.join(u'\n');
}

QString RuleTextView::markedText() const
{
    return m_markedText;
}

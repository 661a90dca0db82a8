/*
 * Turns the text of the Regulations into a list of parts, one for each rule or annex section, and
 * looks them up by name or annex. Parsing runs line by line: a heading opens a part and a fresh
 * reader for it, and the lines after it go to that reader, which files them under paragraph paths
 * such as "(a)(ii)". Input that breaks the format raises FormatError with its line number, so a
 * caller gets a complete text or none.
 */
#include "RegulationsText.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace regulations {

// Text at depth 0 has an empty path; the label test keeps an empty `paragraph` from matching it.
bool Part::hasParagraph(const QString &paragraph) const
{
    for (const Line &line : lines)
        if (!line.label.isEmpty() && line.paragraph == paragraph)
            return true;
    return false;
}

FormatError::FormatError(int line, const QString &what)
    : std::runtime_error(
          QStringLiteral("regulations, line %1: %2").arg(line).arg(what).toStdString()),
      line(line)
{}

namespace {

// Reads the lines of one part: the labels open paragraphs, the depth says whose they are.
class PartReader
{
public:
    explicit PartReader(Part &part) : m_part(part) {}

    void read(const QString &line, int lineNumber)
    {
        m_lineNumber = lineNumber;
        // Two blanks make one level: four give depth 2, three are refused.
        const qsizetype indent = line.size() - QStringView(line).trimmed().size();
        if (indent % 2 != 0)
            throw FormatError(m_lineNumber, QStringLiteral("an odd indentation"));
        const int depth = int(indent / 2);
        const QString content = line.trimmed();
        // One to four lower-case letters in brackets, then a blank or the end of the line: "(iv)
        // text" opens a paragraph, "(a)text" is plain text.
        static const QRegularExpression labelled(
            QStringLiteral("^(\\([a-z]{1,4}\\))(?:\\s+(.*))?$"));
        const QRegularExpressionMatch match = labelled.match(content);
        if (match.hasMatch())
            openParagraph(depth, match.captured(1), match.captured(2));
        else
            addText(depth, content);
    }

private:
    void openParagraph(int depth, const QString &label, const QString &text)
    {
        if (depth > m_open.size())
            throw FormatError(m_lineNumber, QStringLiteral("a subparagraph without its paragraph"));
        // Closes the paragraphs at this depth and below. With (a)(i) open, "(ii)" at depth 1 keeps
        // (a) and gives the path "(a)(ii)".
        m_open.resize(depth);
        m_open << label;
        const QString path = m_open.join(QString());
        if (m_part.hasParagraph(path))
            throw FormatError(m_lineNumber, QStringLiteral("%1%2 twice").arg(m_part.name, path));
        m_part.lines << Line{path, label, text, depth};
    }

    // Unlabelled text belongs to the open paragraph its depth reaches: with (a)(i) open, depth 1
    // returns to "(a)" and closes (i).
    void addText(int depth, const QString &text)
    {
        if (depth > m_open.size())
            throw FormatError(m_lineNumber, QStringLiteral("text deeper than its paragraph"));
        m_open.resize(depth);
        m_part.lines << Line{m_open.join(QString()), QString(), text, depth};
    }

    Part &m_part;
    int m_lineNumber = 0;
    QStringList m_open; // the labels of the paragraphs the next line may belong to
};

} // namespace

RegulationsText RegulationsText::parse(const QString &source)
{
    static const QRegularExpression heading(
        QStringLiteral("^\\[(Rule (\\d{1,2})|Annex (IV|I{1,3})(?: §(\\d{1,2}))?)\\](?: (.*))?$"));
    RegulationsText text;
    QHash<QString, QString> annexTitles;
    std::optional<PartReader> reader;
    const QStringList lines = source.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString(lines[i]).remove(u'\r');
        const int number = i + 1;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch()) {
            const QString name = match.captured(1);
            const QString title = match.captured(5).trimmed();
            if (!match.captured(3).isEmpty() && match.captured(4).isEmpty()) {
                annexTitles.insert(name, title); // an annex: its sections follow
                // Without a reader, text between an annex heading and its first section is refused
                // below.
                reader.reset();
                continue;
            }
            if (text.part(name))
                throw FormatError(number, QStringLiteral("%1 twice").arg(name));
            Part part{name, title, {}, {}, {}};
            if (!match.captured(4).isEmpty()) {
                part.annex = QStringLiteral("Annex %1").arg(match.captured(3));
                if (!annexTitles.contains(part.annex))
                    throw FormatError(number, QStringLiteral("a section before its annex"));
                part.annexTitle = annexTitles.value(part.annex);
            }
            text.m_parts << part;
            // The reader keeps a reference into m_parts, which an append may move; it is therefore
            // replaced right after each append, before another line is read.
            reader.emplace(text.m_parts.last());
            continue;
        }
        if (!reader)
            throw FormatError(number, QStringLiteral("text outside a rule or annex section"));
        reader->read(line, number);
    }
    return text;
}

const RegulationsText &RegulationsText::shipped()
{
    // Parsed at the first call and kept; if that throws, the next call tries again.
    static const RegulationsText text = [] {
        QFile file(QStringLiteral(":/regulations/regulations.txt"));
        if (!file.open(QIODevice::ReadOnly))
            throw FormatError(0, QStringLiteral("the text of the Regulations is missing from "
                                                "the program"));
        return parse(QString::fromUtf8(file.readAll()));
    }();
    return text;
}

// The pointer leads into this object's own list and is valid no longer than the object; null for
// an unknown name.
const Part *RegulationsText::part(const QString &name) const
{
    for (const Part &part : m_parts)
        if (part.name == name)
            return &part;
    return nullptr;
}

// In the order of the source. Rules carry an empty annex, so an empty name would return them.
QList<const Part *> RegulationsText::sectionsOf(const QString &annex) const
{
    QList<const Part *> sections;
    for (const Part &part : m_parts)
        if (part.annex == annex)
            sections << &part;
    return sections;
}

} // namespace regulations

#pragma once

#include <QScrollArea>

class QLabel;
class QVBoxLayout;

// The text of the rules and annex sections a question's R1 names, read-only, scrolled to
// the first paragraph R1 names; those paragraphs are marked. Under a heading the screen
// gives (which text this is). Plain text in labels, so a screen reader reads each line.
class RuleTextView : public QScrollArea
{
public:
    explicit RuleTextView(QWidget *parent = nullptr);

    void setHeading(const QString &heading);
    // Shows what R1 names; false when it names nothing the text has.
    bool show(const QString &r1);
    void setPixelSize(int pixelSize);
    // Scrolls the first marked paragraph into view.
    void scrollToMarked();

    // What it shows, for the tests and the screen reader: every line, and the marked ones
    // (with the titles of their parts).
    QString text() const;
    QString markedText() const;
    const QList<QLabel *> &markedLabels() const { return m_marked; }

private:
    QLabel *addLabel(const QString &text, int depth, bool bold, bool marked);
    void clear();

    QWidget *m_content;
    QVBoxLayout *m_lines;
    QLabel *m_heading;
    QList<QLabel *> m_labels, m_marked, m_titles;
    QString m_markedText;
    int m_pixelSize = 19;
};

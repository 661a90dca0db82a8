#pragma once

#include "BoundField.h"

#include <QImage>
#include <QLabel>

// A picture box that shows the bitmap of one field of its data source's current row,
// centred and not scaled. A bitmap pasted from the clipboard (Ctrl+V, Shift+Insert) is
// stored back as a BMP; Ctrl+X or Shift+Delete gives the picture to the clipboard and
// empties the field; Ctrl+C copies it.
class DBImage : public QLabel
{
public:
    explicit DBImage(QWidget *parent = nullptr);

    void bind(DataSource &source, const QString &field) { m_field.bind(source, field); }
    const QImage &image() const { return m_image; }

    void pasteFromClipboard();
    void cutToClipboard();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showValue();

    BoundField m_field;
    QImage m_image;
    bool m_editable = false;
};

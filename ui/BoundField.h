#pragma once

#include "DataSource.h"

#include <QString>
#include <QVariant>

#include <functional>

// The part every data-aware control shares: which field of which data source it shows,
// reading the current row's value and writing the user's changes back.
class BoundField : public DataLink
{
public:
    // show(): display value(); may throw DataError. setEditable(): whether the user may
    // change the control (the table is open and has a current row).
    BoundField(std::function<void()> show, std::function<void(bool)> setEditable);
    ~BoundField() override;
    BoundField(const BoundField &) = delete;
    BoundField &operator=(const BoundField &) = delete;

    // Binds and shows the current row's value at once.
    void bind(DataSource &source, const QString &field);

    // The field's value in the current row; null when there is none to show.
    QVariant value() const;
    bool editable() const;
    // Writes the user's change into the current row, entering edit mode.
    void write(const QVariant &value);
    // Gives up the current row's pending change (the Escape key).
    void cancelEdit();

    void rowChanged() override;
    void fieldChanged(int field) override;
    void stateChanged() override;
    void detach() override;

private:
    DataSource *m_source = nullptr;
    QString m_field;
    std::function<void()> m_show;
    std::function<void(bool)> m_setEditable;
};

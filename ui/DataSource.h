#pragma once

#include "../data/Table.h"

#include <vector>

// A data-aware control, told by its data source when the table's current row moves or
// one of its fields changes.
class DataLink
{
public:
    virtual ~DataLink() = default;
    // The current row moved or was reloaded; may throw DataError (a picture that cannot
    // be shown), after the control has shown what it can.
    virtual void rowChanged() = 0;
    // A field of the current row was written by someone; never throws.
    virtual void fieldChanged(int field) = 0;
    // The row entered or left editing.
    virtual void stateChanged() {}
    // The data source is going away; the control shows nothing from now on.
    virtual void detach() = 0;
};

// Connects one table to the data-aware controls bound to it. Automatic editing is on:
// a control that the user changes puts the table's current row into editing.
class DataSource : public TableObserver
{
public:
    explicit DataSource(Table &table);
    ~DataSource() override;
    DataSource(const DataSource &) = delete;
    DataSource &operator=(const DataSource &) = delete;

    Table &table() const { return m_table; }

    void addLink(DataLink *link);
    void removeLink(DataLink *link);

    // Writes a value the user gave in a control into the current row, entering edit mode.
    void writeFromControl(const QString &field, const QVariant &value);

    void tableChanged(TableEvent event, int field) override;

private:
    Table &m_table;
    std::vector<DataLink *> m_links;
};

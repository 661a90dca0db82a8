#pragma once

#include "Connection.h"

// Writes that belong together: everything the tables of the connection post between the
// making of a Transaction and its commit() is stored in the file together, or not at all,
// also when the program is killed in between. A Transaction that goes without commit()
// (an error left the block) is rolled back, and every table posted in it goes back to
// the change it had pending before, as if that post had failed.
class Transaction
{
public:
    explicit Transaction(Connection &connection) : m_connection(connection)
    {
        m_connection.begin();
    }
    ~Transaction() { m_connection.rollback(); }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit() { m_connection.commit(); }

private:
    Connection &m_connection;
};

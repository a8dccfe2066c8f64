#pragma once

#include "data/database.h"

// One read transaction for its lifetime, so that every query made meanwhile sees the same
// state of the file even while another program writes. Inside a transaction already, or on a
// closed connection, it does nothing.
class ReadTransaction
{
  public:
    explicit ReadTransaction(CppSQLite3DB &db = SharedDb());
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

  private:
    CppSQLite3DB *m_db = nullptr; // null when it began nothing
};

// One write transaction, begun IMMEDIATE so that no other writer enters between its reads and
// its writes. What commit() does not make durable is rolled back when it ends, so a failure or a
// kill leaves the file as it was. Inside a transaction already, it joins that one.
class WriteTransaction
{
  public:
    explicit WriteTransaction(CppSQLite3DB &db = SharedDb());
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    void commit();

  private:
    CppSQLite3DB *m_db = nullptr; // null when it began nothing or has ended
};

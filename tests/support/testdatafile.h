#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh data file in its own temporary folder, opened on the shared connection with the
// schema in place; closed and removed when the fixture ends.
class TestDataFile
{
  public:
    TestDataFile();
    ~TestDataFile();

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    // Runs statements inside one transaction; for building fixtures quickly.
    void exec(const QStringList &statements);

  private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The rows of `sql` on the shared connection, columns joined by "|" and rows by ";".
QString storedRows(const QString &sql);

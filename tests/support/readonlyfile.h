#pragma once

#include <QString>

// Makes a file one that this process cannot write while the object lives: its write permission
// goes, and where that is not enough (the tests run as root) the file is made immutable.
// isReadOnly() is false when neither works here; the test should then skip.
class ReadOnlyFile
{
  public:
    explicit ReadOnlyFile(const QString &path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    bool isReadOnly() const { return m_readOnly; }

  private:
    QString m_path;
    bool m_immutable = false;
    bool m_readOnly = false;
};

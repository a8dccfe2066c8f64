#pragma once

#include <cstdio>

#include <QByteArray>
#include <QString>

// The report's output: UTF-8 gathered and written in large blocks. Every write and the final
// flush are checked, so a report that a full device or a closed stream cut short fails instead
// of ending as if it were whole.
class CliOutput
{
  public:
    explicit CliOutput(std::FILE *file) : m_file(file) {}
    CliOutput(const CliOutput &) = delete;
    CliOutput &operator=(const CliOutput &) = delete;

    void append(const QString &text);
    void append(const char *text);
    // Writes the rest and flushes the stream; throws CliError when any write failed.
    void finish();

  private:
    void writeBuffer();

    std::FILE *m_file;
    QByteArray m_buffer;
    int m_error = 0; // errno of the first failed write
};

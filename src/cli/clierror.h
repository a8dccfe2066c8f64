#pragma once

#include <stdexcept>

#include <QString>

// A request the tool cannot carry out: bad arguments, or a file it will not use. The message
// is one line for stderr.
class CliError : public std::runtime_error
{
  public:
    explicit CliError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/*
 * Gathers the report as UTF-8 and hands it to the stream a block at a time; a failed write is
 * remembered while appends go on, and finish() turns it into a CliError.
 */
#include "cli/clioutput.h"

#include <cerrno>
#include <cstring>

#include "cli/clierror.h"

namespace {
constexpr qsizetype kBlock = 1 << 20;
} // namespace

void CliOutput::append(const QString &text)
{
    m_buffer += text.toUtf8();
    if (m_buffer.size() >= kBlock)
        writeBuffer();
}

void CliOutput::append(const char *text)
{
    m_buffer += text;
    if (m_buffer.size() >= kBlock)
        writeBuffer();
}

void CliOutput::writeBuffer()
{
    // After a failure nothing more is written, so the first error is the one reported. EIO stands
    // in when errno is 0, since m_error at 0 means success.
    if (!m_error && !m_buffer.isEmpty() &&
        std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()), m_file) !=
            size_t(m_buffer.size()))
        m_error = errno ? errno : EIO;
    // Emptied after a failure too, or the buffer would grow with the rest of the report.
    m_buffer.clear();
}

void CliOutput::finish()
{
    writeBuffer();
    if (!m_error && std::fflush(m_file) != 0)
        m_error = errno ? errno : EIO;
    if (m_error)
        throw CliError(QStringLiteral("cannot write the report: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(m_error))));
}

/*
 * Wraps a line edit whose input mask fixes the shape of the text, and derives the date from that
 * text on demand instead of storing it. Each change of text runs markValidity, which colours the
 * text by what isBlank and dateTime say.
 */
#include "shell/datefield.h"

#include "data/datetimetext.h"

namespace {

constexpr char kDateMask[] = "0000-00-00;_";
constexpr char kDateTimeMask[] = "0000-00-00 00:00;_";
constexpr char kMidnight[] = " 00:00";

} // namespace

CDateField::CDateField(Mode mode, QWidget *parent) : QLineEdit(parent), m_mode(mode)
{
    setInputMask(QLatin1String(mode == Mode::Date ? kDateMask : kDateTimeMask));
    connect(this, &QLineEdit::textChanged, this, &CDateField::markValidity);
}

bool CDateField::isBlank() const
{
    const QString typed = text();
    // The mask's separators stay in text() even when nothing is typed, so isEmpty() would not do;
    // one digit is enough to count as typed.
    return std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
}

std::optional<QDateTime> CDateField::dateTime() const
{
    if (isBlank())
        return std::nullopt;
    const QString typed = text();
    // In Date mode "2024-03-05" is parsed as "2024-03-05 00:00", so one parser serves both modes.
    return ParseDateTimeText(m_mode == Mode::Date ? typed + QLatin1String(kMidnight) : typed);
}

void CDateField::setDateTime(const std::optional<QDateTime> &moment)
{
    if (moment) {
        const QString full = FormatDateTimeText(*moment);
        setText(m_mode == Mode::Date ? full.left(10) : full);
    } else {
        clear();
    }
    // Also when the caller blocked the field's signals.
    markValidity();
}

void CDateField::markValidity()
{
    QPalette palette = this->palette();
    const bool impossible = !isBlank() && !dateTime();
    // Setting the ordinary colour matters as much as the red, which would otherwise outlast the
    // correction.
    palette.setColor(QPalette::Text,
                     impossible ? QColor(Qt::red) : QPalette().color(QPalette::Text));
    setPalette(palette);
}

QString DateBoundText(const CDateField *field, bool lowerBound)
{
    return DateBoundText(field->dateTime(), lowerBound);
}

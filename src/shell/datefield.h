#pragma once

#include <optional>

#include <QDateTime>
#include <QLineEdit>

// A date, or a date and time, typed as YYYY-MM-DD or YYYY-MM-DD HH:MM (24-hour). It may be left
// empty or hold an impossible date; then it holds no date and a filter on it lets everything
// through. An impossible date is shown in red.
class CDateField : public QLineEdit
{
    Q_OBJECT

  public:
    enum class Mode { Date, DateTime };

    explicit CDateField(Mode mode = Mode::Date, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    // Nothing typed at all.
    bool isBlank() const;
    // The date at 00:00 in Date mode; no value when blank or impossible.
    std::optional<QDateTime> dateTime() const;
    void setDateTime(const std::optional<QDateTime> &moment);

  private:
    void markValidity();

    Mode m_mode;
};

// The field's date as date-time text, or the open bound of its side when it holds none.
QString DateBoundText(const CDateField *field, bool lowerBound);

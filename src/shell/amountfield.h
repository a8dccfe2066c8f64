#pragma once

#include <optional>

#include <QLineEdit>

// An amount typed with the user's decimal and thousands separators, after a fixed prefix (a
// currency sign and a blank, or nothing). It may be empty; it takes at most decimals() places,
// unless allowed no minus, and when given one no value above a maximum. Leaving the field groups
// the digits.
class CAmountField : public QLineEdit
{
    Q_OBJECT

  public:
    explicit CAmountField(QWidget *parent = nullptr);

    void setPrefix(const QString &prefix);
    QString prefix() const { return m_prefix; }
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    void setNegativeAllowed(bool allowed);
    bool negativeAllowed() const { return m_negativeAllowed; }
    void setMaximum(double maximum) { m_maximum = maximum; }
    std::optional<double> maximum() const { return m_maximum; }

    // The text after the prefix.
    QString numberText() const;
    bool isEmpty() const { return numberText().isEmpty(); }
    // 0 for an empty field.
    double value() const;
    // The value of a number text typed with the user's separators.
    static double valueOf(const QString &number);
    // Shows the value with decimals() places and grouped digits.
    void setValue(double value);
    void clearValue();

  private:
    void regroup();

    QString m_prefix;
    int m_decimals = 2;
    bool m_negativeAllowed = true;
    std::optional<double> m_maximum;
};

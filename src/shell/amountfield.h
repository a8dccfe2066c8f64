#pragma once

#include <QLineEdit>

// An amount typed with the user's decimal and thousands separators, after a fixed prefix (a
// currency sign and a blank, or nothing). It may be empty; it takes at most decimals() places
// and, unless allowed, no minus. Leaving the field groups the digits.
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

    // The text after the prefix.
    QString numberText() const;
    bool isEmpty() const { return numberText().isEmpty(); }
    // 0 for an empty field.
    double value() const;
    // Shows the value with decimals() places and grouped digits.
    void setValue(double value);
    void clearValue();

  private:
    void regroup();

    QString m_prefix;
    int m_decimals = 2;
    bool m_negativeAllowed = true;
};

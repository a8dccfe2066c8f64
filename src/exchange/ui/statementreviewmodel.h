#pragma once

#include <functional>
#include <vector>

#include <QAbstractTableModel>

#include "exchange/statementmapping.h"

// The lines of a statement as they will be stored, one row each, with a tick for the readable
// ones and the reason beside those left out. It works on the caller's lines, which must
// outlive it; reload() after they are replaced.
class StatementReviewModel : public QAbstractTableModel
{
    Q_OBJECT

  public:
    enum Column { Tick, Line, Date, From, To, Value, Observations, Note, ColumnCount };

    // `accountName` gives the text shown for an account identifier.
    StatementReviewModel(std::vector<StatementLine> &lines, std::function<QString(int)> accountName,
                         QObject *parent = nullptr);

    void reload();
    // Ticks or unticks every readable line.
    void setAllTicked(bool ticked);
    int tickedCount() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

  signals:
    void tickedChanged();

  private:
    QString cellText(const StatementLine &line, int column) const;

    std::vector<StatementLine> &m_lines;
    std::function<QString(int)> m_accountName;
};

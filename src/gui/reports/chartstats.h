#pragma once

#include "core/chart/chart.h"

#include <QWidget>

// The statistics screen's chart: paints its data as bars or as a pie, with the same code as the printed page.
class ChartStats : public QWidget
{
    Q_OBJECT

public:
    explicit ChartStats(QWidget* parent = nullptr);

    const ChartData& data() const { return m_data; }
    void setData(const ChartData& data);
    // Empties the series (nothing is drawn until new data comes).
    void clear();

    ChartKind kind() const { return m_kind; }
    void setKind(ChartKind kind);

    QSize minimumSizeHint() const override { return QSize(560, 300); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartData m_data;
    ChartKind m_kind = ChartKind::Bars;
};

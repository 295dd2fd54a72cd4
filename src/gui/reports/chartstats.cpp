/*
 * A chart widget that keeps its data and kind, and calls update after each change so the next
 * paint event redraws it through ChartPainter.
 */
#include "gui/reports/chartstats.h"

#include <QPainter>

ChartStats::ChartStats(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartStats"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartStats::setData(const ChartData& data)
{
    m_data = data;
    update();
}

void ChartStats::clear()
{
    m_data.points.clear();
    update();
}

void ChartStats::setKind(ChartKind kind)
{
    m_kind = kind;
    update();
}

void ChartStats::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With no points it only fills the area white, so ChartPainter never gets an empty series.
    if (m_data.points.isEmpty()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    ChartPainter::paint(painter, rect(), m_data, m_kind);
}

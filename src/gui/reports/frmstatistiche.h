#pragma once

#include "core/chart/chart.h"
#include "gui/reports/frmstatistiche_form.h"
#include "gui/widgets/applicationscreen.h"

#include <QWidget>

class StatusHints;

// The income statistics: the year's note totals month by month, rounded to the euro, as a 3-D bar or pie
// chart that can be printed. It lives for the whole run and says when it closes.
class TfrmStatistiche : public ApplicationScreen, private TfrmStatisticheForm
{
    Q_OBJECT

public:
    explicit TfrmStatistiche(QWidget* parent = nullptr);

    // btnApri: reads the year's notes and shows the chart.
    void openYear();
    // btnStampa: asks, takes the number of copies, shows the printer dialog and prints.
    void print();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addHints();
    void showKind(ChartKind kind);

    StatusHints* m_hints = nullptr;
};

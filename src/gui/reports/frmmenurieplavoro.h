#pragma once

#include "core/notes/incomesummary.h"
#include "gui/reports/frmmenurieplavoro_form.h"

#include <QWidget>

// The income summary's entry screen: the year, the customer filter and the two dates of the range. It
// checks them and opens the summary (TfrmRiepLavoro) over itself. It lives for the whole run and returns
// to the main menu when closed.
class TfrmMenuRiepLavoro : public QWidget, public TfrmMenuRiepLavoroForm
{
    Q_OBJECT

public:
    explicit TfrmMenuRiepLavoro(QWidget* parent = nullptr);

    // btnVisualizza: checks the request and shows the summary.
    void showSummary();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void wireKeys();
    void showYear();
    void chooseCustomer();
    void checkAndShow();
    void focusOn(IncomeSummary::Focus focus);
};

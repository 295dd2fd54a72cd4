#pragma once

#include "core/notes/incomesummary.h"
#include "gui/reports/frmmenurieplavoro_form.h"
#include "gui/shared/caller.h"
#include "gui/widgets/applicationscreen.h"

#include <QWidget>

// The income summary's entry screen: the year, the customer filter and the two dates of the range. It
// checks them and opens the summary (TfrmRiepLavoro) over itself. It lives for the whole run and says when
// it closes.
class TfrmMenuRiepLavoro : public ApplicationScreen, private TfrmMenuRiepLavoroForm
{
    Q_OBJECT

public:
    explicit TfrmMenuRiepLavoro(QWidget* parent = nullptr);

    // The customer search belongs to another part of the program: the wiring place hands it in. The chosen
    // customer's name becomes the customer filter (impCliente, shown once the search is set).
    void setCustomerSearch(RecordChooser search);

    // btnVisualizza: checks the request and shows the summary.
    void showSummary();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void wireKeys();
    void showYear();
    void chooseCustomer();
    void checkAndShow();
    void focusOn(IncomeSummary::Focus focus);

    RecordChooser m_customerSearch;
};

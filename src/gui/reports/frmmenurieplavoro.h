#pragma once

#include "core/notes/incomesummary.h"

#include <QWidget>

class Picture;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The income summary's entry screen: the year, the customer filter and the two dates of the range. It
// checks them and opens the summary (TfrmRiepLavoro) over itself. It lives for the whole run and returns
// to the main menu when closed.
class TfrmMenuRiepLavoro : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMenuRiepLavoro(QWidget* parent = nullptr);

    QLabel* titAnno = nullptr;
    QLineEdit* txtAnno = nullptr;
    QLabel* titFiltroRicerca = nullptr;
    QLineEdit* txtCliente = nullptr;
    Picture* impCliente = nullptr;
    QGroupBox* grpDataInizio = nullptr;
    QComboBox* txtGiornoInizio = nullptr;
    QComboBox* txtMeseInizio = nullptr;
    QLabel* lblAnnoInizio = nullptr;
    QGroupBox* grpDataFine = nullptr;
    QComboBox* txtGiornoFine = nullptr;
    QComboBox* txtMeseFine = nullptr;
    QLabel* lblAnnoFine = nullptr;
    QPushButton* btnVisualizza = nullptr;
    QPushButton* btnEsci = nullptr;
    QLabel* lblAttendere = nullptr;
    QLabel* lblDataInizio = nullptr;
    QLabel* lblDataFine = nullptr;
    QLabel* lblFile = nullptr;

    // btnVisualizza: checks the request and shows the summary.
    void showSummary();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The controls and their layout (frmmenurieplavoroform.cpp).
    void buildForm();
    QGroupBox* buildDateGroup(const QString& name, const QString& title, QComboBox*& day, const QString& dayName,
                              QComboBox*& month, const QString& monthName, QLabel*& year, const QString& yearName);
    void wireKeys();
    void showYear();
    void chooseCustomer();
    void checkAndShow();
    void focusOn(IncomeSummary::Focus focus);
};

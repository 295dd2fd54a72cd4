#pragma once

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;
class TfrmRicevute;

// " Importazione data": picks a date for one of the note editor's date fields. The opener says which
// one in lblMemory: "ricevute_data" (issue date) or "ricevute_data_ritiro" (pick-up date).
class TfrmCalendario : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCalendario(TfrmRicevute* editor);

    static const QString kIssueDate;  // "ricevute_data"
    static const QString kPickUpDate; // "ricevute_data_ritiro"

    QLabel* lblMemory = nullptr;
    QLabel* lblTitolo = nullptr;
    QCalendarWidget* calAppuntamenti = nullptr;
    QPushButton* btnImportaData = nullptr;
    QPushButton* btnAnnulla = nullptr;

private:
    void importDate();

    TfrmRicevute* m_editor;
};

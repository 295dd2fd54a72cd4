#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;

// " Importazione data": picks a date for one of the note editor's date fields and hands it back
// (chosenDate() after an accepted exec()); the editor writes its own field. Which field it is for is kept
// in the hidden marker lblMemory: "ricevute_data" (issue date) or "ricevute_data_ritiro" (pick-up date).
class TfrmCalendario : public QDialog
{
    Q_OBJECT

public:
    enum class DateField { Issue, PickUp };

    explicit TfrmCalendario(DateField field, QWidget* parent = nullptr);

    static const QString kIssueDate;  // "ricevute_data"
    static const QString kPickUpDate; // "ricevute_data_ritiro"

    // The date picked, once the dialog is accepted.
    QDate chosenDate() const { return m_chosen; }

private:
    QLabel* lblMemory = nullptr;
    QLabel* lblTitolo = nullptr;
    QCalendarWidget* calAppuntamenti = nullptr;
    QPushButton* btnImportaData = nullptr;
    QPushButton* btnAnnulla = nullptr;

    void importDate();

    QDate m_chosen;
};

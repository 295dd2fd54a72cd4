#pragma once

#include "core/notes/incomesummary.h"

#include <QDialog>

class Picture;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class SummaryListPanel;

// The income summary: the lines of the notes in the range, their total, quick find and printing. Created
// by the entry screen for one summary and destroyed when it closes.
class TfrmRiepLavoro : public QDialog
{
    Q_OBJECT

public:
    // What the entry screen gives: its customer filter as typed, the composed dates and the archive.
    struct Request
    {
        QString customerFilter; // txtCliente
        QString startText;      // lblDataInizio
        QString endText;        // lblDataFine
        QString archivePath;    // lblFile
    };

    explicit TfrmRiepLavoro(const Request& request, QWidget* parent = nullptr);

    SummaryListPanel* panel() const { return m_panel; }
    QStringList lines() const;

    // Reads the archive and shows the lines, the total and the interval (when the screen is shown). The
    // notes that cannot be read are left out and named in a message as the screen is shown.
    void fill();
    // btnStampa.
    void print();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    // Enter acts on the focused control only, never on the window's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListView* lstRecords = nullptr;
    QLineEdit* txtTrova = nullptr;
    QPushButton* btnTrova = nullptr;
    QLabel* lblRigo01 = nullptr;
    QLabel* lblRigo02 = nullptr;
    QLabel* infTotKmPercorsi = nullptr;
    QLabel* lblTotCosti = nullptr;
    QLabel* lblTipologia = nullptr;
    QLabel* titTipologia = nullptr;
    QLabel* infIntervallo = nullptr;
    QLabel* lblIntervallo = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnEsci = nullptr;
    Picture* imgGuida = nullptr;
    QLabel* lblConta = nullptr;

    QWidget* buildSummaryBox();

    Request m_request;
    SummaryListPanel* m_panel = nullptr;
    // What went wrong while filling, told when the screen is shown; empty when nothing did.
    QString m_problem;
    // The status line lblStato: a long filling's or print's progress, or else the notice that the summary
    // is incomplete.
    void showStatus(const QString& progress);
    QLabel* m_status = nullptr;
    QString m_notice;
};

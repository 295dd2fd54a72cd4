#pragma once

#include "core/customers/customerhistory.h"
#include "core/lists/summaryreport.h"
#include "gui/shared/screenframe.h"

#include <QByteArray>
#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class SummaryListPanel;

// A customer's history: every note of every yearly archive that belongs to the card on screen, newest
// first, with the number of notes and the totals of the current year and of all years and what is still
// due above the list. A double-click hands the note (its year, position and record) to the note opener
// and closes the window; the list prints and exports as the other lists do.
class TfrmStoricoCliente : public SharedDialog
{
    Q_OBJECT

public:
    // The chosen note: its year, its 1-based position in that year's archive and its record.
    using NoteOpener = std::function<void(int year, qint64 position, const QByteArray& record)>;

    explicit TfrmStoricoCliente(const CustomerHistory::Customer& customer, QWidget* parent = nullptr);

    void setNoteOpener(NoteOpener opener) { m_noteOpener = std::move(opener); }
    // What the counter keeps beside the archives (the links to the card, the notes' states), where present.
    void setCounterSource(CustomerHistory::CounterSource source) { m_counter = std::move(source); }

    // Reads the archives into the list; runs when the window is shown. Escape stops a long reading.
    void fill();
    // Double-click: the selected note to the note opener, then the window closes.
    void openChosenNote();
    // btnStampa and btnEsporta.
    void print();
    void exportFile();

    const QList<CustomerHistory::Note>& notes() const { return m_notes; }

    // The title of the printout.
    static const QString kPrintTitle;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing while the archives are read stops the reading too.
    void done(int result) override;

private:
    void showTotals();
    SummaryReport::PrintedLines printedLines() const;

    CustomerHistory::Customer m_customer;
    CustomerHistory::CounterSource m_counter;
    NoteOpener m_noteOpener;
    QList<CustomerHistory::Note> m_notes;
    bool m_reading = false;
    bool m_stopRequested = false;

    QLabel* m_name = nullptr;
    QLabel* m_thisYear = nullptr;
    QLabel* m_allYears = nullptr;
    QLabel* m_due = nullptr;
    QLabel* m_waiting = nullptr;
    SummaryListPanel* m_panel = nullptr;
};

#pragma once

#include "core/notes/notelookup.h"
#include "core/notes/customernotice.h"
#include "core/notes/notestate.h"
#include "core/report/notesheet.h"
#include "gui/notes/frmcalendario.h"
#include "gui/notes/frmricevute_form.h"
#include "gui/shared/caller.h"
#include "gui/widgets/applicationscreen.h"
#include "gui/widgets/commandopener.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class CardBrowser;
class QAbstractButton;
class QLineEdit;
class SummaryListModel;
class StatusHints;

// The note editor: writes, numbers, browses, corrects and marks as paid the dry-cleaning notes of the
// year chosen in the notes menu. Its controls (TfrmRicevuteForm) are the only copy of the note on screen;
// lblPosizione says where it stands in the year's archive (empty for a new note).
class TfrmRicevute : public ApplicationScreen, private TfrmRicevuteForm
{
    Q_OBJECT

public:
    explicit TfrmRicevute(QWidget* parent = nullptr);

    // The note search, the lists of notes and the export belong to other parts of the program: start-up
    // (ApplicationScreens) hands each in through its setter. An opener receives the editor. A command whose
    // opener is not set (or is set empty) stays out of the toolbar.
    using DialogOpener = CommandOpener<TfrmRicevute>::Opener;
    void setSearchOpener(DialogOpener opener);      // cmdTrova
    void setUnpaidListOpener(DialogOpener opener);  // cmdDaSaldare
    void setOverdueListOpener(DialogOpener opener); // cmdScaduti
    void setExportOpener(DialogOpener opener);      // cmdEsporta
    // The customer search, another part's screen too: it hands back the customer chosen, whose note lines the
    // editor writes into its own customer lines (impCliente, shown once the search is set).
    void setCustomerSearch(RecordChooser search);

    // The notes menu hands over the year: lblFile and the caption.
    void openYear(const QString& yearText);
    // The archive of the chosen year (lblFile), and that year.
    QString archivePath() const;
    QString year() const;

    // Puts a stored note on screen, as browsing does: every field, the total, the paid box and the position
    // (the lists of notes hand their chosen note over this way).
    void showNote(qint64 position, const QByteArray& record);

    // Shows a note found by its code or number (NoteLookup), in its year, with its position; says so when
    // several notes carry that number and the latest is the one shown.
    void showFoundNote(const NoteLookup::Outcome& found);

    // The note as shown, for printing and preview.
    NoteSheetData sheetData() const;

public slots:
    void newNote();
    void duplicateNote();
    void saveNote();
    // The counter: mark the note ready (telling the customer), collected, or list the ready notes.
    void markReady();
    void markCollected();
    void openReadyList();
    void computeTotal();
    void addSelectedItem();
    // txtVaiA + Enter: the note of that number or barcode.
    void goToNote();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectCommands();
    void setUpKeyboard();
    void setUpCommandKeys();
    void setUpHints();
    QList<QAbstractButton*> toolbarCommands() const; // in the order they are seen
    void updateReportCommands();

    void loadPriceList();
    void clearNote();
    void markTotalStale();
    // Leaves the field being edited as its leaving rules want it (an amount gets normalised).
    void settleFocusedField();
    void openCalendar(TfrmCalendario::DateField field);
    void openNumbering();
    void importCustomer();
    void print();
    void preview();
    // The save with its checks; `confirm` false leaves out the confirmation (the caller shows the outcome).
    bool storeNote(bool confirm);

    // The counter (frmricevute_counter.cpp).
    void setUpCounter();
    void showState(qint64 position);
    // The state of the note at `position`, also shown on lblStato; nothing when it cannot be read.
    std::optional<NoteState> readState(qint64 position);
    // The state of the note on screen when it may change: nothing, after saying why, for an unsaved note or a
    // state that cannot be read.
    std::optional<NoteState> stateToChange(qint64 position);
    // Stores `change` of the note's current state and shows the result.
    void changeState(qint64 position, const std::function<NoteState(const NoteState&)>& change);
    // After a save: the note keeps the link to the customer card its lines were imported from.
    void storeCustomerLink(qint64 position);
    // Duplicate: the copy keeps the customer lines of the note at `position`, and so its link to the card.
    void keepCustomerLinkForCopy(qint64 position);
    CustomerNotice::Contacts noticeContacts(const NoteState& state) const;
    CustomerNotice::NoteFacts noticeFacts() const;

    // Record <-> controls.
    QLineEdit* fieldControl(int field) const;
    void showRecord(const QByteArray& bytes);
    QByteArray buildRecord() const;

    QList<QLineEdit*> m_fieldControls; // by TRecRicevuta field, NumRic to Importo14
    // The customer card the customer lines were last imported from (position 0: none), kept with the note
    // when it is saved while its first line still names that customer.
    qint64 m_importedCustomer = 0;
    QString m_importedName;
    CardBrowser* m_browser = nullptr;
    StatusHints* m_hints = nullptr;
    SummaryListModel* m_priceItems = nullptr;
    CommandOpener<TfrmRicevute> m_search;
    CommandOpener<TfrmRicevute> m_unpaidList;
    CommandOpener<TfrmRicevute> m_overdueList;
    CommandOpener<TfrmRicevute> m_export;
    RecordChooser m_customerSearch;
};

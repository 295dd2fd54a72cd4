#pragma once

#include "core/report/notesheet.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class CardBrowser;
class PictureButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class StatusHints;

// The note editor: writes, numbers, browses, corrects and marks as paid the dry-cleaning notes of the
// year chosen in the notes menu. Its controls are the only copy of the note on screen; lblPosizione says
// where it stands in the year's archive (empty for a new note).
class TfrmRicevute : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmRicevute(QWidget* parent = nullptr);

    // The note search, the lists of notes and the export belong to other parts of the program: start-up
    // (ApplicationScreens) hands each in through its setter. An opener receives the editor. A command whose
    // opener is not set (or is set empty) stays out of the toolbar.
    using DialogOpener = std::function<void(TfrmRicevute* editor)>;
    void setSearchOpener(DialogOpener opener);      // cmdTrova
    void setUnpaidListOpener(DialogOpener opener);  // cmdDaSaldare
    void setOverdueListOpener(DialogOpener opener); // cmdScaduti
    void setExportOpener(DialogOpener opener);      // cmdEsporta

    // The notes menu hands over the year: lblFile and the caption.
    void openYear(const QString& yearText);
    // The archive of the chosen year (lblFile).
    QString archivePath() const;

    // Puts the stored note at `position` on screen, as browsing does (used by the lists of notes).
    bool showStoredNote(qint64 position);

    // The note as shown, for printing and preview.
    NoteSheetData sheetData() const;

    static constexpr int kLaundryLines = 5;
    static constexpr int kCustomerLines = 5;
    static constexpr int kServiceLines = 14;
    std::array<QLineEdit*, kLaundryLines> laundryLines() const;
    std::array<QLineEdit*, kCustomerLines> customerLines() const;
    std::array<QLineEdit*, kServiceLines> descriptions() const;
    std::array<QLineEdit*, kServiceLines> amounts() const;

    // Note fields, named after the record fields they edit.
    QLineEdit* txtNumRic = nullptr;
    QLineEdit* txtData = nullptr;
    QLineEdit* txtDataRitiro = nullptr;
    QLineEdit* txtOraRitiro = nullptr;
    QLineEdit* txtLavRigo01 = nullptr;
    QLineEdit* txtLavRigo02 = nullptr;
    QLineEdit* txtLavRigo03 = nullptr;
    QLineEdit* txtLavRigo04 = nullptr;
    QLineEdit* txtLavRigo05 = nullptr;
    QLineEdit* txtCliRigo01 = nullptr;
    QLineEdit* txtCliRigo02 = nullptr;
    QLineEdit* txtCliRigo03 = nullptr;
    QLineEdit* txtCliRigo04 = nullptr;
    QLineEdit* txtCliRigo05 = nullptr;
    QLineEdit* txtDescrizione01 = nullptr;
    QLineEdit* txtImporto01 = nullptr;
    QLineEdit* txtDescrizione02 = nullptr;
    QLineEdit* txtImporto02 = nullptr;
    QLineEdit* txtDescrizione03 = nullptr;
    QLineEdit* txtImporto03 = nullptr;
    QLineEdit* txtDescrizione04 = nullptr;
    QLineEdit* txtImporto04 = nullptr;
    QLineEdit* txtDescrizione05 = nullptr;
    QLineEdit* txtImporto05 = nullptr;
    QLineEdit* txtDescrizione06 = nullptr;
    QLineEdit* txtImporto06 = nullptr;
    QLineEdit* txtDescrizione07 = nullptr;
    QLineEdit* txtImporto07 = nullptr;
    QLineEdit* txtDescrizione08 = nullptr;
    QLineEdit* txtImporto08 = nullptr;
    QLineEdit* txtDescrizione09 = nullptr;
    QLineEdit* txtImporto09 = nullptr;
    QLineEdit* txtDescrizione10 = nullptr;
    QLineEdit* txtImporto10 = nullptr;
    QLineEdit* txtDescrizione11 = nullptr;
    QLineEdit* txtImporto11 = nullptr;
    QLineEdit* txtDescrizione12 = nullptr;
    QLineEdit* txtImporto12 = nullptr;
    QLineEdit* txtDescrizione13 = nullptr;
    QLineEdit* txtImporto13 = nullptr;
    QLineEdit* txtDescrizione14 = nullptr;
    QLineEdit* txtImporto14 = nullptr;
    QLabel* txtTotale = nullptr;
    QCheckBox* chkDaSaldare = nullptr;

    // Screen state.
    QLabel* lblPosizione = nullptr;
    QLabel* lblFile = nullptr;
    QLabel* lblInizio = nullptr;
    QLabel* lblTemp = nullptr;
    QLabel* panInfo = nullptr;

    // Commands.
    PictureButton* cmdNuovo = nullptr;
    PictureButton* cmdDuplica = nullptr;
    PictureButton* cmdSalva = nullptr;
    PictureButton* cmdTrova = nullptr;
    PictureButton* cmdAnteprima = nullptr;
    PictureButton* cmdStampa = nullptr;
    PictureButton* cmdPrimo = nullptr;
    PictureButton* cmdIndietro = nullptr;
    PictureButton* cmdAvanti = nullptr;
    PictureButton* cmdUltimo = nullptr;
    PictureButton* cmdEsporta = nullptr;
    PictureButton* cmdScaduti = nullptr;
    PictureButton* cmdDaSaldare = nullptr;
    PictureButton* cmdGuida = nullptr;
    PictureButton* cmdEsci = nullptr;
    PictureButton* impCliente = nullptr;
    PictureButton* impData = nullptr;
    PictureButton* impDataRitiro = nullptr;
    PictureButton* impNumerazione = nullptr;
    QPushButton* btnTotale = nullptr;
    QPushButton* btnAggiungiVoce = nullptr;
    QPushButton* btnFocus = nullptr;

    // The price list beside the note.
    QListView* lstRecords = nullptr;

public slots:
    void newNote();
    void duplicateNote();
    void saveNote();
    void computeTotal();
    void addSelectedItem();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildToolbar();
    QWidget* buildPriceList();
    QWidget* buildSheet();
    QWidget* buildHeading(QWidget* sheet);
    QWidget* buildLaundryAndCustomer(QWidget* sheet);
    QWidget* buildServiceLines(QWidget* sheet);
    QWidget* buildFooter(QWidget* sheet);
    QLineEdit* makeField(QWidget* parent, const QString& name);
    void connectCommands();
    void setUpKeyboard();
    void setUpHints();
    void updateDialogCommands();

    void loadPriceList();
    void clearNote();
    void markTotalStale();
    // Leaves the field being edited as its leaving rules want it (an amount gets normalised).
    void settleFocusedField();
    void openCalendar(const QString& marker);
    void openNumbering();
    void setOpener(DialogOpener& slot, DialogOpener opener);
    void openDialog(const DialogOpener& opener);
    void importCustomer();
    void print();
    void preview();

    // Record <-> controls.
    QLineEdit* fieldControl(int field) const;
    void showRecord(const QByteArray& bytes);
    QByteArray buildRecord() const;

    QList<QLineEdit*> m_fieldControls; // by TRecRicevuta field, NumRic to Importo14
    CardBrowser* m_browser = nullptr;
    QWidget* m_reportCommands = nullptr; // the toolbar group of the note lists and the export
    StatusHints* m_hints = nullptr;
    QStringListModel* m_priceItems = nullptr;
    DialogOpener m_searchOpener;
    DialogOpener m_unpaidListOpener;
    DialogOpener m_overdueListOpener;
    DialogOpener m_exportOpener;
};

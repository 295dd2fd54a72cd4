#pragma once

#include "core/customers/customersheet.h"
#include "core/lists/archivelines.h"

#include <QByteArray>
#include <QWidget>

class CardBrowser;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class StatusHints;

// The customer card: one customer of Contatti.pro at a time, with new, duplicate, save, browsing, the
// customer search and the list of customers to call back, attachments, print, preview and PDF, the export
// of the archive, the identifier checks and e-mail. An application screen: it lives for the whole run and
// gives the main menu back when it closes.
class TfrmClienti : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmClienti(QWidget* parent = nullptr);

    // The guide of the card, also part of the program's general guide.
    static QString guideTitle();
    static QStringList guideParagraphs();

    // Puts a stored customer on the card, as browsing does: every field, the call-back box, the attachment
    // slots and the position (the lists the card opens hand their chosen customer over this way).
    void showCustomer(qint64 position, const QByteArray& record);

    // The 29 text fields as they are on screen, for the printed card.
    CustomerSheet::CardTexts cardTexts() const;

    // Group 1: personal data
    QLineEdit* txtCliente;
    QLineEdit* txtDataNasc;
    QLineEdit* txtComuneNasc;
    QComboBox* txtProvNasc;
    QLineEdit* txtSesso;
    QLineEdit* txtRecapito;
    QLineEdit* txtIndirizzoRes;
    QComboBox* txtProvRes;
    QLineEdit* txtComuneRes;
    QLineEdit* txtCapRes;
    QLineEdit* txtEstremi;
    // Group 2: telephones and e-mail
    QLineEdit* txtTelCasa;
    QLineEdit* txtTelUff;
    QLineEdit* txtTelCel;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    // Group 3: identifiers
    QLineEdit* txtCodFisc;
    QLineEdit* txtCarta;
    QLineEdit* txtScadeCarta;
    QLineEdit* txtPartitaIva;
    QLineEdit* txtIban;
    // Group 4: document, services, rate and card
    QLineEdit* txtDocumento;
    QLineEdit* txtEnteRil;
    QLineEdit* txtDataRil;
    QLineEdit* txtServizi;
    QLineEdit* txtTariffa;
    QLineEdit* txtTessera;
    // Group 5: open issues and notes
    QLineEdit* txtQuestioni;
    QCheckBox* chkRicontatta;
    QLineEdit* txtNote;

    QToolButton* btnEmail;
    QToolButton* btnCodFisc;
    QToolButton* btnCarta;
    QToolButton* btnPartitaIva;
    QToolButton* btnIban;

    QToolButton* cmdNuovo;
    QToolButton* cmdDuplica;
    QToolButton* cmdFile;
    QToolButton* cmdSalva;
    QToolButton* cmdTrova;
    QToolButton* cmdAnteprima;
    QToolButton* cmdStampa;
    QToolButton* cmdPDF;
    QToolButton* cmdRicontatta;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QToolButton* cmdPrimo;
    QToolButton* cmdIndietro;
    QToolButton* cmdAvanti;
    QToolButton* cmdUltimo;

    QLabel* lblPosizione;
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;
    QLabel* panInfo;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createFields();
    QWidget* createGroups();
    QWidget* createCommandColumn();
    QWidget* createBottomBar();
    void setUpFieldRules();
    void connectCommands();

    // The text field or province box that edits a record field (Cliente .. Note).
    QWidget* editor(int field) const;
    QString fieldText(int field) const;
    void setFieldText(int field, const QString& text);
    QList<QLabel*> attachmentLabels() const; // File01..03, Desc01..03, in record order

    void putRecord(const QByteArray& record);
    QByteArray buildRecord() const;

    void newCard();
    void duplicate();
    void save();
    void findCustomer();
    void showRecontactList();
    void exportArchive();
    void attachFiles();
    void preview();
    void print();
    void createPdf();
    void showCardGuide();
    void sendEmail();
    void checkFiscalCode();
    void checkVatNumber();
    void checkCard();
    void checkIban();

    CardBrowser* m_browser;
    StatusHints* m_hints;
};

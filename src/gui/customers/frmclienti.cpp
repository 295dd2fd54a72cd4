#include "gui/customers/frmclienti.h"

#include "core/clock.h"
#include "core/customers/provinces.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"
#include "gui/checks/checkscreens.h"
#include "gui/customers/cardfieldrules.h"
#include "gui/customers/customerfields.h"
#include "gui/customers/frmexpclienti.h"
#include "gui/customers/frmricontatta.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/platform/guide.h"
#include "gui/platform/messages.h"
#include "gui/platform/reportpreview.h"
#include "gui/platform/reportprinting.h"
#include "gui/platform/shell.h"
#include "gui/platform/tmisc.h"
#include "gui/shared/frmallegacartella.h"
#include "gui/widgets/cardbrowser.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/statushints.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

using F = TRecCliente::Field;

constexpr int kTextFields = CustomerSheet::kCardTextFields;

const QString kNameMissingMessage =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del cliente.");
const QString kDuplicateUnsavedMessage = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata inserita in "
    "archivio.");
const QString kDuplicateReadyMessage =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                   "Salva per inserire la scheda in archivio.");
const QString kPdfDoneQuestion =
    QStringLiteral("L'esportazione della scheda in PDF \u00E8 terminata con successo.\r\n\r\nSi vuole aprire il file?");
const QString kReadyHint = QStringLiteral("Pronto per archiviare una nuova scheda...");

bool isProvince(int field)
{
    return field == F::ProvNasc || field == F::ProvRes;
}

const char* kStyle = R"(
TfrmClienti { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fb, stop:1 #e3ecf5); }
QFrame#groupFrame { background: #ffffff; border: 1px solid #c9d8e8; border-radius: 8px; }
QLabel[role="groupTitle"] { color: #1f5f99; font-weight: bold; font-size: 10pt; }
QLabel[role="caption"] { color: #3b4a5a; }
QFrame#groupFrame QLineEdit { min-height: 24px; padding: 0 4px; border: 1px solid #b8c7d6; border-radius: 3px;
                              background: #ffffff; selection-background-color: #1f5f99; }
QFrame#groupFrame QLineEdit:focus { border: 1px solid #1f5f99; }
QFrame#groupFrame QComboBox { min-height: 24px; }
QFrame#commandColumn { background: #ffffff; border: 1px solid #c9d8e8; border-radius: 8px; }
QFrame#commandColumn QToolButton { text-align: left; padding: 3px 6px; border-radius: 5px; }
QFrame#commandColumn QToolButton:hover { background: #e4effa; }
QFrame#bottomBar { background: #ffffff; border-top: 1px solid #c9d8e8; }
QLabel#panInfo { color: #1f5f99; padding-left: 6px; }
QLabel#lblPosizione { background: #eaf3fb; border: 1px solid #bcd6ee; border-radius: 4px; font-weight: bold;
                      color: #1f5f99; min-width: 56px; }
QLabel#titScheda { color: #1f5f99; font-size: 15pt; font-weight: bold; }
)";

// A decorative picture drawn from its SVG at the screen's pixel density.
QLabel* decoration(const QString& svg, int size)
{
    auto* label = new QLabel;
    label->setFixedSize(size, size);
    label->setPixmap(QIcon(svg).pixmap(QSize(size, size), label->devicePixelRatioF()));
    return label;
}

} // namespace

TfrmClienti::TfrmClienti(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmClienti"));
    setWindowTitle(QStringLiteral(" Brisella - Anagrafica Clienti"));
    setStyleSheet(QString::fromLatin1(kStyle));

    createFields();

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 8, 12, 8);
    body->setSpacing(12);
    body->addWidget(createGroups(), 1);
    body->addWidget(createCommandColumn());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(body, 1);
    root->addWidget(createBottomBar());

    setUpFieldRules();

    m_browser = new CardBrowser(this, lblPosizione,
                                {&ArchivePaths::customers, TRecCliente::Size,
                                 [this](const QByteArray& record) { putRecord(record); },
                                 [this] { return buildRecord(); }, Messages::Kind::Error});
    connectCommands();
    GuideTexts::setSection(GuideTexts::Section::Customers, guideParagraphs());
    setWindowState(Qt::WindowMaximized);
}

void TfrmClienti::createFields()
{
    const auto line = [this](int field) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(CustomerFields::controlName(field));
        edit->setMaxLength(TRecCliente::Layout().field(field).capacity);
        return edit;
    };
    const auto province = [this](int field) {
        auto* box = new QComboBox(this);
        box->setObjectName(CustomerFields::controlName(field));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->addItems(Provinces::codes());
        box->lineEdit()->setMaxLength(TRecCliente::Layout().field(field).capacity);
        box->setMaxVisibleItems(16);
        box->setFixedHeight(26);
        return box;
    };
    txtCliente = line(F::Cliente);
    txtDataNasc = line(F::DataNasc);
    txtComuneNasc = line(F::ComuneNasc);
    txtProvNasc = province(F::ProvNasc);
    txtSesso = line(F::Sesso);
    txtRecapito = line(F::Recapito);
    txtIndirizzoRes = line(F::IndirizzoRes);
    txtProvRes = province(F::ProvRes);
    txtComuneRes = line(F::ComuneRes);
    txtCapRes = line(F::CapRes);
    txtEstremi = line(F::Estremi);
    txtTelCasa = line(F::TelCasa);
    txtTelUff = line(F::TelUff);
    txtTelCel = line(F::TelCel);
    txtFax = line(F::Fax);
    txtEmail = line(F::Email);
    txtCodFisc = line(F::CodFisc);
    txtCarta = line(F::Carta);
    txtScadeCarta = line(F::ScadeCarta);
    txtPartitaIva = line(F::PartitaIva);
    txtIban = line(F::Iban);
    txtDocumento = line(F::Documento);
    txtEnteRil = line(F::EnteRil);
    txtDataRil = line(F::DataRil);
    txtServizi = line(F::Servizi);
    txtTariffa = line(F::Tariffa);
    txtTessera = line(F::Tessera);
    txtQuestioni = line(F::Questioni);
    txtNote = line(F::Note);

    chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), this);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));

    txtDataNasc->setAlignment(Qt::AlignCenter);
    txtSesso->setAlignment(Qt::AlignCenter);
    txtSesso->setFixedWidth(48);
    txtCapRes->setFixedWidth(72);
    txtProvNasc->setFixedWidth(70);
    txtProvRes->setFixedWidth(70);

    const auto small = [this](const char* name, const QString& icon) {
        auto* button = new PictureButton(QString::fromLatin1(name), icon, QString(), this, 20);
        button->setFixedSize(28, 26);
        return button;
    };
    btnEmail = small("btnEmail", QStringLiteral(":/icons/email.svg"));
    btnCodFisc = small("btnCodFisc", QStringLiteral(":/icons/check.svg"));
    btnCarta = small("btnCarta", QStringLiteral(":/icons/check.svg"));
    btnPartitaIva = small("btnPartitaIva", QStringLiteral(":/icons/check.svg"));
    btnIban = small("btnIban", QStringLiteral(":/icons/check.svg"));

    const auto hidden = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->hide();
        return label;
    };
    lblFile01 = hidden("lblFile01");
    lblFile02 = hidden("lblFile02");
    lblFile03 = hidden("lblFile03");
    lblDesc01 = hidden("lblDesc01");
    lblDesc02 = hidden("lblDesc02");
    lblDesc03 = hidden("lblDesc03");
}

QWidget* TfrmClienti::createGroups()
{
    // One field with its caption above it and, for some, a small button on its right. The cell keeps a
    // margin around the field for its highlight frame.
    const auto cell = [this](int field, QToolButton* button = nullptr) {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(4, 0, 4, 4);
        layout->setSpacing(2);
        auto* caption = new QLabel(CustomerFields::caption(field));
        caption->setProperty("role", "caption");
        caption->setBuddy(editor(field));
        layout->addWidget(caption);
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(editor(field), 1);
        if (button)
            row->addWidget(button);
        else if (editor(field)->maximumWidth() < QWIDGETSIZE_MAX)
            row->addStretch(0);
        layout->addLayout(row);
        HighlightFrame::attach(editor(field), QStringLiteral("eff") + editor(field)->objectName().mid(3));
        return box;
    };
    struct Cell
    {
        int field;
        int stretch;
        QToolButton* button = nullptr;
    };
    const auto rowOf = [&cell](std::initializer_list<Cell> cells) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        for (const Cell& c : cells)
            row->addWidget(cell(c.field, c.button), c.stretch, Qt::AlignTop);
        return row;
    };
    const auto group = [](const QString& title, const QString& picture, std::initializer_list<QLayout*> rows) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("groupFrame"));
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(10, 8, 10, 6);
        layout->setSpacing(12);
        auto* icon = decoration(picture, 52);
        layout->addWidget(icon, 0, Qt::AlignTop);
        auto* fields = new QVBoxLayout;
        fields->setSpacing(4);
        auto* caption = new QLabel(title);
        caption->setProperty("role", "groupTitle");
        fields->addWidget(caption);
        for (QLayout* row : rows)
            fields->addLayout(row);
        layout->addLayout(fields, 1);
        return frame;
    };

    auto* chkCell = new QWidget;
    auto* chkLayout = new QVBoxLayout(chkCell);
    chkLayout->setContentsMargins(4, 0, 4, 6);
    chkLayout->addStretch();
    chkLayout->addWidget(chkRicontatta);

    auto* questioni = rowOf({{F::Questioni, 1}});
    questioni->addWidget(chkCell);

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* title = new QLabel(QStringLiteral("Anagrafica Clienti"));
    title->setObjectName(QStringLiteral("titScheda"));
    layout->addWidget(title);
    layout->addWidget(
        group(QStringLiteral("Dati anagrafici e residenza"), QStringLiteral(":/customers/group_personal.svg"),
              {rowOf({{F::Cliente, 5}, {F::DataNasc, 2}, {F::ComuneNasc, 4}, {F::ProvNasc, 0}, {F::Sesso, 0}}),
               rowOf({{F::Recapito, 3}, {F::IndirizzoRes, 5}, {F::ProvRes, 0}, {F::ComuneRes, 4}, {F::CapRes, 0}}),
               rowOf({{F::Estremi, 1}})}));
    layout->addWidget(group(
        QStringLiteral("Recapiti telefonici e posta elettronica"), QStringLiteral(":/customers/group_contacts.svg"),
        {rowOf({{F::TelCasa, 2}, {F::TelUff, 2}, {F::TelCel, 2}, {F::Fax, 2}, {F::Email, 4, btnEmail}})}));
    layout->addWidget(group(QStringLiteral("Codici identificativi e pagamento"),
                            QStringLiteral(":/customers/group_codes.svg"),
                            {rowOf({{F::CodFisc, 4, btnCodFisc},
                                    {F::Carta, 4, btnCarta},
                                    {F::ScadeCarta, 2},
                                    {F::PartitaIva, 3, btnPartitaIva},
                                    {F::Iban, 5, btnIban}})}));
    layout->addWidget(group(QStringLiteral("Documento di riconoscimento e servizi"),
                            QStringLiteral(":/customers/group_document.svg"),
                            {rowOf({{F::Documento, 5}, {F::EnteRil, 4}, {F::DataRil, 3}}),
                             rowOf({{F::Servizi, 5}, {F::Tariffa, 4}, {F::Tessera, 3}})}));
    layout->addWidget(group(QStringLiteral("Questioni in sospeso e note"),
                            QStringLiteral(":/customers/group_issues.svg"), {questioni, rowOf({{F::Note, 1}})}));
    layout->addStretch(1);
    return column;
}

QWidget* TfrmClienti::createCommandColumn()
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("commandColumn"));
    frame->setFixedWidth(190);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(1);
    const auto command = [frame, layout](const char* name, const QString& icon, const QString& caption) {
        auto* button = new PictureButton(QString::fromLatin1(name), icon, caption, frame, 26);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(button);
        return button;
    };
    cmdNuovo = command("cmdNuovo", QStringLiteral(":/icons/new.svg"), QStringLiteral("Nuovo"));
    cmdDuplica = command("cmdDuplica", QStringLiteral(":/icons/duplicate.svg"), QStringLiteral("Duplica"));
    cmdFile = command("cmdFile", QStringLiteral(":/icons/attach.svg"), QStringLiteral("Allega file"));
    cmdSalva = command("cmdSalva", QStringLiteral(":/icons/save.svg"), QStringLiteral("Salva"));
    cmdTrova = command("cmdTrova", QStringLiteral(":/icons/search.svg"), QStringLiteral("Trova"));
    cmdAnteprima = command("cmdAnteprima", QStringLiteral(":/icons/preview.svg"), QStringLiteral("Anteprima"));
    cmdStampa = command("cmdStampa", QStringLiteral(":/icons/print.svg"), QStringLiteral("Stampa"));
    cmdPDF = command("cmdPDF", QStringLiteral(":/customers/pdf.svg"), QStringLiteral("Crea PDF"));
    cmdRicontatta =
        command("cmdRicontatta", QStringLiteral(":/customers/recontact.svg"), QStringLiteral("Da ricontattare"));
    cmdEsporta = command("cmdEsporta", QStringLiteral(":/icons/export.svg"), QStringLiteral("Esporta archivio"));
    cmdGuida = command("cmdGuida", QStringLiteral(":/icons/guide.svg"), QStringLiteral("Guida"));
    cmdEsci = command("cmdEsci", QStringLiteral(":/icons/exit.svg"), QStringLiteral("Esci"));
    layout->addStretch(1);
    QLabel* picture = decoration(QStringLiteral(":/customers/column.svg"), 120);
    picture->setObjectName(QStringLiteral("imgColonna"));
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    return frame;
}

QWidget* TfrmClienti::createBottomBar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("bottomBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 4, 12, 4);
    layout->setSpacing(4);
    panInfo = new QLabel(kReadyHint, bar);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    layout->addWidget(panInfo, 1);
    const auto arrow = [bar, layout](const char* name, const QString& icon) {
        auto* button = new PictureButton(QString::fromLatin1(name), icon, QString(), bar, 24);
        layout->addWidget(button);
        return button;
    };
    cmdPrimo = arrow("cmdPrimo", QStringLiteral(":/icons/first.svg"));
    cmdIndietro = arrow("cmdIndietro", QStringLiteral(":/icons/previous.svg"));
    lblPosizione = new QLabel(bar);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFixedHeight(24);
    layout->addWidget(lblPosizione);
    cmdAvanti = arrow("cmdAvanti", QStringLiteral(":/icons/next.svg"));
    cmdUltimo = arrow("cmdUltimo", QStringLiteral(":/icons/last.svg"));
    return bar;
}

void TfrmClienti::setUpFieldRules()
{
    QList<QWidget*> chain;
    for (int field = 0; field < kTextFields; ++field)
        chain.append(editor(field));
    EnterChain::link(chain, true);

    QList<QWidget*> tabOrder = chain;
    tabOrder.insert(F::Note, chkRicontatta);
    EnterChain::tabOrder(tabOrder);

    KeyFilter::upperCaseWhileTyping(txtSesso);
    KeyFilter::upperCaseWhileTyping(txtCapRes);
    KeyFilter::digitsOnly(txtCarta);
    KeyFilter::digitsOnly(txtPartitaIva);
    KeyFilter::trimAndUpperWhileTyping(txtCodFisc);
    KeyFilter::trimAndUpperWhileTyping(txtIban);
    CardFieldRules::trimWhileTyping(txtEmail);
    for (QComboBox* box : {txtProvNasc, txtProvRes})
        CardFieldRules::provinceBox(box);
}

void TfrmClienti::connectCommands()
{
    m_hints = new StatusHints(panInfo);
    const auto on = [this](QToolButton* button, const QString& hint, auto action) {
        m_hints->add(button, hint);
        connect(button, &QToolButton::clicked, this, action);
    };
    on(cmdNuovo, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."),
       &TfrmClienti::newCard);
    on(cmdDuplica,
       QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
       &TfrmClienti::duplicate);
    on(cmdFile, QStringLiteral("Allega file alla scheda."), &TfrmClienti::attachFiles);
    on(cmdSalva, QStringLiteral("Salva la scheda in archivio."), &TfrmClienti::save);
    on(cmdTrova, QStringLiteral("Trova una scheda in archivio."), &TfrmClienti::findCustomer);
    on(cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa della scheda."), &TfrmClienti::preview);
    on(cmdStampa, QStringLiteral("Stampa la scheda."), &TfrmClienti::print);
    on(cmdPDF, QStringLiteral("Esporta la scheda in formato PDF."), &TfrmClienti::createPdf);
    on(cmdRicontatta, QStringLiteral("Visualizza il riepilogo dei clienti da ricontattare."),
       &TfrmClienti::showRecontactList);
    on(cmdEsporta, QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
       &TfrmClienti::exportArchive);
    on(cmdGuida, QStringLiteral("Visualizza la guida in linea."), &TfrmClienti::showCardGuide);
    on(cmdEsci, QStringLiteral("Esci dalla schermata di lavoro corrente."), [this] { close(); });

    m_hints->add(cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio."));
    m_hints->add(cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio."));
    m_hints->add(cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio."));
    m_hints->add(cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio."));
    connect(cmdPrimo, &QToolButton::clicked, m_browser, &CardBrowser::first);
    connect(cmdIndietro, &QToolButton::clicked, m_browser, &CardBrowser::previous);
    connect(cmdAvanti, &QToolButton::clicked, m_browser, &CardBrowser::next);
    connect(cmdUltimo, &QToolButton::clicked, m_browser, &CardBrowser::last);

    on(btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato."), &TfrmClienti::sendEmail);
    on(btnCodFisc, QStringLiteral("Controlla il codice fiscale."), &TfrmClienti::checkFiscalCode);
    on(btnCarta, QStringLiteral("Controlla il numero di carta di credito."), &TfrmClienti::checkCard);
    on(btnPartitaIva, QStringLiteral("Controlla il numero di partita IVA."), &TfrmClienti::checkVatNumber);
    on(btnIban, QStringLiteral("Controlla l'IBAN."), &TfrmClienti::checkIban);
    m_hints->add(chkRicontatta, QStringLiteral("Spunta questa casella per indicare che il cliente \u00E8 da "
                                               "ricontattare per questioni in sospeso."));

    m_hints->clearOver(this);
    for (QFrame* frame : findChildren<QFrame*>()) {
        if (!qobject_cast<QLabel*>(frame) && !frame->objectName().startsWith(QLatin1String("eff")))
            m_hints->clearOver(frame);
    }
}

QWidget* TfrmClienti::editor(int field) const
{
    static_assert(F::Cliente == 0 && F::Note == kTextFields - 1);
    const QList<QWidget*> editors = {
        txtCliente,   txtDataNasc, txtComuneNasc, txtProvNasc,   txtSesso,  txtRecapito,  txtIndirizzoRes, txtProvRes,
        txtComuneRes, txtCapRes,   txtEstremi,    txtTelCasa,    txtTelUff, txtTelCel,    txtFax,          txtEmail,
        txtCodFisc,   txtCarta,    txtScadeCarta, txtPartitaIva, txtIban,   txtDocumento, txtEnteRil,      txtDataRil,
        txtServizi,   txtTariffa,  txtTessera,    txtQuestioni,  txtNote,
    };
    return editors.at(field);
}

QString TfrmClienti::fieldText(int field) const
{
    if (isProvince(field))
        return static_cast<QComboBox*>(editor(field))->currentText();
    return static_cast<QLineEdit*>(editor(field))->text();
}

void TfrmClienti::setFieldText(int field, const QString& text)
{
    if (isProvince(field))
        static_cast<QComboBox*>(editor(field))->setEditText(text);
    else
        static_cast<QLineEdit*>(editor(field))->setText(text);
}

QList<QLabel*> TfrmClienti::attachmentLabels() const
{
    return {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
}

CustomerSheet::CardTexts TfrmClienti::cardTexts() const
{
    CustomerSheet::CardTexts texts;
    for (int field = 0; field < kTextFields; ++field)
        texts[size_t(field)] = fieldText(field);
    return texts;
}

void TfrmClienti::putRecord(const QByteArray& bytes)
{
    const TRecCliente record(bytes);
    for (int field = 0; field < kTextFields; ++field)
        setFieldText(field, record.text(field));
    const YesNo recontact = record.yesNo(F::Ricontatta);
    if (recontact != YesNo::Other)
        chkRicontatta->setChecked(recontact == YesNo::Yes);
    const QList<QLabel*> labels = attachmentLabels();
    for (int slot = 0; slot < labels.size(); ++slot)
        labels.at(slot)->setText(record.text(F::File01 + slot));
}

QByteArray TfrmClienti::buildRecord() const
{
    TRecCliente record;
    for (int field = 0; field < kTextFields; ++field)
        record.setText(field, fieldText(field));
    record.setYesNo(F::Ricontatta, chkRicontatta->isChecked());
    const QList<QLabel*> labels = attachmentLabels();
    for (int slot = 0; slot < labels.size(); ++slot)
        record.setText(F::File01 + slot, labels.at(slot)->text());
    return record.bytes();
}

void TfrmClienti::showCustomer(qint64 position, const QByteArray& record)
{
    putRecord(record);
    lblPosizione->setText(QString::number(position));
}

void TfrmClienti::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A card shown again from the main menu starts empty; a window restored by the desktop does not.
    if (!event->spontaneous())
        newCard();
}

void TfrmClienti::closeEvent(QCloseEvent* event)
{
    event->accept();
    Shell::returnToMainMenu(this);
}

void TfrmClienti::newCard()
{
    for (int field = 0; field < kTextFields; ++field) {
        if (isProvince(field))
            static_cast<QComboBox*>(editor(field))->setCurrentIndex(-1);
        setFieldText(field, QString());
    }
    for (QLabel* label : attachmentLabels())
        label->clear();
    chkRicontatta->setChecked(false);
    lblPosizione->clear();
    txtCliente->setFocus();
}

void TfrmClienti::save()
{
    if (ShortText::trimmed(txtCliente->text()).isEmpty()) {
        Messages::warning(this, kNameMissingMessage);
        txtCliente->setFocus();
        return;
    }
    m_browser->save();
}

void TfrmClienti::duplicate()
{
    if (ShortText::trimmed(lblPosizione->text()).isEmpty()) {
        Messages::warning(this, kDuplicateUnsavedMessage);
        return;
    }
    for (QLabel* label : attachmentLabels())
        label->clear();
    lblPosizione->clear();
    if (m_browser->count() < 0)
        return;
    txtCliente->setFocus();
    Messages::information(this, kDuplicateReadyMessage);
}

void TfrmClienti::findCustomer()
{
    TfrmTrovaClienti search(this);
    search.lblMemory->setText(QStringLiteral("clienti"));
    search.setCustomerCard(this);
    search.run();
}

void TfrmClienti::showRecontactList()
{
    TfrmRicontatta list(this);
    list.setCustomerCard(this);
    list.run();
}

void TfrmClienti::exportArchive()
{
    TfrmExpClienti exporter(this);
    exporter.run();
}

void TfrmClienti::attachFiles()
{
    AttachmentSlots current;
    for (int slot = 0; slot < AttachmentSlots::kCount; ++slot) {
        current.files[size_t(slot)] = ShortText::trimmed(attachmentLabels().at(slot)->text());
        current.descriptions[size_t(slot)] =
            ShortText::trimmed(attachmentLabels().at(AttachmentSlots::kCount + slot)->text());
    }
    const std::optional<AttachmentSlots> edited = TfrmAllegaCartella::edit(this, QStringLiteral("clienti"), current);
    if (!edited)
        return;
    for (int slot = 0; slot < AttachmentSlots::kCount; ++slot) {
        attachmentLabels().at(slot)->setText(edited->files[size_t(slot)]);
        attachmentLabels().at(AttachmentSlots::kCount + slot)->setText(edited->descriptions[size_t(slot)]);
    }
}

void TfrmClienti::preview()
{
    ReportPreview::run(this, CustomerSheet::report(cardTexts(), Clock::now()));
}

void TfrmClienti::print()
{
    printReport(this, CustomerSheet::report(cardTexts(), Clock::now()));
}

void TfrmClienti::createPdf()
{
    const QString path = CustomerSheet::pdfPath();
    if (!exportReportPdf(CustomerSheet::report(cardTexts(), Clock::now()), path, CustomerSheet::kPdfTitle,
                         CustomerSheet::kPdfTitle))
        return;
    if (Messages::question(this, kPdfDoneQuestion))
        TMisc::Open(u'"' + path + u'"');
}

void TfrmClienti::sendEmail()
{
    TMisc::Open(QStringLiteral("\"mailto:") + ShortText::trimmed(txtEmail->text()) + u'"');
}

void TfrmClienti::checkFiscalCode()
{
    TfrmCodFisc::openForFiscalCodeField(this, ShortText::trimmed(txtCodFisc->text()));
}

void TfrmClienti::checkVatNumber()
{
    TfrmPartitaIva::open(this, ShortText::trimmed(txtPartitaIva->text()));
}

void TfrmClienti::checkCard()
{
    TfrmCarta::open(this, ShortText::trimmed(txtCarta->text()));
}

void TfrmClienti::checkIban()
{
    TfrmIban::open(this, ShortText::trimmed(txtIban->text()));
}

QString TfrmClienti::guideTitle()
{
    return QStringLiteral("Applicazione Anagrafica Clienti.");
}

void TfrmClienti::showCardGuide()
{
    showGuide(this, guideTitle(), guideParagraphs());
}

QStringList TfrmClienti::guideParagraphs()
{
    return {
        QStringLiteral(
            "L'applicazione Anagrafica Clienti memorizza le informazioni relative alle persone che più di frequente si "
            "servono della lavanderia. La creazione delle schede anagrafiche facilita la compilazione delle note di "
            "tintoria grazie ad una funzione di importazione dei dati dall'archivio. Questa app è, in effetti, una "
            "completa rubrica elettronica dotata di funzioni avanzate con cui è possibile controllare la validità del "
            "numero di partita IVA, del codice fiscale, dell'IBAN bancario e del numero di carta di credito, nonché "
            "inviare un messaggio e-mail al cliente selezionato."),
        QStringLiteral("Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi "
                       "di testo che interessano e premere il pulsante Salva. Per modificare una scheda esistente, "
                       "bisogna visualizzarla nella schermata di lavoro usando le frecce di scorrimento dei record o "
                       "la funzione di ricerca, apportare le modifiche desiderate e premere Salva."),
        QStringLiteral(
            "Nell'anagrafica dei clienti è possibile annotare cognome, nome, data e luogo di nascita della persona, "
            "l'indirizzo di residenza, le modalità di pagamento preferite, i recapiti telefonici di casa, ufficio, "
            "cellulare e fax, l'indirizzo e-mail, il telefono preferenziale dove il cliente desidera essere "
            "contattato, il codice fiscale, il numero di partita IVA, il numero di carta di credito con relativa data "
            "di scadenza e l'IBAN bancario. La scheda del cliente consente, inoltre, di registrare gli estremi di un "
            "documento di riconoscimento, i servizi abitualmente richiesti, la tariffa applicata e l'eventuale numero "
            "della tessera rilasciata dalla lavanderia."),
        QStringLiteral(
            "Se esistono importanti questioni in sospeso con il cliente, è possibile prenderne nota nel relativo campo "
            "di testo. Mettendo il segno di spunta sulla casella Da ricontattare, si inserisce la scheda in un elenco "
            "contenente tutti i clienti con questioni in sospeso che vogliono essere richiamati, ad esempio, nel "
            "momento in cui il problema è stato risolto o quando ci sono novità. Per visualizzare tale elenco, basta "
            "fare clic sul pulsante Da ricontattare."),
        QStringLiteral("Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede con dati molto "
                       "simili perché riferite, ad esempio, ai familiari del cliente che risiedono allo stesso "
                       "indirizzo. Per duplicare la scheda di un cliente, basta visualizzare quella già registrata in "
                       "archivio, fare clic sul pulsante Duplica, inserire i nuovi dati e premere Salva."),
        QStringLiteral("Per trovare le schede dei clienti in archivio è possibile utilizzare uno o più filtri di "
                       "ricerca contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti i clienti che "
                       "risiedono in una certa zona, che richiedono abitualmente un determinato servizio, che hanno "
                       "particolari questioni in sospeso con la lavanderia o per i quali è stata registrata una certa "
                       "parola o espressione distintiva nel campo \"Note\"."),
        QStringLiteral(
            "La funzione Allega file consente di abbinare alla scheda di ciascun cliente fino a tre file di qualsiasi "
            "genere che potrebbero contenere, ad esempio, la copia digitale del documento di riconoscimento oppure un "
            "file di Word in cui annotare richieste particolari avanzate dal cliente sul lavaggio dei sui indumenti. "
            "Il contenuto di ogni allegato può essere descritto nell'apposito campo di testo e il file può essere "
            "aperto in qualsiasi momento premendo il pulsante Apri."),
        QStringLiteral(
            "Appositi pulsanti consentono di controllare la validità del codice fiscale del cliente, del numero di "
            "carta di credito, dell'IBAN bancario e del numero di partita IVA. Se il numero di partita IVA è esatto, "
            "il software indicherà quale Ufficio provinciale lo ha rilasciato. Il campo \"E-mail\" è affiancato da un "
            "pulsante che permette di lanciare l'applicazione presente sul proprio computer per la gestione della "
            "posta elettronica compilando in automatico la casella dell'indirizzo del destinatario."),
        QStringLiteral(
            "La scheda di ogni singolo cliente può essere visualizzata in anteprima, stampata su carta o salvata in un "
            "file PDF. L'archivio anagrafico dei clienti può essere esportato in un file di Microsoft Excel "
            "utilizzando una semplice funzione accessibile con pochi clic del mouse. Il foglio di Excel generato potrà "
            "essere aperto con qualsiasi applicazione in grado di gestire i file in formato XLS."),
    };
}

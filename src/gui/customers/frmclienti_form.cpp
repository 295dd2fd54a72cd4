/*
 * Builds the customer card's widgets and their layout. setupForm first creates every field, small
 * button and hidden attachment label on the screen, then places them in the five titled groups on
 * the left, the fixed-width command column on the right and the status and browsing bar below.
 * Each field takes its record field's control name as objectName and that field's capacity in the
 * customer record layout as its length limit. createGroups finds the fields through editor, which
 * maps a record field number to its widget in record order, so the fields must exist before any
 * group is built.
 */
#include "gui/customers/frmclienti_form.h"

#include "core/customers/customersheet.h"
#include "core/customers/provinces.h"
#include "core/store/records.h"
#include "gui/customers/customerfields.h"
#include "gui/widgets/commandkeys.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/picturebutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using F = TRecCliente::Field;

// A decorative picture drawn from its SVG at the screen's pixel density.
QLabel* decoration(const QString& svg, int size)
{
    // The pixmap is rendered at the device pixel ratio the label reports when it is created, so
    // the SVG is drawn at full resolution while the label keeps its size in logical pixels.
    auto* label = new QLabel;
    label->setFixedSize(size, size);
    label->setPixmap(QIcon(svg).pixmap(QSize(size, size), label->devicePixelRatioF()));
    return label;
}

} // namespace

// The five groups of fields on the left, the command column on the right, the status line and the browsing
// arrows below.
void TfrmClientiForm::setupForm(QWidget* screen)
{
    // Runs first because createGroups reaches the fields through editor. Before this call every
    // member is still nullptr, so editor would hand out null pointers.
    createFields(screen);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 8, 12, 8);
    body->setSpacing(12);
    // The groups take all the spare width (stretch 1). The command column keeps the fixed 190
    // pixels that createCommandColumn gives it.
    body->addWidget(createGroups(), 1);
    body->addWidget(createCommandColumn());

    // Zero margins and spacing on the root let the bottom bar run to the screen's edges. Only the
    // body stretches vertically.
    auto* root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(body, 1);
    root->addWidget(createBottomBar());
}

void TfrmClientiForm::createFields(QWidget* screen)
{
    // Builds a one-line field for a record field. Its length limit is that field's capacity in
    // TRecCliente::Layout(), so typing stops at what the record field can hold.
    const auto line = [screen](int field) {
        auto* edit = new QLineEdit(screen);
        edit->setObjectName(CustomerFields::controlName(field));
        edit->setMaxLength(TRecCliente::Layout().field(field).capacity);
        return edit;
    };
    // Builds a province box. It is editable, so any code can be typed. NoInsert keeps typed text
    // out of the list, and the null completer stops typing from auto-filling from the list. The
    // list holds Provinces::codes(), and the length limit is the record field's capacity, as for
    // text fields.
    const auto province = [screen](int field) {
        auto* box = new QComboBox(screen);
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
    // Each member is created from its own F:: field. editor lists the same members in this record
    // order.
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

    // The call-back box is not one of the 29 text fields: it has no record capacity here and
    // editor never returns it.
    chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), screen);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));

    // Sesso, CapRes and the two province boxes get fixed widths. In createGroups a fixed maximum
    // width decides whether a stretch is added beside the field.
    txtDataNasc->setAlignment(Qt::AlignCenter);
    txtSesso->setAlignment(Qt::AlignCenter);
    txtSesso->setFixedWidth(48);
    txtCapRes->setFixedWidth(72);
    txtProvNasc->setFixedWidth(70);
    txtProvRes->setFixedWidth(70);

    // The small buttons beside fields have a 20-pixel icon and no caption. They are fixed at 28 by
    // 26, the same height as the province boxes.
    const auto small = [screen](const char* name, const QString& icon) {
        auto* button = new PictureButton(QString::fromLatin1(name), icon, QString(), screen, 20);
        button->setFixedSize(28, 26);
        return button;
    };
    btnEmail = small("btnEmail", QStringLiteral(":/icons/email.svg"));
    btnCodFisc = small("btnCodFisc", QStringLiteral(":/icons/check.svg"));
    btnCarta = small("btnCarta", QStringLiteral(":/icons/check.svg"));
    btnPartitaIva = small("btnPartitaIva", QStringLiteral(":/icons/check.svg"));
    btnIban = small("btnIban", QStringLiteral(":/icons/check.svg"));

    // The attachment file and description labels are created hidden and are never added to any
    // layout, so they keep text without ever appearing on the card.
    const auto hidden = [screen](const char* name) {
        auto* label = new QLabel(screen);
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

QWidget* TfrmClientiForm::createGroups()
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
        // The buddy makes a shortcut in the caption, if it has one, move focus to the field.
        caption->setBuddy(editor(field));
        layout->addWidget(caption);
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(editor(field), 1);
        // A field whose maximum width is fixed and that has no button gets a zero-stretch item
        // after it. That item takes the row width the field cannot use.
        if (button)
            row->addWidget(button);
        else if (editor(field)->maximumWidth() < QWIDGETSIZE_MAX)
            row->addStretch(0);
        layout->addLayout(row);
        // The highlight frame's name is "eff" followed by the field's objectName from its fourth
        // character. For example, txtCliente gives "effCliente".
        HighlightFrame::attach(editor(field), QStringLiteral("eff") + editor(field)->objectName().mid(3));
        return box;
    };
    // stretch is the cell's share of its row's width. The fixed-width fields use 0 so they never
    // grow.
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
        // On a tall screen each row takes a share of the height the window has to spare.
        for (QLayout* row : rows) {
            fields->addLayout(row);
            fields->addStretch(1);
        }
        layout->addLayout(fields, 1);
        return frame;
    };

    // The stretch above the check box pushes it to the bottom of its cell, level with the
    // Questioni field rather than with its caption.
    auto* chkCell = new QWidget;
    auto* chkLayout = new QVBoxLayout(chkCell);
    chkLayout->setContentsMargins(4, 0, 4, 6);
    chkLayout->addStretch();
    chkLayout->addWidget(chkRicontatta);

    // The Questioni row is built by rowOf and the check box cell is appended afterwards, because
    // cell only builds record text fields.
    auto* questioni = rowOf({{F::Questioni, 1}});
    questioni->addWidget(chkCell);

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* title = new QLabel(QStringLiteral("Anagrafica Clienti"));
    title->setObjectName(QStringLiteral("titScheda"));
    layout->addWidget(title);
    // The group stretch factors 3, 1, 1, 2 and 2 divide the column's spare height. The first
    // group, with three rows, gets 3 of the 9 shares.
    layout->addWidget(
        group(QStringLiteral("Dati anagrafici e residenza"), QStringLiteral(":/customers/group_personal.svg"),
              {rowOf({{F::Cliente, 5}, {F::DataNasc, 2}, {F::ComuneNasc, 4}, {F::ProvNasc, 0}, {F::Sesso, 0}}),
               rowOf({{F::Recapito, 3}, {F::IndirizzoRes, 5}, {F::ProvRes, 0}, {F::ComuneRes, 4}, {F::CapRes, 0}}),
               rowOf({{F::Estremi, 1}})}),
        3);
    layout->addWidget(
        group(QStringLiteral("Recapiti telefonici e posta elettronica"),
              QStringLiteral(":/customers/group_contacts.svg"),
              {rowOf({{F::TelCasa, 2}, {F::TelUff, 2}, {F::TelCel, 2}, {F::Fax, 2}, {F::Email, 4, btnEmail}})}),
        1);
    layout->addWidget(group(QStringLiteral("Codici identificativi e pagamento"),
                            QStringLiteral(":/customers/group_codes.svg"),
                            {rowOf({{F::CodFisc, 4, btnCodFisc},
                                    {F::Carta, 4, btnCarta},
                                    {F::ScadeCarta, 2},
                                    {F::PartitaIva, 3, btnPartitaIva},
                                    {F::Iban, 5, btnIban}})}),
                      1);
    layout->addWidget(group(QStringLiteral("Documento di riconoscimento e servizi"),
                            QStringLiteral(":/customers/group_document.svg"),
                            {rowOf({{F::Documento, 5}, {F::EnteRil, 4}, {F::DataRil, 3}}),
                             rowOf({{F::Servizi, 5}, {F::Tariffa, 4}, {F::Tessera, 3}})}),
                      2);
    layout->addWidget(group(QStringLiteral("Questioni in sospeso e note"),
                            QStringLiteral(":/customers/group_issues.svg"), {questioni, rowOf({{F::Note, 1}})}),
                      2);
    return column;
}

QWidget* TfrmClientiForm::createCommandColumn()
{
    // The command buttons expand to the column's fixed 190-pixel width. They stack in the order of
    // the command calls below, with the stretch and the column picture at the bottom.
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

QWidget* TfrmClientiForm::createBottomBar()
{
    // In the bottom bar the status line takes the spare width. The key label, the first and
    // previous arrows, the position label and the next and last arrows follow it at their own
    // sizes.
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("bottomBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 4, 12, 4);
    layout->setSpacing(4);
    panInfo = new QLabel(bar);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setProperty("role", QStringLiteral("statusLine"));
    layout->addWidget(panInfo, 1);
    lblTasto = CommandKeys::makeKeyLabel(bar);
    layout->addWidget(lblTasto);
    layout->addSpacing(12);
    const auto arrow = [bar, layout](const char* name, const QString& icon) {
        auto* button = new PictureButton(QString::fromLatin1(name), icon, QString(), bar, 24);
        layout->addWidget(button);
        return button;
    };
    cmdPrimo = arrow("cmdPrimo", QStringLiteral(":/icons/first.svg"));
    cmdIndietro = arrow("cmdIndietro", QStringLiteral(":/icons/previous.svg"));
    lblPosizione = new QLabel(bar);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setProperty("role", QStringLiteral("position"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFixedHeight(24);
    layout->addWidget(lblPosizione);
    cmdAvanti = arrow("cmdAvanti", QStringLiteral(":/icons/next.svg"));
    cmdUltimo = arrow("cmdUltimo", QStringLiteral(":/icons/last.svg"));
    return bar;
}

QWidget* TfrmClientiForm::editor(int field) const
{
    // The list index must equal the record field number. The assertion pins Cliente to 0 and Note
    // to the last card text field, so field must lie between Cliente and Note.
    static_assert(F::Cliente == 0 && F::Note == CustomerSheet::kCardTextFields - 1);
    // The entries follow the order of TRecCliente::Field and are rebuilt on every call.
    const QList<QWidget*> editors = {
        txtCliente,   txtDataNasc, txtComuneNasc, txtProvNasc,   txtSesso,  txtRecapito,  txtIndirizzoRes, txtProvRes,
        txtComuneRes, txtCapRes,   txtEstremi,    txtTelCasa,    txtTelUff, txtTelCel,    txtFax,          txtEmail,
        txtCodFisc,   txtCarta,    txtScadeCarta, txtPartitaIva, txtIban,   txtDocumento, txtEnteRil,      txtDataRil,
        txtServizi,   txtTariffa,  txtTessera,    txtQuestioni,  txtNote,
    };
    return editors.at(field);
}

/*
 * Builds every widget of the price-list card and lays them out. createControls makes the fifteen
 * fields, the stock and value buttons, the hidden attachment labels and btnFocus; only after that
 * are the toolbar, the three sections and the status line made and stacked, so that each layout
 * places controls that already exist. fields() is the single list that maps screen fields to
 * record field numbers, and createSections indexes it by TRecServizio::Field. Only the sections
 * grow with the window; the toolbar and status line keep their height.
 */
#include "gui/pricelist/frmservizi_form.h"

#include "core/pricelist/pricecard.h"
#include "core/store/records.h"
#include "gui/widgets/commandkeys.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/picturebutton.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using F = TRecServizio::Field;

// Icon size passed to every toolbar PictureButton.
constexpr int kToolbarIcon = 28;
// Minimum width that section sets on column 0 of each grid.
constexpr int kCaptionWidth = 200;

// These labels only carry attachment data: they are parented to the screen, hidden, and never
// placed in a layout.
QLabel* hiddenLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
}

// Tagged with role "caption"; sections, titles, separators and the status line carry their own
// role values.
QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setProperty("role", "caption");
    return label;
}

// A vertical line between groups of toolbar commands.
QFrame* separator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setProperty("role", "separator");
    return line;
}

// A white section: its picture on the left, an optional title and the grid of captions and fields.
QFrame* section(const QString& picture, const QString& title, QGridLayout* grid)
{
    auto* frame = new QFrame;
    frame->setProperty("role", "section");
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(12, 10, 16, 10);
    layout->setSpacing(14);
    // The picture is aligned to the top of the section instead of being centred with the rows.
    layout->addWidget(new Picture(QString(), picture, QSize(48, 48), frame), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    // An empty title adds no heading above the grid.
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title);
        heading->setProperty("role", "sectionTitle");
        column->addWidget(heading);
    }
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    // The captions of the three sections line up in one column.
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    // On a tall screen each row takes a share of the height the window has to spare, its controls in the middle.
    for (int item = 0; item < grid->count(); ++item)
        grid->itemAt(item)->setAlignment(Qt::AlignVCenter);
    // Equal stretch on every row: a grid of four rows splits its spare height into four equal
    // parts.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowStretch(row, 1);
    column->addLayout(grid, 1);
    layout->addLayout(column, 1);
    return frame;
}

} // namespace

void TfrmServiziForm::setupForm(QWidget* screen)
{
    createControls(screen);
    // Zero margins and spacing let the toolbar and status line reach the window edges; only the
    // sections, with stretch 1, take the spare height.
    auto* root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(createToolbar());
    root->addWidget(createSections(), 1);
    root->addWidget(createStatusLine());
}

QList<QLineEdit*> TfrmServiziForm::fields() const
{
    // The assertion checks the two ends of the list: the first entry is field 0 and the fifteenth
    // is kEditedFields - 1, so an edit's index in the list is its record field number.
    static_assert(F::Descrizione == 0 && F::Ordine == PriceCard::kEditedFields - 1);
    return {txtDescrizione,  txtPrezzo,   txtTipologia,   txtTempi, txtSupplementi, txtPersonale, txtNote,  txtMarca,
            txtCollocazione, txtGiacenza, txtSottoscorta, txtCosto, txtValore,      txtFornitore, txtOrdine};
}

void TfrmServiziForm::createControls(QWidget* screen)
{
    // Each field takes its object name and maximum length from its record field, so typing cannot
    // exceed that field's capacity in the record.
    const auto field = [screen](int recordField) {
        auto* edit = new QLineEdit(screen);
        edit->setObjectName(PriceCard::controlName(recordField));
        edit->setMaxLength(TRecServizio::Layout().field(recordField).capacity);
        QFont font = edit->font();
        font.setPointSize(12);
        font.setBold(true);
        edit->setFont(font);
        // Prices and amounts are right-aligned in 150 pixels and whole numbers centred in 110;
        // text fields keep no fixed width and follow their grid column.
        switch (PriceCard::numberKind(recordField)) {
        case PriceCard::NumberKind::Price:
        case PriceCard::NumberKind::Amount:
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edit->setFixedWidth(150);
            break;
        case PriceCard::NumberKind::WholeNumber:
            edit->setAlignment(Qt::AlignCenter);
            edit->setFixedWidth(110);
            break;
        case PriceCard::NumberKind::Text:
            break;
        }
        return edit;
    };
    txtDescrizione = field(F::Descrizione);
    txtPrezzo = field(F::Prezzo);
    txtTipologia = field(F::Tipologia);
    txtTempi = field(F::Tempi);
    txtSupplementi = field(F::Supplementi);
    txtPersonale = field(F::Personale);
    txtNote = field(F::Note);
    txtMarca = field(F::Marca);
    txtCollocazione = field(F::Collocazione);
    txtGiacenza = field(F::Giacenza);
    txtSottoscorta = field(F::Sottoscorta);
    txtCosto = field(F::Costo);
    txtValore = field(F::Valore);
    txtFornitore = field(F::Fornitore);
    txtOrdine = field(F::Ordine);

    const auto button = [screen](const char* name, const QString& text) {
        auto* pushButton = new QPushButton(text, screen);
        pushButton->setObjectName(QString::fromLatin1(name));
        pushButton->setCursor(Qt::PointingHandCursor);
        return pushButton;
    };
    btnAggiungi = button("btnAggiungi", QStringLiteral("+"));
    btnSottrai = button("btnSottrai", QStringLiteral("-"));
    btnValore = button("btnValore", QStringLiteral("Calcola valore"));
    // Both sign buttons are fixed at 34 by 30 pixels so they sit beside the stock field.
    for (QPushButton* sign : {btnAggiungi, btnSottrai})
        sign->setFixedSize(34, 30);

    lblFile01 = hiddenLabel("lblFile01", screen);
    lblFile02 = hiddenLabel("lblFile02", screen);
    lblFile03 = hiddenLabel("lblFile03", screen);
    lblDesc01 = hiddenLabel("lblDesc01", screen);
    lblDesc02 = hiddenLabel("lblDesc02", screen);
    lblDesc03 = hiddenLabel("lblDesc03", screen);

    // A button without size that only takes the focus away from the fields, so that the field being edited
    // is left (and normalised) before a command runs.
    btnFocus = new QPushButton(screen);
    btnFocus->setObjectName(QStringLiteral("btnFocus"));
    btnFocus->setFlat(true);
    // ClickFocus keeps it out of the Tab chain, while setFocus from code still reaches it.
    btnFocus->setFocusPolicy(Qt::ClickFocus);
    // With a zero geometry and no layout, the button takes no space on screen.
    btnFocus->setGeometry(0, 0, 0, 0);
}

QWidget* TfrmServiziForm::createToolbar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("toolbar"));
    const auto command = [bar](const char* name, const char* icon, const QString& text) {
        // An icon such as "icons/new" becomes the resource ":/icons/new.svg".
        return new PictureButton(QString::fromLatin1(name), QStringLiteral(":/%1.svg").arg(QLatin1String(icon)), text,
                                 bar, kToolbarIcon);
    };
    cmdNuovo = command("cmdNuovo", "icons/new", QStringLiteral("Nuovo"));
    cmdDuplica = command("cmdDuplica", "icons/duplicate", QStringLiteral("Duplica"));
    cmdSalva = command("cmdSalva", "icons/save", QStringLiteral("Salva"));
    cmdTrova = command("cmdTrova", "icons/search", QStringLiteral("Trova"));
    cmdFile = command("cmdFile", "icons/attach", QStringLiteral("Allega file"));
    cmdStampa = command("cmdStampa", "icons/print", QStringLiteral("Stampa"));
    // The four navigation commands have no text, only their icons.
    cmdPrimo = command("cmdPrimo", "icons/first", QString());
    cmdIndietro = command("cmdIndietro", "icons/previous", QString());
    cmdAvanti = command("cmdAvanti", "icons/next", QString());
    cmdUltimo = command("cmdUltimo", "icons/last", QString());
    cmdEsporta = command("cmdEsporta", "icons/export", QStringLiteral("Esporta"));
    cmdSottoscorta = command("cmdSottoscorta", "pricelist/lowstock", QStringLiteral("Sottoscorta"));
    cmdGuida = command("cmdGuida", "icons/guide", QStringLiteral("Guida"));
    cmdEsci = command("cmdEsci", "icons/exit", QStringLiteral("Esci"));

    // The position label sits between previous and next in the toolbar.
    lblPosizione = new QLabel(bar);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setProperty("role", QStringLiteral("position"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFixedHeight(30);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->setSpacing(4);
    for (QWidget* widget : {cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdFile, cmdStampa})
        layout->addWidget(widget);
    layout->addWidget(separator());
    // The static_casts give the initializer list a single element type, since PictureButton and
    // QLabel pointers differ.
    for (QWidget* widget :
         {static_cast<QWidget*>(cmdPrimo), static_cast<QWidget*>(cmdIndietro), static_cast<QWidget*>(lblPosizione),
          static_cast<QWidget*>(cmdAvanti), static_cast<QWidget*>(cmdUltimo)})
        layout->addWidget(widget);
    layout->addWidget(separator());
    for (QWidget* widget : {cmdEsporta, cmdSottoscorta})
        layout->addWidget(widget);
    // The stretch pushes Guida and Esci to the right end of the toolbar.
    layout->addStretch();
    layout->addWidget(cmdGuida);
    layout->addWidget(cmdEsci);
    return bar;
}

QWidget* TfrmServiziForm::createSections()
{
    const auto captionOf = [](int recordField) { return caption(PriceCard::caption(recordField)); };

    auto* general = new QGridLayout;
    general->addWidget(captionOf(F::Descrizione), 0, 0);
    general->addWidget(txtDescrizione, 0, 1);
    general->addWidget(captionOf(F::Prezzo), 0, 2);
    general->addWidget(txtPrezzo, 0, 3);
    // Tipologia, Tempi and Supplementi fill rows 1 to 3, each field spanning columns 1 to 3 below
    // description and price.
    int row = 1;
    for (int recordField : {F::Tipologia, F::Tempi, F::Supplementi}) {
        general->addWidget(captionOf(recordField), row, 0);
        // fields().at accepts a record field number because the list is in record order.
        general->addWidget(fields().at(recordField), row++, 1, 1, 3);
    }
    // Only the description column stretches; the price keeps its fixed width.
    general->setColumnStretch(1, 1);

    auto* staff = new QGridLayout;
    staff->addWidget(captionOf(F::Personale), 0, 0);
    staff->addWidget(txtPersonale, 0, 1);
    staff->addWidget(captionOf(F::Note), 1, 0);
    staff->addWidget(txtNote, 1, 1);
    staff->setColumnStretch(1, 1);

    // Stock row: the stock, the two sign buttons, then the low-stock threshold followed by its
    // trailing caption.
    auto* stockRow = new QHBoxLayout;
    stockRow->setSpacing(6);
    stockRow->addWidget(txtGiacenza);
    stockRow->addWidget(btnAggiungi);
    stockRow->addWidget(btnSottrai);
    stockRow->addSpacing(24);
    stockRow->addWidget(captionOf(F::Sottoscorta));
    stockRow->addWidget(txtSottoscorta);
    stockRow->addWidget(caption(QStringLiteral("pezzi rimasti.")));
    stockRow->addStretch();

    // Value row: the cost, then the value caption, the value and the Calcola valore button.
    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(6);
    valueRow->addWidget(txtCosto);
    valueRow->addSpacing(24);
    valueRow->addWidget(captionOf(F::Valore));
    valueRow->addWidget(txtValore);
    valueRow->addWidget(btnValore);
    valueRow->addStretch();

    // Store grid of five rows: brand and location share row 0, and the stock and value rows span
    // columns 1 to 3.
    auto* store = new QGridLayout;
    store->addWidget(captionOf(F::Marca), 0, 0);
    store->addWidget(txtMarca, 0, 1);
    store->addWidget(captionOf(F::Collocazione), 0, 2);
    store->addWidget(txtCollocazione, 0, 3);
    store->addWidget(captionOf(F::Giacenza), 1, 0);
    store->addLayout(stockRow, 1, 1, 1, 3);
    store->addWidget(captionOf(F::Costo), 2, 0);
    store->addLayout(valueRow, 2, 1, 1, 3);
    store->addWidget(captionOf(F::Fornitore), 3, 0);
    store->addWidget(txtFornitore, 3, 1, 1, 3);
    store->addWidget(captionOf(F::Ordine), 4, 0);
    store->addWidget(txtOrdine, 4, 1, 1, 3);
    // Spare width goes to columns 1 and 3 in the ratio 2 to 3.
    store->setColumnStretch(1, 2);
    store->setColumnStretch(3, 3);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(10);
    // The sections share the height by their number of rows.
    layout->addWidget(section(QStringLiteral(":/pricelist/tag.svg"), QString(), general), general->rowCount());
    layout->addWidget(section(QStringLiteral(":/pricelist/staff.svg"), QString(), staff), staff->rowCount());
    layout->addWidget(section(QStringLiteral(":/pricelist/store.svg"),
                              QStringLiteral("INFORMAZIONI SU PRODOTTO IN MAGAZZINO"), store),
                      store->rowCount() + 1);

    // The highlight frames go on once the fields sit in their sections.
    for (QLineEdit* edit : fields())
        HighlightFrame::attach(edit, QStringLiteral("eff") + edit->objectName().mid(3));
    return page;
}

QWidget* TfrmServiziForm::createStatusLine()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("statusLine"));
    panInfo = new QLabel(bar);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setProperty("role", QStringLiteral("statusLine"));
    // The key label comes from CommandKeys; the card later gives it to its status hints.
    lblTasto = CommandKeys::makeKeyLabel(bar);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 3, 8, 3);
    // panInfo takes the spare width; the key label keeps its own size at the right.
    layout->addWidget(panInfo, 1);
    layout->addWidget(lblTasto);
    return bar;
}

/*
 * Builds the note editor's widget tree. setupForm creates the hidden state labels, the focus
 * button and the status line, then stacks the toolbar, the body and the status line in one
 * vertical layout; the body holds the price list and the note sheet. Each build method creates its
 * controls as children of the widget it is given, stores them in the struct's members and returns
 * a container for its caller to place. So setupForm must run before any member or any of the four
 * array accessors is used; until then every member is null. Record fields come from makeField,
 * which takes each field's maximum length from the note record layout, looked up by the field's
 * name.
 */
#include "gui/notes/frmricevute_form.h"

#include "core/store/records.h"
#include "gui/notes/priceitemdelegate.h"
#include "gui/widgets/commandkeys.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/picturebutton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Fixed height that makeField gives every record field; the service lines then relax it to a range
// from this value up to kServiceLineHeight.
constexpr int kLineHeight = 22;
// A service line may grow this far on a tall screen; the height left over goes below the lines.
constexpr int kServiceLineHeight = 26;

// Passed as the last argument to every toolbar PictureButton; the sheet's own picture buttons pass
// 22 instead.
constexpr int kToolbarIcon = 28;

QString twoDigits(int n)
{
    // Zero-padded to two decimal digits: 3 gives "03" and 14 stays "14". Field names such as
    // txtLavRigo01 and txtDescrizione14 are built with it, and so are the record names they look
    // up.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QLabel* caption(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    // The object name is set only when one is given, so unnamed captions keep an empty one; the
    // "role" property is what a style sheet can select on.
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setProperty("role", QStringLiteral("caption"));
    return label;
}

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("section"));
    return label;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    // A vertical line between toolbar groups; its look is left to whatever matches the "separator"
    // role.
    line->setFrameShape(QFrame::VLine);
    line->setProperty("role", QStringLiteral("separator"));
    return line;
}

QLabel* hiddenLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Hidden and never added to a layout, so the label takes no room and only carries its text. It
    // can be reached by member or by object name.
    label->hide();
    return label;
}

// Each field is named "txt" + the record field it edits, and takes at most that field's capacity.
QLineEdit* makeField(QWidget* parent, const QString& name)
{
    // name.mid(3) drops the "txt" prefix, so "txtNumRic" looks up the record field "NumRic". The
    // assertion, active only in debug builds, requires every field name to match a record field.
    const RecordLayout& layout = TRecRicevuta::Layout();
    const int recordField = layout.indexOf(name.mid(3).toLatin1().constData());
    Q_ASSERT(recordField >= 0);
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // Capping the typed length at the field's capacity keeps what the user enters within what the
    // record can hold.
    field->setMaxLength(layout.field(recordField).capacity);
    field->setFixedHeight(kLineHeight);
    // The highlight is keyed by "eff" plus the record field name, for example "effNumRic" for
    // txtNumRic.
    HighlightFrame::attach(field, QStringLiteral("eff") + name.mid(3));
    return field;
}

} // namespace

// The price list on the left, the note as a sheet on the right, the commands above and the status line
// below. No explicit minimum size: the layout's own keeps every field whole and fits a 1366 x 768 display.
void TfrmRicevuteForm::setupForm(QWidget* screen)
{
    // Lets the style sheet paint the background of the screen widget itself.
    screen->setAttribute(Qt::WA_StyledBackground);

    // These three labels and btnFocus are children of screen but are never added to its layout.
    lblFile = hiddenLabel(QStringLiteral("lblFile"), QString(), screen);
    lblInizio = hiddenLabel(QStringLiteral("lblInizio"), QStringLiteral("1"), screen);
    lblTemp = hiddenLabel(QStringLiteral("lblTemp"), QString(), screen);

    // Takes the focus at the start of a save so that the field being edited is left first.
    btnFocus = new QPushButton(screen);
    btnFocus->setObjectName(QStringLiteral("btnFocus"));
    // With no focus policy, neither Tab nor a click moves the focus here, and the zero geometry
    // keeps the button out of sight.
    btnFocus->setFocusPolicy(Qt::NoFocus);
    btnFocus->setFlat(true);
    btnFocus->setGeometry(0, 0, 0, 0);

    panInfo = new QLabel(screen);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setProperty("role", QStringLiteral("statusLine"));

    // Placed to the right of panInfo in the status row below, at its natural width.
    lblTasto = CommandKeys::makeKeyLabel(screen);

    // The note takes the width; the price list as much as its whole lines need when the note can spare it.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 8, 10, 8);
    body->setSpacing(12);
    body->addWidget(buildPriceList(screen));
    // The price list has stretch 0 and the sheet 1, so any width beyond the list's size hint goes
    // to the sheet, and the list's maximum width caps it in any case.
    body->addWidget(buildSheet(screen), 1);

    auto* status = new QHBoxLayout;
    status->setSpacing(0);
    status->addWidget(panInfo, 1);
    status->addWidget(lblTasto);

    // The toolbar and the status row keep their natural height; the body, with stretch 1, takes
    // all the height left.
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolbar(screen));
    layout->addLayout(body, 1);
    layout->addLayout(status);
}

QWidget* TfrmRicevuteForm::buildToolbar(QWidget* screen)
{
    auto* bar = new QWidget(screen);
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // Icons come from ":/icons/<icon>.svg", so "new" gives ":/icons/new.svg". The four navigation
    // buttons get empty text.
    auto command = [bar](const QString& name, const QString& icon, const QString& text) {
        return new PictureButton(name, QStringLiteral(":/icons/%1.svg").arg(icon), text, bar, kToolbarIcon);
    };
    cmdNuovo = command(QStringLiteral("cmdNuovo"), QStringLiteral("new"), QStringLiteral("Nuovo"));
    cmdDuplica = command(QStringLiteral("cmdDuplica"), QStringLiteral("duplicate"), QStringLiteral("Duplica"));
    cmdSalva = command(QStringLiteral("cmdSalva"), QStringLiteral("save"), QStringLiteral("Salva"));
    cmdTrova = command(QStringLiteral("cmdTrova"), QStringLiteral("search"), QStringLiteral("Trova"));
    cmdAnteprima = command(QStringLiteral("cmdAnteprima"), QStringLiteral("preview"), QStringLiteral("Anteprima"));
    cmdStampa = command(QStringLiteral("cmdStampa"), QStringLiteral("print"), QStringLiteral("Stampa"));
    cmdPrimo = command(QStringLiteral("cmdPrimo"), QStringLiteral("first"), QString());
    cmdIndietro = command(QStringLiteral("cmdIndietro"), QStringLiteral("previous"), QString());
    cmdAvanti = command(QStringLiteral("cmdAvanti"), QStringLiteral("next"), QString());
    cmdUltimo = command(QStringLiteral("cmdUltimo"), QStringLiteral("last"), QString());
    cmdEsporta = command(QStringLiteral("cmdEsporta"), QStringLiteral("export"), QStringLiteral("Esporta"));
    // These two and the counter buttons below take their pictures from ":/notes/pictures" and not
    // from the shared icon set.
    cmdScaduti = new PictureButton(QStringLiteral("cmdScaduti"), QStringLiteral(":/notes/pictures/clock.svg"),
                                   QStringLiteral("Scaduti"), bar, kToolbarIcon);
    cmdDaSaldare = new PictureButton(QStringLiteral("cmdDaSaldare"), QStringLiteral(":/notes/pictures/coin.svg"),
                                     QStringLiteral("Da saldare"), bar, kToolbarIcon);
    auto counter = [bar](const QString& name, const QString& picture, const QString& text) {
        return new PictureButton(name, QStringLiteral(":/notes/pictures/%1.svg").arg(picture), text, bar, kToolbarIcon);
    };
    cmdPronta = counter(QStringLiteral("cmdPronta"), QStringLiteral("ready"), QStringLiteral("Pronta"));
    cmdRitirata = counter(QStringLiteral("cmdRitirata"), QStringLiteral("collected"), QStringLiteral("Ritirata"));
    cmdPronte = counter(QStringLiteral("cmdPronte"), QStringLiteral("readylist"), QStringLiteral("Pronte"));
    cmdGuida = command(QStringLiteral("cmdGuida"), QStringLiteral("guide"), QStringLiteral("Guida"));
    cmdEsci = command(QStringLiteral("cmdEsci"), QStringLiteral("exit"), QStringLiteral("Esci"));

    lblPosizione = new QLabel(bar);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setProperty("role", QStringLiteral("position"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    // The same height as txtVaiA, so both line up with the buttons when centred vertically.
    lblPosizione->setFixedHeight(30);
    lblPosizione->setToolTip(QStringLiteral("Posizione della nota di tintoria in archivio"));

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 2, 10, 2);
    row->setSpacing(2);
    for (QWidget* w :
         {static_cast<QWidget*>(cmdNuovo), static_cast<QWidget*>(cmdDuplica), static_cast<QWidget*>(cmdSalva)})
        row->addWidget(w);
    row->addWidget(separator(bar));
    for (QWidget* w : {cmdTrova, cmdAnteprima, cmdStampa})
        row->addWidget(w);
    row->addWidget(separator(bar));
    row->addWidget(cmdPrimo);
    row->addWidget(cmdIndietro);
    // The position label sits between the back and forward buttons, so the four navigation buttons
    // surround it.
    row->addWidget(lblPosizione, 0, Qt::AlignVCenter);
    row->addWidget(cmdAvanti);
    row->addWidget(cmdUltimo);
    reportCommands = new QWidget(bar);
    auto* reports = new QHBoxLayout(reportCommands);
    reports->setContentsMargins(0, 0, 0, 0);
    reports->setSpacing(2);
    reports->addWidget(separator(reportCommands));
    for (QWidget* w : {cmdEsporta, cmdScaduti, cmdDaSaldare}) {
        // Each report button is moved into reportCommands, with the group's own separator, so
        // hiding the container hides the whole group and its divider together.
        w->setParent(reportCommands);
        reports->addWidget(w);
    }
    row->addWidget(reportCommands);
    row->addWidget(separator(bar));
    for (QWidget* w : {cmdPronta, cmdRitirata, cmdPronte})
        row->addWidget(w);
    // Pushes the go-to field, Guida and Esci to the right end of the bar.
    row->addStretch();
    txtVaiA = new QLineEdit(bar);
    txtVaiA->setObjectName(QStringLiteral("txtVaiA"));
    txtVaiA->setPlaceholderText(QStringLiteral("Vai a nota n. / codice"));
    txtVaiA->setClearButtonEnabled(true);
    txtVaiA->setMaxLength(40);
    // The minimum width is the placeholder's text width plus 48 px for the frame and the clear
    // button, so the hint is never cut off. A 180 px placeholder gives 228.
    txtVaiA->setMinimumWidth(txtVaiA->fontMetrics().horizontalAdvance(txtVaiA->placeholderText()) + 48);
    txtVaiA->setFixedHeight(30);
    row->addWidget(txtVaiA, 0, Qt::AlignVCenter);
    row->addSpacing(8);
    row->addWidget(cmdGuida);
    row->addWidget(cmdEsci);
    return bar;
}

QWidget* TfrmRicevuteForm::buildPriceList(QWidget* screen)
{
    auto* pane = new QFrame(screen);
    pane->setObjectName(QStringLiteral("pricePane"));

    lstRecords = new QListView(pane);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    // Every row has the same height, so the view can size all rows from one.
    lstRecords->setUniformItemSizes(true);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows can't be edited in place, and only one can be selected at a time for btnAggiungiVoce to
    // act on.
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstRecords->setItemDelegate(new PriceItemDelegate(lstRecords));
    QFont fixed(QStringLiteral("Courier New"), 12);
    // The TypeWriter hint picks a fixed-pitch fallback when Courier New is absent. lineWidth below
    // is measured with this same font, so the computed width matches what the rows draw.
    fixed.setStyleHint(QFont::TypeWriter);
    lstRecords->setFont(fixed);

    // Wide enough for whole lines beside the vertical scroll bar; narrower only when the note needs the room,
    // and then the lines scroll sideways.
    constexpr int kPaneMargin = 12;
    // The width of whole lines is the line width, plus both frame borders, the vertical scroll
    // bar, both pane margins and 4 spare px. With a 400 px line, a 1 px frame and a 16 px bar: 400
    // + 2 + 16 + 24 + 4 = 446.
    const int wholeLines = PriceItemDelegate::lineWidth(fixed) + 2 * lstRecords->frameWidth() +
                           lstRecords->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * kPaneMargin + 4;
    // Between 330 and wholeLines the pane yields width to the sheet, and the rows scroll sideways
    // pixel by pixel.
    pane->setMinimumWidth(330);
    pane->setMaximumWidth(wholeLines);
    pane->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The spacer's width is wholeLines minus the two margins (422 in the example above), so the
    // pane's size hint asks for whole lines. Its Preferred policy still lets it shrink to the 330
    // minimum.
    auto* wholeLineRoom =
        new QSpacerItem(wholeLines - 2 * kPaneMargin, 0, QSizePolicy::Preferred, QSizePolicy::Minimum);

    btnAggiungiVoce = new QPushButton(QIcon(QStringLiteral(":/icons/add.svg")),
                                      QStringLiteral("Aggiungi voce selezionata a nota"), pane);
    btnAggiungiVoce->setObjectName(QStringLiteral("btnAggiungiVoce"));
    btnAggiungiVoce->setMinimumHeight(32);

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(kPaneMargin, 10, kPaneMargin, 12);
    layout->setSpacing(8);
    layout->addWidget(sectionTitle(QStringLiteral("Listino prezzi"), pane));
    layout->addWidget(lstRecords, 1);
    layout->addWidget(btnAggiungiVoce);
    layout->addItem(wholeLineRoom);
    return pane;
}

QWidget* TfrmRicevuteForm::buildSheet(QWidget* screen)
{
    auto* sheet = new QFrame(screen);
    sheet->setObjectName(QStringLiteral("sheet"));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(6);
    layout->addWidget(buildHeading(sheet));
    layout->addWidget(buildLaundryAndCustomer(sheet));
    layout->addWidget(buildServiceLines(sheet));
    // The stretch takes any height left below the service lines, so the footer stays at the bottom
    // of the sheet.
    layout->addStretch(1);
    layout->addWidget(buildFooter(sheet));
    return sheet;
}

QWidget* TfrmRicevuteForm::buildHeading(QWidget* sheet)
{
    auto* box = new QWidget(sheet);
    txtNumRic = makeField(box, QStringLiteral("txtNumRic"));
    txtNumRic->setFixedWidth(130);
    impNumerazione = new PictureButton(QStringLiteral("impNumerazione"), QStringLiteral(":/notes/pictures/nbadge.svg"),
                                       QString(), box, 22);
    txtData = makeField(box, QStringLiteral("txtData"));
    // Read-only, so the date can't be typed; its text has to be set from code.
    txtData->setReadOnly(true);
    txtData->setFixedWidth(104);
    txtData->setAlignment(Qt::AlignCenter);
    impData =
        new PictureButton(QStringLiteral("impData"), QStringLiteral(":/notes/pictures/today.svg"), QString(), box, 22);
    chkDaSaldare = new QCheckBox(QStringLiteral("Saldato"), box);
    chkDaSaldare->setObjectName(QStringLiteral("chkDaSaldare"));
    lblStato = new QLabel(box);
    lblStato->setObjectName(QStringLiteral("lblStato"));
    lblStato->setProperty("role", QStringLiteral("noteState"));
    // Right-aligned in its own row under the heading row, so it lines up below the checkbox at the
    // right end.
    lblStato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* title = new QLabel(QStringLiteral("Nota di tintoria n."), box);
    title->setObjectName(QStringLiteral("titNumRic"));
    title->setProperty("role", QStringLiteral("title"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(title);
    row->addWidget(txtNumRic);
    row->addWidget(impNumerazione);
    // The 24 px gap sets the number group apart from the date group.
    row->addSpacing(24);
    row->addWidget(caption(QStringLiteral("Data emissione:"), box, QStringLiteral("titData")));
    row->addWidget(txtData);
    row->addWidget(impData);
    // Pushes the paid checkbox to the right edge.
    row->addStretch();
    row->addWidget(chkDaSaldare);
    // The state line sits right under the paid box: a state with its notice is longer than the room
    // the heading has to spare on a small screen.
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(lblStato);
    return box;
}

QWidget* TfrmRicevuteForm::buildLaundryAndCustomer(QWidget* sheet)
{
    auto* box = new QWidget(sheet);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    grid->addWidget(sectionTitle(QStringLiteral("Lavanderia"), box), 0, 0);
    // The customer title spans columns 2 and 3, over the customer lines and the impCliente button.
    // Column 1 is an empty gap at least 14 px wide.
    grid->addWidget(sectionTitle(QStringLiteral("Cliente"), box), 0, 2, 1, 2);
    grid->setColumnMinimumWidth(1, 14);
    // Pointers to the members let one loop create each field and store it in its own member. The
    // single loop fills both columns, which holds while kCustomerLines equals kLaundryLines (both
    // 5).
    QLineEdit** laundry[] = {&txtLavRigo01, &txtLavRigo02, &txtLavRigo03, &txtLavRigo04, &txtLavRigo05};
    QLineEdit** customer[] = {&txtCliRigo01, &txtCliRigo02, &txtCliRigo03, &txtCliRigo04, &txtCliRigo05};
    for (int i = 0; i < kLaundryLines; ++i) {
        *laundry[i] = makeField(box, QStringLiteral("txtLavRigo") + twoDigits(i + 1));
        *customer[i] = makeField(box, QStringLiteral("txtCliRigo") + twoDigits(i + 1));
        // Row 0 holds the titles, so line i goes in row i + 1; i = 0 creates txtLavRigo01 and
        // txtCliRigo01 in row 1.
        grid->addWidget(*laundry[i], i + 1, 0);
        grid->addWidget(*customer[i], i + 1, 2);
    }
    // Only the first line of each block gets the "nameLine" role.
    txtLavRigo01->setProperty("role", QStringLiteral("nameLine"));
    txtCliRigo01->setProperty("role", QStringLiteral("nameLine"));
    impCliente = new PictureButton(QStringLiteral("impCliente"), QStringLiteral(":/notes/pictures/arrow_green.svg"),
                                   QString(), box, 22);
    // Beside the first customer line only.
    grid->addWidget(impCliente, 1, 3);
    grid->setColumnStretch(0, 1);
    // Columns 0 and 2 stretch equally, so the laundry and customer blocks share the width; the gap
    // and button columns stay narrow.
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget* TfrmRicevuteForm::buildServiceLines(QWidget* sheet)
{
    auto* box = new QWidget(sheet);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);

    auto* headDescription = new QLabel(QStringLiteral("Prodotti e servizi forniti"), box);
    headDescription->setProperty("role", QStringLiteral("columnHead"));
    auto* headAmount = new QLabel(QStringLiteral("Importo \u20AC"), box);
    headAmount->setProperty("role", QStringLiteral("columnHead"));
    headAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* head : {headDescription, headAmount})
        head->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The description head spans the line number column and the description column.
    grid->addWidget(headDescription, 0, 0, 1, 2);
    grid->addWidget(headAmount, 0, 2);

    QLineEdit** lines[kServiceLines][2] = {
        {&txtDescrizione01, &txtImporto01}, {&txtDescrizione02, &txtImporto02}, {&txtDescrizione03, &txtImporto03},
        {&txtDescrizione04, &txtImporto04}, {&txtDescrizione05, &txtImporto05}, {&txtDescrizione06, &txtImporto06},
        {&txtDescrizione07, &txtImporto07}, {&txtDescrizione08, &txtImporto08}, {&txtDescrizione09, &txtImporto09},
        {&txtDescrizione10, &txtImporto10}, {&txtDescrizione11, &txtImporto11}, {&txtDescrizione12, &txtImporto12},
        {&txtDescrizione13, &txtImporto13}, {&txtDescrizione14, &txtImporto14}};
    // Line k sits in row k + 1, below the heads: k = 0 gives the label "1" and the fields
    // txtDescrizione01 and txtImporto01.
    for (int k = 0; k < kServiceLines; ++k) {
        const QString line = twoDigits(k + 1);
        auto* number = new QLabel(QString::number(k + 1), box);
        number->setProperty("role", QStringLiteral("lineNumber"));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setFixedWidth(18);
        QLineEdit* description = makeField(box, QStringLiteral("txtDescrizione") + line);
        QLineEdit* amount = makeField(box, QStringLiteral("txtImporto") + line);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setProperty("role", QStringLiteral("amount"));
        amount->setFixedWidth(130);
        for (QLineEdit* field : {description, amount}) {
            field->setMinimumHeight(kLineHeight);
            // The minimum and maximum replace makeField's fixed 22 px, so a line can grow to 26 px
            // on a tall screen.
            field->setMaximumHeight(kServiceLineHeight);
        }
        *lines[k][0] = description;
        *lines[k][1] = amount;
        grid->addWidget(number, k + 1, 0);
        grid->addWidget(description, k + 1, 1);
        grid->addWidget(amount, k + 1, 2);
    }
    // Only the description column stretches; the 18 px numbers and the 130 px amounts keep their
    // widths.
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* TfrmRicevuteForm::buildFooter(QWidget* sheet)
{
    auto* box = new QWidget(sheet);
    txtDataRitiro = makeField(box, QStringLiteral("txtDataRitiro"));
    // Read-only like txtData, so the date can't be typed.
    txtDataRitiro->setReadOnly(true);
    txtDataRitiro->setFixedWidth(104);
    txtDataRitiro->setAlignment(Qt::AlignCenter);
    impDataRitiro =
        new PictureButton(QStringLiteral("impDataRitiro"), QStringLiteral(":/icons/calendar.svg"), QString(), box, 22);
    txtOraRitiro = makeField(box, QStringLiteral("txtOraRitiro"));
    txtOraRitiro->setFixedWidth(64);
    txtOraRitiro->setAlignment(Qt::AlignCenter);
    txtOraRitiro->setPlaceholderText(QStringLiteral("hh:mm"));

    btnTotale = new QPushButton(QStringLiteral("Calcola totale  >>"), box);
    btnTotale->setObjectName(QStringLiteral("btnTotale"));
    btnTotale->setMinimumHeight(30);
    // A label, not a field, so the total is shown but can't be typed.
    txtTotale = new QLabel(box);
    txtTotale->setObjectName(QStringLiteral("txtTotale"));
    txtTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTotale->setMinimumHeight(30);

    // The pick-up date and time one above the other, the total on the right: narrow enough to leave the price
    // list its whole lines on a 1366 wide screen.
    auto* pickUp = new QGridLayout;
    pickUp->setHorizontalSpacing(8);
    pickUp->setVerticalSpacing(4);
    pickUp->addWidget(caption(QStringLiteral("Data prevista per ritiro:"), box, QStringLiteral("titDataRitiro")), 0, 0);
    pickUp->addWidget(txtDataRitiro, 0, 1);
    pickUp->addWidget(impDataRitiro, 0, 2);
    pickUp->addWidget(caption(QStringLiteral("Ora prevista per ritiro:"), box, QStringLiteral("titOraRitiro")), 1, 0);
    // Left-aligned, so the 64 px time field sits under the date field and doesn't centre in the
    // column.
    pickUp->addWidget(txtOraRitiro, 1, 1, Qt::AlignLeft);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(8);
    row->addLayout(pickUp);
    // Pushes the total button, its caption and the total to the right end.
    row->addStretch(1);
    row->addWidget(btnTotale, 0, Qt::AlignVCenter);
    row->addWidget(caption(QStringLiteral("Totale \u20AC"), box, QStringLiteral("titTotale")), 0, Qt::AlignVCenter);
    row->addWidget(txtTotale, 0, Qt::AlignVCenter);
    return box;
}

std::array<QLineEdit*, TfrmRicevuteForm::kLaundryLines> TfrmRicevuteForm::laundryLines() const
{
    return {txtLavRigo01, txtLavRigo02, txtLavRigo03, txtLavRigo04, txtLavRigo05};
}

std::array<QLineEdit*, TfrmRicevuteForm::kCustomerLines> TfrmRicevuteForm::customerLines() const
{
    return {txtCliRigo01, txtCliRigo02, txtCliRigo03, txtCliRigo04, txtCliRigo05};
}

std::array<QLineEdit*, TfrmRicevuteForm::kServiceLines> TfrmRicevuteForm::descriptions() const
{
    // The same index in descriptions() and amounts() gives the two fields of one service line:
    // index k is line k + 1.
    return {txtDescrizione01, txtDescrizione02, txtDescrizione03, txtDescrizione04, txtDescrizione05,
            txtDescrizione06, txtDescrizione07, txtDescrizione08, txtDescrizione09, txtDescrizione10,
            txtDescrizione11, txtDescrizione12, txtDescrizione13, txtDescrizione14};
}

std::array<QLineEdit*, TfrmRicevuteForm::kServiceLines> TfrmRicevuteForm::amounts() const
{
    return {txtImporto01, txtImporto02, txtImporto03, txtImporto04, txtImporto05, txtImporto06, txtImporto07,
            txtImporto08, txtImporto09, txtImporto10, txtImporto11, txtImporto12, txtImporto13, txtImporto14};
}

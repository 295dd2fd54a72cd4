#include "gui/notes/frmricevute.h"

#include "core/clock.h"
#include "core/notes/notenumbering.h"
#include "core/notes/noterules.h"
#include "core/notes/pricelistitems.h"
#include "core/numbers/numbers.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "core/store/settings.h"
#include "core/store/shorttext.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/notes/frmcalendario.h"
#include "gui/notes/frmnumerazione.h"
#include "gui/notes/notekeys.h"
#include "gui/notes/notesguide.h"
#include "gui/notes/priceitemdelegate.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/platform/shell.h"
#include "gui/print/frmanteprimaricevuta.h"
#include "gui/print/frmstamparicevuta.h"
#include "gui/widgets/cardbrowser.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/statushints.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

const QString kStaleTotal = QStringLiteral("---");
const QString kReady = QStringLiteral("Pronto per archiviare una nuova ricevuta...");
const QString kDefaultCaption = QStringLiteral(" Brisella - Emissione note di tintoria");
const QString kYearCaption = QStringLiteral(" Brisella - Emissione note di tintoria anno ");
const QString kNoSelection = QStringLiteral("Attenzione: selezionare una voce dall'elenco prima di premere il pulsante "
                                            "Aggiungi voce selezionata a nota.");
const QString kDuplicateRefused =
    QStringLiteral("Attenzione: la duplicazione di una nota di tintoria pu\u00F2 "
                   "avvenire soltanto dopo che questa \u00E8 stata inserita in archivio.");
const QString kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla nota di tintoria corrente.\n\r\n\rAl termine "
                   "premere Salva per inserire la scheda in archivio.");

constexpr int kToolbarIcon = 28;

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QLabel* caption(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* label = new QLabel(text, parent);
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
    line->setFrameShape(QFrame::VLine);
    line->setProperty("role", QStringLiteral("separator"));
    return line;
}

QLabel* hiddenLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

const char* const kStyle = R"(
#TfrmRicevute { background: #e9eef3; }
#toolbar { background: #f8fafc; border-bottom: 1px solid #cfd8e2; }
#toolbar QToolButton { color: #23415e; padding: 2px 4px; min-width: 58px; }
QFrame[role="separator"] { color: #cfd8e2; }
#lblPosizione { background: #ffffff; border: 1px solid #b9c6d3; border-radius: 4px; color: #1f5f99;
                font-weight: bold; min-width: 54px; padding: 0 6px; }
#pricePane, #sheet { background: #ffffff; border: 1px solid #cfd8e2; border-radius: 6px; }
#pricePane QLabel, #sheet QLabel { background: transparent; border: none; }
#sheet QLabel[role="section"], #pricePane QLabel[role="section"] { color: #1f5f99; font-weight: bold; font-size: 10pt; padding-bottom: 2px;
                         border-bottom: 2px solid #d6e4f0; }
#sheet QLabel[role="caption"] { color: #37474f; }
#sheet QLabel[role="lineNumber"] { color: #90a4ae; font-size: 8pt; }
#sheet QLabel[role="columnHead"] { color: #ffffff; background: #1f5f99; font-weight: bold; padding: 3px 6px;
                            border-radius: 3px; }
QLineEdit { background: #ffffff; border: 1px solid #c3ceda; border-radius: 3px; padding: 1px 4px;
            selection-background-color: #1f5f99; }
QLineEdit:read-only { background: #f4f7fa; }
QLineEdit[role="amount"] { font-family: "DejaVu Sans Mono", "Courier New", monospace; }
#txtNumRic { font-weight: bold; color: #0d3c66; }
#sheet QLabel#txtTotale { background: #eaf3fb; border: 1px solid #1f5f99; border-radius: 4px; color: #0d3c66;
             font-size: 15pt; font-weight: bold; padding: 2px 10px; min-width: 120px; }
#chkDaSaldare { font-weight: bold; color: #2e7d32; }
#lstRecords { border: 1px solid #c3ceda; border-radius: 3px; color: #000000; background: #fcfdfe; }
#lstRecords::item:selected { background: #1f5f99; color: #ffffff; }
#panInfo { background: #f8fafc; border-top: 1px solid #cfd8e2; color: #37474f; padding: 4px 10px; }
)";

} // namespace

void TfrmRicevute::setOpener(DialogOpener& slot, DialogOpener opener)
{
    slot = std::move(opener);
    updateDialogCommands();
}

void TfrmRicevute::setSearchOpener(DialogOpener opener)
{
    setOpener(m_searchOpener, std::move(opener));
}

void TfrmRicevute::setUnpaidListOpener(DialogOpener opener)
{
    setOpener(m_unpaidListOpener, std::move(opener));
}

void TfrmRicevute::setOverdueListOpener(DialogOpener opener)
{
    setOpener(m_overdueListOpener, std::move(opener));
}

void TfrmRicevute::setExportOpener(DialogOpener opener)
{
    setOpener(m_exportOpener, std::move(opener));
}

TfrmRicevute::TfrmRicevute(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmRicevute"));
    setWindowTitle(kDefaultCaption);
    setWindowState(Qt::WindowMaximized);
    // No explicit minimum: the layout's own keeps every field whole and fits a 1366 x 768 display.
    setStyleSheet(QString::fromUtf8(kStyle));
    setAttribute(Qt::WA_StyledBackground);
    NotesGuide::contribute();

    lblFile = hiddenLabel(QStringLiteral("lblFile"), QString(), this);
    lblInizio = hiddenLabel(QStringLiteral("lblInizio"), QStringLiteral("1"), this);
    lblTemp = hiddenLabel(QStringLiteral("lblTemp"), QString(), this);

    // Takes the focus at the start of a save so that the field being edited is left first.
    btnFocus = new QPushButton(this);
    btnFocus->setObjectName(QStringLiteral("btnFocus"));
    btnFocus->setFocusPolicy(Qt::NoFocus);
    btnFocus->setFlat(true);
    btnFocus->setGeometry(0, 0, 0, 0);

    panInfo = new QLabel(kReady, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 8, 10, 8);
    body->setSpacing(12);
    body->addWidget(buildPriceList(), 2);
    body->addWidget(buildSheet(), 5);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolbar());
    layout->addLayout(body, 1);
    layout->addWidget(panInfo);

    m_fieldControls = {txtNumRic, txtData, txtDataRitiro, txtOraRitiro};
    for (QLineEdit* line : laundryLines())
        m_fieldControls.append(line);
    for (QLineEdit* line : customerLines())
        m_fieldControls.append(line);
    for (int k = 0; k < kServiceLines; ++k)
        m_fieldControls << descriptions()[size_t(k)] << amounts()[size_t(k)];
    Q_ASSERT(m_fieldControls.size() == TRecRicevuta::Totale);

    m_browser =
        new CardBrowser(this, lblPosizione,
                        {[this] { return archivePath(); }, TRecRicevuta::Size,
                         [this](const QByteArray& record) { showRecord(record); }, [this] { return buildRecord(); }});

    connectCommands();
    setUpKeyboard();
    setUpHints();
    updateDialogCommands();
}

// ---- Building the screen ------------------------------------------------------------------------------

// Each field is named "txt" + the record field it edits, and takes at most that field's capacity.
QLineEdit* TfrmRicevute::makeField(QWidget* parent, const QString& name)
{
    const RecordLayout& layout = TRecRicevuta::Layout();
    const int recordField = layout.indexOf(name.mid(3).toLatin1().constData());
    Q_ASSERT(recordField >= 0);
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(layout.field(recordField).capacity);
    field->setFixedHeight(22);
    HighlightFrame::attach(field, QStringLiteral("eff") + name.mid(3));
    return field;
}

QWidget* TfrmRicevute::buildToolbar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setAttribute(Qt::WA_StyledBackground);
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
    cmdScaduti = new PictureButton(QStringLiteral("cmdScaduti"), QStringLiteral(":/notes/pictures/clock.svg"),
                                   QStringLiteral("Scaduti"), bar, kToolbarIcon);
    cmdDaSaldare = new PictureButton(QStringLiteral("cmdDaSaldare"), QStringLiteral(":/notes/pictures/coin.svg"),
                                     QStringLiteral("Da saldare"), bar, kToolbarIcon);
    cmdGuida = command(QStringLiteral("cmdGuida"), QStringLiteral("guide"), QStringLiteral("Guida"));
    cmdEsci = command(QStringLiteral("cmdEsci"), QStringLiteral("exit"), QStringLiteral("Esci"));

    lblPosizione = new QLabel(bar);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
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
    row->addWidget(lblPosizione, 0, Qt::AlignVCenter);
    row->addWidget(cmdAvanti);
    row->addWidget(cmdUltimo);
    m_reportCommands = new QWidget(bar);
    auto* reports = new QHBoxLayout(m_reportCommands);
    reports->setContentsMargins(0, 0, 0, 0);
    reports->setSpacing(2);
    reports->addWidget(separator(m_reportCommands));
    for (QWidget* w : {cmdEsporta, cmdScaduti, cmdDaSaldare}) {
        w->setParent(m_reportCommands);
        reports->addWidget(w);
    }
    row->addWidget(m_reportCommands);
    row->addStretch();
    row->addWidget(cmdGuida);
    row->addWidget(cmdEsci);
    return bar;
}

QWidget* TfrmRicevute::buildPriceList()
{
    auto* pane = new QFrame(this);
    pane->setObjectName(QStringLiteral("pricePane"));
    // The note comes first: the price list takes what is left, within reason.
    pane->setMinimumWidth(330);
    pane->setMaximumWidth(560);
    pane->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_priceItems = new QStringListModel(this);
    lstRecords = new QListView(pane);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setModel(m_priceItems);
    lstRecords->setUniformItemSizes(true);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRecords->setItemDelegate(new PriceItemDelegate(lstRecords));
    QFont fixed(QStringLiteral("Courier New"), 12);
    fixed.setStyleHint(QFont::TypeWriter);
    lstRecords->setFont(fixed);

    btnAggiungiVoce = new QPushButton(QIcon(QStringLiteral(":/icons/add.svg")),
                                      QStringLiteral("Aggiungi voce selezionata a nota"), pane);
    btnAggiungiVoce->setObjectName(QStringLiteral("btnAggiungiVoce"));
    btnAggiungiVoce->setMinimumHeight(32);

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(sectionTitle(QStringLiteral("Listino prezzi"), pane));
    layout->addWidget(lstRecords, 1);
    layout->addWidget(btnAggiungiVoce);
    return pane;
}

QWidget* TfrmRicevute::buildSheet()
{
    auto* sheet = new QFrame(this);
    sheet->setObjectName(QStringLiteral("sheet"));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(6);
    layout->addWidget(buildHeading(sheet));
    layout->addWidget(buildLaundryAndCustomer(sheet));
    layout->addWidget(buildServiceLines(sheet));
    layout->addWidget(buildFooter(sheet));
    layout->addStretch(1);
    return sheet;
}

QWidget* TfrmRicevute::buildHeading(QWidget* sheet)
{
    auto* box = new QWidget(sheet);
    txtNumRic = makeField(box, QStringLiteral("txtNumRic"));
    txtNumRic->setFixedWidth(130);
    impNumerazione = new PictureButton(QStringLiteral("impNumerazione"), QStringLiteral(":/notes/pictures/nbadge.svg"),
                                       QString(), box, 22);
    txtData = makeField(box, QStringLiteral("txtData"));
    txtData->setReadOnly(true);
    txtData->setFixedWidth(104);
    txtData->setAlignment(Qt::AlignCenter);
    impData =
        new PictureButton(QStringLiteral("impData"), QStringLiteral(":/notes/pictures/today.svg"), QString(), box, 22);
    chkDaSaldare = new QCheckBox(QStringLiteral("Saldato"), box);
    chkDaSaldare->setObjectName(QStringLiteral("chkDaSaldare"));

    auto* title = new QLabel(QStringLiteral("Nota di tintoria n."), box);
    title->setObjectName(QStringLiteral("titNumRic"));
    title->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold; color: #1f5f99;"));

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(title);
    row->addWidget(txtNumRic);
    row->addWidget(impNumerazione);
    row->addSpacing(24);
    row->addWidget(caption(QStringLiteral("Data emissione:"), box, QStringLiteral("titData")));
    row->addWidget(txtData);
    row->addWidget(impData);
    row->addStretch();
    row->addWidget(chkDaSaldare);
    return box;
}

QWidget* TfrmRicevute::buildLaundryAndCustomer(QWidget* sheet)
{
    auto* box = new QWidget(sheet);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    grid->addWidget(sectionTitle(QStringLiteral("Lavanderia"), box), 0, 0);
    grid->addWidget(sectionTitle(QStringLiteral("Cliente"), box), 0, 2, 1, 2);
    grid->setColumnMinimumWidth(1, 14);
    QLineEdit** laundry[] = {&txtLavRigo01, &txtLavRigo02, &txtLavRigo03, &txtLavRigo04, &txtLavRigo05};
    QLineEdit** customer[] = {&txtCliRigo01, &txtCliRigo02, &txtCliRigo03, &txtCliRigo04, &txtCliRigo05};
    for (int i = 0; i < kLaundryLines; ++i) {
        *laundry[i] = makeField(box, QStringLiteral("txtLavRigo") + twoDigits(i + 1));
        *customer[i] = makeField(box, QStringLiteral("txtCliRigo") + twoDigits(i + 1));
        grid->addWidget(*laundry[i], i + 1, 0);
        grid->addWidget(*customer[i], i + 1, 2);
    }
    txtLavRigo01->setStyleSheet(QStringLiteral("font-weight: bold;"));
    txtCliRigo01->setStyleSheet(QStringLiteral("font-weight: bold;"));
    impCliente = new PictureButton(QStringLiteral("impCliente"), QStringLiteral(":/notes/pictures/arrow_green.svg"),
                                   QString(), box, 22);
    grid->addWidget(impCliente, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget* TfrmRicevute::buildServiceLines(QWidget* sheet)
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
    grid->addWidget(headDescription, 0, 0, 1, 2);
    grid->addWidget(headAmount, 0, 2);

    QLineEdit** lines[kServiceLines][2] = {
        {&txtDescrizione01, &txtImporto01}, {&txtDescrizione02, &txtImporto02}, {&txtDescrizione03, &txtImporto03},
        {&txtDescrizione04, &txtImporto04}, {&txtDescrizione05, &txtImporto05}, {&txtDescrizione06, &txtImporto06},
        {&txtDescrizione07, &txtImporto07}, {&txtDescrizione08, &txtImporto08}, {&txtDescrizione09, &txtImporto09},
        {&txtDescrizione10, &txtImporto10}, {&txtDescrizione11, &txtImporto11}, {&txtDescrizione12, &txtImporto12},
        {&txtDescrizione13, &txtImporto13}, {&txtDescrizione14, &txtImporto14}};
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
        *lines[k][0] = description;
        *lines[k][1] = amount;
        grid->addWidget(number, k + 1, 0);
        grid->addWidget(description, k + 1, 1);
        grid->addWidget(amount, k + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* TfrmRicevute::buildFooter(QWidget* sheet)
{
    auto* box = new QWidget(sheet);
    txtDataRitiro = makeField(box, QStringLiteral("txtDataRitiro"));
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
    txtTotale = new QLabel(kStaleTotal, box);
    txtTotale->setObjectName(QStringLiteral("txtTotale"));
    txtTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTotale->setMinimumHeight(30);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(8);
    row->addWidget(caption(QStringLiteral("Data prevista per ritiro:"), box, QStringLiteral("titDataRitiro")));
    row->addWidget(txtDataRitiro);
    row->addWidget(impDataRitiro);
    row->addSpacing(16);
    row->addWidget(caption(QStringLiteral("Ora prevista per ritiro:"), box, QStringLiteral("titOraRitiro")));
    row->addWidget(txtOraRitiro);
    row->addStretch();
    row->addWidget(btnTotale);
    row->addWidget(caption(QStringLiteral("Totale \u20AC"), box, QStringLiteral("titTotale")));
    row->addWidget(txtTotale);
    return box;
}

void TfrmRicevute::connectCommands()
{
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmRicevute::newNote);
    connect(cmdDuplica, &QToolButton::clicked, this, &TfrmRicevute::duplicateNote);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmRicevute::saveNote);
    connect(cmdPrimo, &QToolButton::clicked, m_browser, &CardBrowser::first);
    connect(cmdIndietro, &QToolButton::clicked, m_browser, &CardBrowser::previous);
    connect(cmdAvanti, &QToolButton::clicked, m_browser, &CardBrowser::next);
    connect(cmdUltimo, &QToolButton::clicked, m_browser, &CardBrowser::last);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmRicevute::print);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmRicevute::preview);
    connect(cmdTrova, &QToolButton::clicked, this, [this] { openDialog(m_searchOpener); });
    connect(cmdDaSaldare, &QToolButton::clicked, this, [this] { openDialog(m_unpaidListOpener); });
    connect(cmdScaduti, &QToolButton::clicked, this, [this] { openDialog(m_overdueListOpener); });
    connect(cmdEsporta, &QToolButton::clicked, this, [this] { openDialog(m_exportOpener); });
    connect(impCliente, &QToolButton::clicked, this, &TfrmRicevute::importCustomer);
    connect(cmdGuida, &QToolButton::clicked, this, [this] { NotesGuide::show(this); });
    connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
    connect(impData, &QToolButton::clicked, this, [this] { txtData->setText(NoteRules::dateText(Clock::today())); });
    connect(impDataRitiro, &QToolButton::clicked, this, [this] { openCalendar(TfrmCalendario::kPickUpDate); });
    connect(impNumerazione, &QToolButton::clicked, this, &TfrmRicevute::openNumbering);
    connect(btnTotale, &QPushButton::clicked, this, &TfrmRicevute::computeTotal);
    connect(btnAggiungiVoce, &QPushButton::clicked, this, &TfrmRicevute::addSelectedItem);
    connect(lstRecords, &QListView::doubleClicked, this, &TfrmRicevute::addSelectedItem);
}

void TfrmRicevute::setUpKeyboard()
{
    const auto lines = descriptions();
    const auto prices = amounts();
    for (int k = 0; k < kServiceLines; ++k) {
        QLineEdit* amount = prices[size_t(k)];
        QLineEdit* next = k + 1 < kServiceLines ? lines[size_t(k + 1)] : txtLavRigo01;
        NoteKeys::installAmount(
            amount, [this] { markTotalStale(); }, [next] { next->setFocus(Qt::TabFocusReason); });
        EnterChain::link({lines[size_t(k)], amount}, false);
    }
    NoteKeys::installDate(txtData, [this] { openCalendar(TfrmCalendario::kIssueDate); });
    NoteKeys::installDate(txtDataRitiro, [this] { openCalendar(TfrmCalendario::kPickUpDate); });

    EnterChain::link({txtNumRic, txtData}, false);
    QList<QWidget*> header;
    for (QLineEdit* line : laundryLines())
        header.append(line);
    for (QLineEdit* line : customerLines())
        header.append(line);
    header.append(txtDataRitiro);
    EnterChain::link(header, false);
    EnterChain::link({txtOraRitiro, txtDescrizione01}, false);

    // Tab follows the layout: laundry, customer, pick-up, number and date, then the service lines.
    QList<QWidget*> order = header;
    order << txtOraRitiro << txtNumRic << txtData;
    for (int k = 0; k < kServiceLines; ++k)
        order << lines[size_t(k)] << prices[size_t(k)];
    order << btnTotale << chkDaSaldare << lstRecords << btnAggiungiVoce;
    EnterChain::tabOrder(order);
}

void TfrmRicevute::setUpHints()
{
    m_hints = new StatusHints(panInfo);
    const QList<QPair<QWidget*, QString>> hints{
        {cmdNuovo, QStringLiteral("Prepara la schermata per la registrazione di una nuova nota di tintoria.")},
        {cmdDuplica, QStringLiteral("Prepara la schermata per la registrazione di una nuova nota di tintoria "
                                    "duplicando i dati correnti.")},
        {cmdSalva, QStringLiteral("Salva la nota di tintoria.")},
        {cmdTrova, QStringLiteral("Trova una nota di tintoria in archivio.")},
        {cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa della nota di tintoria.")},
        {cmdStampa, QStringLiteral("Stampa la nota di tintoria.")},
        {cmdPrimo, QStringLiteral("Visualizza la prima nota di tintoria in archivio.")},
        {cmdIndietro, QStringLiteral("Visualizza la nota di tintoria precedente in archivio.")},
        {cmdAvanti, QStringLiteral("Visualizza la nota di tintoria successiva in archivio.")},
        {cmdUltimo, QStringLiteral("Visualizza l'ultima nota di tintoria in archivio.")},
        {cmdEsporta, QStringLiteral("Esporta le note di tintoria in archivio in un file di Microsoft Excel.")},
        {cmdScaduti, QStringLiteral("Visualizza il riepilogo dei conti non ancora saldati oltre la data di ritiro "
                                    "prevista.")},
        {cmdDaSaldare, QStringLiteral("Visualizza il riepilogo dei conti non ancora saldati.")},
        {cmdGuida, QStringLiteral("Visualizza la guida in linea.")},
        {cmdEsci, QStringLiteral("Esci dalla schermata di lavoro corrente.")},
        {impCliente, QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti.")},
        {impData, QStringLiteral("Inserisci la data corrente.")},
        {impDataRitiro, QStringLiteral("Seleziona una data dal calendario.")},
        {impNumerazione, QStringLiteral("Imposta il numero iniziale per la numerazione automatica delle note di "
                                        "tintoria.")},
        {btnTotale, QStringLiteral("Calcola il totale degli importi.")},
        {btnAggiungiVoce, QStringLiteral("Aggiungi la voce selezionata alla nota corrente.")},
        {chkDaSaldare, QStringLiteral("Spunta questa casella per indicare che la nota di tintoria si riferisce a "
                                      "un conto saldato.")},
    };
    for (const auto& [command, hint] : hints) {
        m_hints->add(command, hint);
        command->setToolTip(hint);
    }
    m_hints->clearOver(this);
    for (QWidget* background : findChildren<QFrame*>(QStringLiteral("sheet")))
        m_hints->clearOver(background);
    for (QWidget* background : findChildren<QFrame*>(QStringLiteral("pricePane")))
        m_hints->clearOver(background);
}

void TfrmRicevute::updateDialogCommands()
{
    cmdTrova->setVisible(bool(m_searchOpener));
    cmdDaSaldare->setVisible(bool(m_unpaidListOpener));
    cmdScaduti->setVisible(bool(m_overdueListOpener));
    cmdEsporta->setVisible(bool(m_exportOpener));
    m_reportCommands->setVisible(cmdDaSaldare->isVisibleTo(m_reportCommands) ||
                                 cmdScaduti->isVisibleTo(m_reportCommands) ||
                                 cmdEsporta->isVisibleTo(m_reportCommands));
}

// ---- Controls ---------------------------------------------------------------------------------------------

std::array<QLineEdit*, TfrmRicevute::kLaundryLines> TfrmRicevute::laundryLines() const
{
    return {txtLavRigo01, txtLavRigo02, txtLavRigo03, txtLavRigo04, txtLavRigo05};
}

std::array<QLineEdit*, TfrmRicevute::kCustomerLines> TfrmRicevute::customerLines() const
{
    return {txtCliRigo01, txtCliRigo02, txtCliRigo03, txtCliRigo04, txtCliRigo05};
}

std::array<QLineEdit*, TfrmRicevute::kServiceLines> TfrmRicevute::descriptions() const
{
    return {txtDescrizione01, txtDescrizione02, txtDescrizione03, txtDescrizione04, txtDescrizione05,
            txtDescrizione06, txtDescrizione07, txtDescrizione08, txtDescrizione09, txtDescrizione10,
            txtDescrizione11, txtDescrizione12, txtDescrizione13, txtDescrizione14};
}

std::array<QLineEdit*, TfrmRicevute::kServiceLines> TfrmRicevute::amounts() const
{
    return {txtImporto01, txtImporto02, txtImporto03, txtImporto04, txtImporto05, txtImporto06, txtImporto07,
            txtImporto08, txtImporto09, txtImporto10, txtImporto11, txtImporto12, txtImporto13, txtImporto14};
}

QLineEdit* TfrmRicevute::fieldControl(int field) const
{
    return m_fieldControls.value(field);
}

void TfrmRicevute::openYear(const QString& yearText)
{
    lblFile->setText(NoteRules::archivePathOfYear(yearText));
    setWindowTitle(kYearCaption + ShortText::trimmed(yearText));
}

QString TfrmRicevute::archivePath() const
{
    return lblFile->text();
}

bool TfrmRicevute::showStoredNote(qint64 position)
{
    return m_browser->showRecordAt(position);
}

NoteSheetData TfrmRicevute::sheetData() const
{
    NoteSheetData note;
    note.numRic = txtNumRic->text();
    note.data = txtData->text();
    note.dataRitiro = txtDataRitiro->text();
    note.oraRitiro = txtOraRitiro->text();
    note.totale = txtTotale->text();
    for (int i = 0; i < kLaundryLines; ++i)
        note.lavRighe[size_t(i)] = laundryLines()[size_t(i)]->text();
    for (int i = 0; i < kCustomerLines; ++i)
        note.cliRighe[size_t(i)] = customerLines()[size_t(i)]->text();
    for (int k = 0; k < kServiceLines; ++k) {
        note.descrizioni[size_t(k)] = descriptions()[size_t(k)]->text();
        note.importi[size_t(k)] = amounts()[size_t(k)]->text();
    }
    return note;
}

void TfrmRicevute::showRecord(const QByteArray& bytes)
{
    const TRecRicevuta record(bytes);
    for (int field = 0; field < m_fieldControls.size(); ++field)
        m_fieldControls[field]->setText(record.text(field));
    txtTotale->setText(record.text(TRecRicevuta::Totale));
    // Anything but "Sì" or "No" leaves the box as it was.
    if (const YesNo paid = record.yesNo(TRecRicevuta::DaSaldare); paid != YesNo::Other)
        chkDaSaldare->setChecked(paid == YesNo::Yes);
}

QByteArray TfrmRicevute::buildRecord() const
{
    TRecRicevuta record;
    for (int field = 0; field < m_fieldControls.size(); ++field)
        record.setText(field, m_fieldControls[field]->text());
    record.setText(TRecRicevuta::Totale, txtTotale->text());
    record.setYesNo(TRecRicevuta::DaSaldare, chkDaSaldare->isChecked());
    return record.bytes();
}

// ---- Show and close ---------------------------------------------------------------------------------------

void TfrmRicevute::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    updateDialogCommands();
    const QStringList lines = Settings::laundryLines();
    for (int i = 0; i < kLaundryLines; ++i)
        laundryLines()[size_t(i)]->setText(lines.value(i));
    newNote();
    loadPriceList();
}

void TfrmRicevute::closeEvent(QCloseEvent* event)
{
    m_priceItems->setStringList({});
    QStringList lines;
    for (QLineEdit* line : laundryLines())
        lines.append(ShortText::trimmed(line->text()));
    // The editor gives way to the main menu even when the settings cannot be written.
    Settings::setLaundryLines(lines);
    event->ignore();
    Shell::returnToMainMenu(this);
}

void TfrmRicevute::loadPriceList()
{
    m_priceItems->setStringList(PriceListItems::load(ArchivePaths::priceList()));
    lstRecords->clearSelection();
    lstRecords->setCurrentIndex(QModelIndex());
}

// ---- New, duplicate, save ---------------------------------------------------------------------------------

void TfrmRicevute::clearNote()
{
    txtDataRitiro->clear();
    txtOraRitiro->clear();
    for (QLineEdit* line : customerLines())
        line->clear();
    for (QLineEdit* line : descriptions())
        line->clear();
    for (QLineEdit* line : amounts())
        line->clear();
    txtTotale->setText(kStaleTotal);
    lblPosizione->clear();
    chkDaSaldare->setChecked(false);
}

void TfrmRicevute::newNote()
{
    const QString start = Settings::numberingStart();
    lblInizio->setText(ShortText::trimmed(start).isEmpty() ? QStringLiteral("1") : start);
    const qint64 count = m_browser->count();
    if (count < 0)
        return;
    clearNote();
    const auto number = NoteNumbering::proposedNumber(lblInizio->text(), count);
    if (!number) {
        txtNumRic->clear(); // the last note's number must not invite a save under it
        Messages::error(this, kArchiveFailureMessage);
        return;
    }
    txtNumRic->setText(*number);
    txtData->setText(NoteRules::dateText(Clock::today()));
    txtCliRigo01->setFocus(Qt::OtherFocusReason);
}

void TfrmRicevute::duplicateNote()
{
    settleFocusedField();
    if (m_browser->position() == 0) {
        Messages::warning(this, kDuplicateRefused);
        return;
    }
    txtNumRic->clear();
    txtData->setText(NoteRules::dateText(Clock::today()));
    lblPosizione->clear();
    if (m_browser->count() < 0)
        return;
    txtNumRic->setFocus(Qt::OtherFocusReason);
    Messages::information(this, kDuplicateReady);
}

void TfrmRicevute::saveNote()
{
    settleFocusedField();
    btnFocus->setFocus(Qt::OtherFocusReason);
    const auto missing =
        NoteRules::firstMissing([this](TRecRicevuta::Field field) { return fieldControl(field)->text(); });
    if (missing) {
        Messages::warning(this, missing->warning);
        fieldControl(missing->field)->setFocus(Qt::OtherFocusReason);
        return;
    }
    computeTotal();
    m_browser->save();
}

// ---- Amounts and the price list ----------------------------------------------------------------------------

void TfrmRicevute::markTotalStale()
{
    txtTotale->setText(kStaleTotal);
}

void TfrmRicevute::settleFocusedField()
{
    QWidget* focused = focusWidget();
    for (QLineEdit* amount : amounts()) {
        if (amount == focused)
            NoteKeys::normaliseAmount(amount);
    }
}

void TfrmRicevute::computeTotal()
{
    settleFocusedField();
    QStringList texts;
    for (QLineEdit* amount : amounts())
        texts.append(amount->text());
    txtTotale->setText(Numbers::NoteTotalText(texts));
}

void TfrmRicevute::addSelectedItem()
{
    lblTemp->clear();
    const QModelIndex selected = lstRecords->currentIndex();
    if (!selected.isValid() || !lstRecords->selectionModel()->isSelected(selected)) {
        Messages::warning(this, kNoSelection);
        return;
    }
    lblTemp->setText(selected.data().toString());
    markTotalStale();
    QStringList usedDescriptions;
    QStringList usedAmounts;
    for (int k = 0; k < kServiceLines; ++k) {
        usedDescriptions.append(descriptions()[size_t(k)]->text());
        usedAmounts.append(amounts()[size_t(k)]->text());
    }
    const int line = NoteRules::firstFreeLine(usedDescriptions, usedAmounts);
    if (line == 0)
        return;
    descriptions()[size_t(line - 1)]->setText(PriceListItems::descriptionOf(lblTemp->text()));
    amounts()[size_t(line - 1)]->setText(PriceListItems::priceOf(lblTemp->text()));
}

// ---- Dialogs -------------------------------------------------------------------------------------------------

void TfrmRicevute::openCalendar(const QString& marker)
{
    TfrmCalendario calendar(this);
    calendar.lblMemory->setText(marker);
    Dialogs::exec(&calendar);
}

void TfrmRicevute::openNumbering()
{
    TfrmNumerazione numbering(this);
    numbering.lblMemory->setText(TfrmNumerazione::kFromNoteEditor);
    Dialogs::exec(&numbering);
}

void TfrmRicevute::openDialog(const DialogOpener& opener)
{
    settleFocusedField();
    if (opener)
        opener(this);
}

void TfrmRicevute::importCustomer()
{
    settleFocusedField();
    TfrmTrovaClienti::importIntoNote(this, customerLines());
}

void TfrmRicevute::print()
{
    settleFocusedField();
    TfrmStampaRicevuta::printNote(this, sheetData());
}

void TfrmRicevute::preview()
{
    settleFocusedField();
    TfrmAnteprimaRicevuta::previewNote(this, sheetData());
}

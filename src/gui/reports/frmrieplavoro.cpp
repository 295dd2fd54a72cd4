/*
 * Shows a maximised dialog that lists the notes of a date range, with the selected customer, the
 * interval and the total beneath them. Each non-spontaneous show calls fill(), which parses the
 * two dates, reads the archive through IncomeSummary::fillRows while a LongOperation reports
 * progress on the status line, and then hands the rows to the panel. A problem found while filling
 * is kept in m_problem and told once the screen is on view. A notice about a stopped read stays on
 * the status line whenever no progress is shown. print() prints the rows the panel's model holds,
 * using the texts of the summary box, and closing the dialog clears the panel.
 */
#include "gui/reports/frmrieplavoro.h"

#include "core/notes/notedate.h"
#include "core/store/archivio.h"
#include "core/store/shorttext.h"
#include "gui/platform/longoperation.h"
#include "gui/platform/messages.h"
#include "gui/reports/incomeguides.h"
#include "gui/shared/printsummarylist.h"
#include "gui/shared/summarylistmodel.h"
#include "gui/shared/summarylistpanel.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/textbutton.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Placeholder for lblIntervallo until fill() replaces it with IncomeSummary::intervalText.
const QString kInitialInterval = QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa");
// Shown by print() when the panel's model holds no rows.
const QString kNothingToPrint =
    QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");
const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");

// The role is stored as a dynamic "role" property and is an empty string when no role is given.
QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent, const char* role = "")
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("role", QString::fromLatin1(role));
    return label;
}

} // namespace

// Qt::Window gives the dialog its own top-level window frame. The request is stored so that fill()
// can be run again on each show.
TfrmRiepLavoro::TfrmRiepLavoro(const Request& request, QWidget* parent)
    : QDialog(parent, Qt::Window), m_request(request)
{
    setObjectName(QStringLiteral("TfrmRiepLavoro"));
    setWindowTitle(QStringLiteral(" Brisella - Riepilogo Incassi"));
    setWindowState(Qt::WindowMaximized);

    // The options are filled before the panel is built because the panel takes them in its
    // constructor.
    SummaryListPanel::Options options;
    options.order = LineOrder::File;
    options.itemWidth = 1600;
    options.opensCards = false;
    options.enterMovesToFind = false;
    m_panel = new SummaryListPanel(options, this);
    // The panel's own controls are aliased into this dialog's fields so the tab order and Enter
    // wiring below can reach them. The panel still owns them.
    lstRecords = m_panel->lstRecords;
    txtTrova = m_panel->txtTrova;
    btnTrova = m_panel->btnTrova;
    lblRigo01 = m_panel->lblRigo01;
    lblRigo02 = m_panel->lblRigo02;

    btnStampa = makeTextButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"), this, QSize(160, 34));
    btnEsci = makeTextButton(QStringLiteral("btnEsci"), QStringLiteral("Esci"), this, QSize(110, 34));
    imgGuida = new Picture(QStringLiteral("imgGuida"), QStringLiteral(":/icons/guide.svg"), QSize(34, 34), this);
    imgGuida->setClickable(true);
    imgGuida->setToolTip(QStringLiteral("Guida"));
    // Kept hidden. fill() sets it to "1" when the customer filter is non-blank and to "0"
    // otherwise.
    lblConta = namedLabel(QStringLiteral("lblConta"), QStringLiteral("0"), this);
    lblConta->hide();

    auto* commands = new QHBoxLayout;
    commands->addWidget(imgGuida);
    commands->addStretch();
    commands->addWidget(btnStampa);
    commands->addWidget(btnEsci);

    // Hidden until showStatus() is given or falls back to non-empty text.
    m_status = namedLabel(QStringLiteral("lblStato"), QString(), this, "warning");
    m_status->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    // Stretch 1 lets the list take all spare height.
    layout->addWidget(m_panel, 1);
    layout->addWidget(buildSummaryBox());
    layout->addWidget(m_status);
    layout->addLayout(commands);

    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepLavoro::print);
    // reject() goes through done(), so the panel is cleared on this path too.
    connect(btnEsci, &QPushButton::clicked, this, &QDialog::reject);
    connect(imgGuida, &Picture::clicked, this, [this] { IncomeGuides::showSummary(this); });
    // With auto-default off, no button becomes the default on focus. Together with
    // keyPressEvent(), this leaves Enter to the EnterChain handlers below.
    for (QPushButton* button : {btnTrova, btnStampa, btnEsci})
        button->setAutoDefault(false);
    // Enter on each button clicks that same button.
    EnterChain::onEnter(btnStampa, [this] { btnStampa->click(); });
    EnterChain::onEnter(btnEsci, [this] { btnEsci->click(); });
    EnterChain::onEnter(btnTrova, [this] { btnTrova->click(); });
    // Tab goes from the find box to the find button, then the list, then Stampa, then Esci.
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnEsci);
}

// Builds a two-row grid: the customer and interval captions and values sit on the left, the total
// caption and value on the right, and the empty column 2 stretches between them.
QWidget* TfrmRiepLavoro::buildSummaryBox()
{
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("summaryBox"));
    infTotKmPercorsi =
        namedLabel(QStringLiteral("infTotKmPercorsi"), QStringLiteral("Totale importi incassati:"), box, "caption");
    lblTotCosti = namedLabel(QStringLiteral("lblTotCosti"), QStringLiteral("0,00"), box);
    lblTipologia = namedLabel(QStringLiteral("lblTipologia"), QStringLiteral("Cliente selezionato:"), box, "caption");
    titTipologia = namedLabel(QStringLiteral("titTipologia"), QString(), box);
    infIntervallo =
        namedLabel(QStringLiteral("infIntervallo"), QStringLiteral("Intervallo selezionato:"), box, "caption");
    lblIntervallo = namedLabel(QStringLiteral("lblIntervallo"), kInitialInterval, box);
    // The value labels can be selected with the mouse so their text can be copied.
    for (QLabel* value : {titTipologia, lblIntervallo, lblTotCosti})
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(14, 8, 14, 8);
    grid->setHorizontalSpacing(12);
    grid->addWidget(lblTipologia, 0, 0);
    grid->addWidget(titTipologia, 0, 1);
    grid->addWidget(infIntervallo, 1, 0);
    grid->addWidget(lblIntervallo, 1, 1);
    grid->addWidget(infTotKmPercorsi, 0, 3, Qt::AlignRight);
    grid->addWidget(lblTotCosti, 1, 3, Qt::AlignRight);
    // Column 2 holds nothing. Its stretch pushes column 3 to the right edge.
    grid->setColumnStretch(2, 1);
    return box;
}

// Delegates to the panel, which holds the lines.
QStringList TfrmRiepLavoro::lines() const
{
    return m_panel->lines();
}

void TfrmRiepLavoro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them makes the archive read only when the application itself shows the
    // dialog.
    if (event->spontaneous())
        return;
    fill();
    // m_problem is empty when filling went well, so no message appears.
    if (!m_problem.isEmpty())
        Messages::noticeOnceShown(this, Messages::Kind::Warning, m_problem);
}

void TfrmRiepLavoro::fill()
{
    // Trimming makes a filter of only spaces count as blank, giving "0".
    lblConta->setText(ShortText::trimmed(m_request.customerFilter).isEmpty() ? QStringLiteral("0")
                                                                             : QStringLiteral("1"));
    titTipologia->setText(IncomeSummary::customerShown(m_request.customerFilter));
    // Quick find is reset and the old rows are cleared before any new ones arrive.
    m_panel->resetQuickFind();
    m_panel->clear();
    // If either date text cannot be read, the archive is not read at all and archiveFailed is set.
    // The list then stays empty and m_problem becomes kArchiveFailureMessage.
    const std::optional<QDate> start = NoteDate::read(m_request.startText);
    const std::optional<QDate> end = NoteDate::read(m_request.endText);
    IncomeSummary::SummaryRows summary;
    if (start && end) {
        // The first callback puts progress text on the status line, and the second composes that
        // text from the done and total counts.
        LongOperation operation([this](const QString& progress) { showStatus(progress); },
                                [](qint64 done, qint64 total) {
                                    return LongOperation::progressText(QStringLiteral("Caricamento riepilogo in corso"),
                                                                       done, total);
                                });
        // fillRows reports its counts through the lambda and gets back the answer of
        // operation.carryOn().
        summary =
            IncomeSummary::fillRows(m_request.archivePath, m_request.customerFilter, *start, *end,
                                    [&operation](qint64 done, qint64 total) { return operation.carryOn(done, total); });
    } else {
        summary.archiveFailed = true;
    }
    // The count is taken before the rows are moved into the panel, because the moved-from vector
    // cannot be relied on afterwards.
    const qsizetype listed = summary.rows.size();
    m_panel->setRows(std::move(summary.rows));
    lblTotCosti->setText(IncomeSummary::totalText(summary.sum));
    lblIntervallo->setText(IncomeSummary::intervalText(m_request.startText, m_request.endText));
    // m_notice is set only when the read was stopped, and it quotes the number of notes listed.
    // Otherwise it is emptied so an earlier notice does not linger.
    m_notice = summary.stopped ? QStringLiteral("Riepilogo incompleto: lettura dell'archivio interrotta con Esc (%1 "
                                                "note trovate fin qui, comprese nel totale).")
                                     .arg(LongOperation::number(listed))
                               : QString();
    // With empty progress, this shows m_notice, or hides the status line when there is no notice.
    showStatus(QString());
    m_problem =
        summary.archiveFailed ? kArchiveFailureMessage : IncomeSummary::unreadableRecordsMessage(summary.unreadable);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

// Progress text wins over the notice. When both are empty, the label is hidden.
void TfrmRiepLavoro::showStatus(const QString& progress)
{
    const QString text = progress.isEmpty() ? m_notice : progress;
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void TfrmRiepLavoro::print()
{
    // The reference to the model's rows is passed to PrintSummaryList, so the rows must stay in
    // the model while printing.
    const ListRows& shown = m_panel->model()->rows();
    if (shown.isEmpty()) {
        Messages::warning(this, kNothingToPrint);
        return;
    }
    if (!Messages::question(this, kPrintQuestion))
        return;
    // The title comes from the customer label, and the totals from the interval and total labels
    // as fill() left them. Print progress goes to the same status line.
    PrintSummaryList(this, IncomeSummary::printTitle(titTipologia->text()),
                     {{}, &shown, IncomeSummary::printTotals(lblIntervallo->text(), lblTotCosti->text())},
                     [this](const QString& progress) { showStatus(progress); });
}

void TfrmRiepLavoro::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter are dropped before QDialog sees them, because QDialog would press the
    // default button. Other keys, Esc included, still reach QDialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

// Every way of closing passes through here, so the panel's rows are cleared before the dialog
// finishes.
void TfrmRiepLavoro::done(int result)
{
    m_panel->clear();
    QDialog::done(result);
}

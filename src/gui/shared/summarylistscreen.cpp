/*
 * Builds the shared list dialog from a SummaryListSpec and fills its SummaryListPanel from the
 * archive. A spec with criteria starts on the search panel, whose Cerca button runs search() and
 * then swaps to the list panel. A spec without criteria calls fill() each time the program shows
 * the screen, reading either through readRows or through the spec's placedLines function. Both
 * paths end in showRows, which hands the rows to the panel, sets the total and the status line,
 * widens the window and puts focus on the quick find. The status label is shared by reading
 * progress, print progress and the incomplete-list notice kept in m_notice, while m_programSize
 * tells a size the program set from one the user set.
 */
#include "gui/shared/summarylistscreen.h"

#include "core/lists/criteria.h"
#include "core/lists/listfilling.h"
#include "core/store/archivio.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/longoperation.h"
#include "gui/platform/messages.h"
#include "gui/shared/printsummarylist.h"
#include "gui/shared/summarylistmodel.h"
#include "gui/shared/summarylistpanel.h"
#include "gui/shared/windowsizes.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/textbutton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

namespace {

// Word-wrapped label that can be found by its object name; the parent widget owns it.
QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* created = new QLabel(text, parent);
    created->setObjectName(name);
    created->setWordWrap(true);
    return created;
}

QLabel* hiddenLabel(const QString& name, const QString& text, QWidget* parent)
{
    QLabel* created = label(name, text, parent);
    created->hide();
    return created;
}

// Count text of a criteria search; search() writes it over lblTrovate after each successful
// search, whatever countLine the spec gives.
QString countLine(qsizetype lines)
{
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lines);
}

// Size used when no size is remembered, and also the narrowest width fitToLines allows.
const QSize kDefaultSize(1000, 660);

// Progress text that LongOperation passes to the status line while the archive is read.
QString readingText(qint64 done, qint64 total)
{
    return LongOperation::progressText(QStringLiteral("Lettura dell'archivio in corso"), done, total);
}

// Notice kept in m_notice when the user stopped the reading; showStatus falls back to it once the
// progress text is gone.
QString incompleteText(qint64 listed)
{
    return QStringLiteral("Elenco incompleto: lettura dell'archivio interrotta con Esc (%1 righe trovate fin qui).")
        .arg(LongOperation::number(listed));
}

} // namespace

// Record and layout both come from the one LineLayout, which satisfies the constructor's
// assertion; order is Sorted and every other field keeps its default.
SummaryListSpec sortedListSpec(const QString& objectName, const QString& caption, const QString& printTitle,
                               const QString& archivePath, const LineLayout& line, int itemWidth)
{
    SummaryListSpec setup;
    setup.objectName = objectName;
    setup.caption = caption;
    setup.printTitle = printTitle;
    setup.order = LineOrder::Sorted;
    setup.itemWidth = itemWidth;
    setup.archivePath = archivePath;
    setup.record = &line.record();
    setup.layout = &line;
    return setup;
}

SummaryListScreen::SummaryListScreen(const SummaryListSpec& setup, QWidget* parent)
    : SharedDialog(setup.objectName, setup.caption, parent), m_spec(setup)
{
    // Every spec needs the record layout and at least one way to build lines: a layout, a line
    // function or placedLines.
    Q_ASSERT(m_spec.record && (m_spec.layout || m_spec.line || m_spec.placedLines));
    // The user may size the window; the grip shows that it can be done.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(new ScreenBanner(setup.caption, this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 6, 14, 0);
    layout->addLayout(body, 1);
    // The search panel and the list panel share the body with equal stretch; on a criteria screen
    // only one of them is visible at a time.
    if (!setup.criteria.isEmpty())
        body->addWidget(buildSearchPanel(), 1);
    body->addWidget(buildListPanel(), 1);
    // On criteria screens the list panel starts hidden, and search() shows it after the first
    // successful search.
    panContainer->setVisible(setup.criteria.isEmpty());
    m_status = label(QStringLiteral("lblStato"), QString(), this);
    m_status->setProperty("role", QStringLiteral("warning"));
    m_status->setContentsMargins(14, 0, 14, 0);
    m_status->hide();
    layout->addWidget(m_status);
    // lblMemory exists only on screens that serve several callers, which is why setCaller checks
    // it for null.
    if (setup.hasMemory)
        lblMemory = hiddenLabel(QStringLiteral("lblMemory"), QString(), this);
    // A remembered size marks the window as sized by the user, so fitToLines never widens it;
    // without one the program uses kDefaultSize, bounded to the screen.
    const std::optional<QSize> remembered = WindowSizes::remembered(objectName());
    m_sizeRemembered = remembered.has_value();
    setProgramSize(remembered.value_or(kDefaultSize));
}

QWidget* SummaryListScreen::buildSearchPanel()
{
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    lblRigo04 = label(QStringLiteral("lblRigo04"),
                      QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede "
                                     "da trovare e premere il pulsante Cerca."),
                      panAvvio);
    lblRigo05 =
        label(QStringLiteral("lblRigo05"), QStringLiteral("Lasciare in bianco tutti gli altri campi."), panAvvio);
    lblRigo06 =
        label(QStringLiteral("lblRigo06"),
              QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."), panAvvio);

    auto* fields = new QGridLayout;
    // Room on the right for the highlight frame, which stands a few pixels out of its field.
    fields->setContentsMargins(0, 0, 4, 0);
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(7);
    const QFont fieldFont(QStringLiteral("Verdana"), 12, QFont::Bold);
    QList<QWidget*> chain;
    for (const SearchCriterion& criterion : m_spec.criteria) {
        auto* field = new QLineEdit(panAvvio);
        field->setObjectName(criterion.name);
        field->setFont(fieldFont);
        // With a name such as "txtCliente", mid(3) drops the first three characters, so the frame
        // is named "effCliente".
        HighlightFrame::attach(field, QStringLiteral("eff") + criterion.name.mid(3));
        // The row index is the number of fields placed so far, so the fields appear in spec order.
        const int row = int(m_criteriaFields.size());
        fields->addWidget(new QLabel(criterion.caption, panAvvio), row, 0, Qt::AlignRight);
        fields->addWidget(field, row, 1);
        m_criteriaFields.append(field);
        chain.append(field);
    }
    EnterChain::link(chain, true);

    lblAttendere =
        hiddenLabel(QStringLiteral("lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio);
    lblAttendere->setProperty("role", QStringLiteral("warning"));
    // Keeps its room while hidden, so showing it on the press does not move the button being clicked.
    QSizePolicy keepRoom = lblAttendere->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblAttendere->setSizePolicy(keepRoom);
    lblConta = hiddenLabel(QStringLiteral("lblConta"), QStringLiteral("0"), panAvvio);
    btnCerca = makeTextButton(QStringLiteral("btnCerca"), QStringLiteral("Cerca"), panAvvio);
    btnAnnulla = makeTextButton(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), panAvvio);
    // pressed comes before clicked, which fires on release; repaint() paints the wait label at
    // once, because search() reads the archive before control returns to the event loop.
    connect(btnCerca, &QPushButton::pressed, this, [this] {
        lblAttendere->show();
        lblAttendere->repaint();
    });
    connect(btnCerca, &QPushButton::clicked, this, &SummaryListScreen::search);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblAttendere, 1);
    buttons->addWidget(btnCerca);
    buttons->addWidget(btnAnnulla);

    auto* layout = new QVBoxLayout(panAvvio);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblRigo04);
    layout->addWidget(lblRigo05);
    layout->addWidget(lblRigo06);
    layout->addSpacing(8);
    layout->addLayout(fields);
    // The stretch pushes the buttons to the bottom of the panel.
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Tab order: the fields in their order, then Chiudi, then Cerca.
    EnterChain::tabOrder(chain + QList<QWidget*>{btnAnnulla, btnCerca});
    return panAvvio;
}

QWidget* SummaryListScreen::buildListPanel()
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    SummaryListPanel::Options options;
    options.order = m_spec.order;
    options.itemWidth = m_spec.itemWidth;
    options.opensCards = m_spec.opensCards;
    m_panel = new SummaryListPanel(options, panContainer);
    // The panel's widgets are kept under the screen's own field names, so subclasses can reach
    // them.
    txtTrova = m_panel->txtTrova;
    btnTrova = m_panel->btnTrova;
    lstRecords = m_panel->lstRecords;
    connect(m_panel, &SummaryListPanel::lineChosen, this, &SummaryListScreen::openChosenLine);

    btnStampa = makeTextButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), panContainer);
    btnChiudi = makeTextButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), panContainer);
    connect(btnStampa, &QPushButton::clicked, this, &SummaryListScreen::print);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    // Three footers: a count line on criteria screens or when the spec gives countLine, else a
    // totals label when the spec gives totalLine, else empty space before the buttons.
    if (!m_spec.criteria.isEmpty() || m_spec.countLine) {
        lblTrovate =
            label(QStringLiteral("lblTrovate"),
                  m_spec.countLine ? m_spec.countLine(0) : QStringLiteral("Il presente elenco contiene 0 schede."),
                  panContainer);
        buttons->addWidget(lblTrovate, 1);
    } else if (m_spec.totalLine) {
        m_totals = label(QStringLiteral("lblTotali"), QString(), panContainer);
        m_totals->setWordWrap(false);
        buttons->addWidget(m_totals, 1);
    } else {
        buttons->addStretch(1);
    }
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(panContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel, 1);
    layout->addLayout(buttons);

    // The tab order mixes the quick find with the list and buttons: find field, list, Stampa, the
    // find button, then Chiudi.
    EnterChain::tabOrder({txtTrova, lstRecords, btnStampa, btnTrova, btnChiudi});
    return panContainer;
}

void SummaryListScreen::setCaller(Caller caller)
{
    if (lblMemory)
        lblMemory->setText(callerMarker(caller));
}

int SummaryListScreen::run()
{
    return Dialogs::exec(this);
}

// Linear search by object name; a name that is not among the spec's criteria gives nullptr.
QLineEdit* SummaryListScreen::criterionField(const QString& name) const
{
    for (QLineEdit* field : m_criteriaFields) {
        if (field->objectName() == name)
            return field;
    }
    return nullptr;
}

QStringList SummaryListScreen::lines() const
{
    return m_panel->lines();
}

void SummaryListScreen::showEvent(QShowEvent* event)
{
    SharedDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored; only a show made by the program resets and refills the list.
    if (event->spontaneous())
        return;
    m_panel->resetQuickFind();
    // Criteria screens wait for Cerca, so they only put focus on their first field.
    if (!m_criteriaFields.isEmpty()) {
        m_criteriaFields.first()->setFocus();
        return;
    }
    fill();
}

FilledList SummaryListScreen::readRows(const RecordSelection& select)
{
    // LongOperation reports progress through showStatus and formats it with readingText.
    LongOperation operation([this](const QString& progress) { showStatus(progress); }, readingText);
    ListSource source;
    source.archivePath = m_spec.archivePath;
    source.record = m_spec.record;
    source.layout = m_spec.layout;
    source.line = m_spec.line;
    source.order = m_spec.order;
    source.select = select;
    source.amount = m_spec.amount;
    // The answer from carryOn decides whether fillList goes on; a stopped reading comes back
    // flagged in filling.read, together with the rows found so far.
    return fillList(source, [&operation](qint64 done, qint64 total) { return operation.carryOn(done, total); });
}

void SummaryListScreen::showRows(FilledList& filling)
{
    // The count is taken before the rows are moved into the panel, because filling.rows must not
    // be read after the move.
    const qsizetype lines = filling.rows.size();
    m_panel->setRows(std::move(filling.rows));
    m_totalLine = m_spec.totalLine ? m_spec.totalLine(lines, filling.sum) : QString();
    if (m_totals)
        m_totals->setText(m_totalLine);
    m_notice = filling.read.stopped ? incompleteText(lines) : QString();
    // An empty progress clears the reading progress and leaves only the notice, if there is one.
    showStatus(QString());
    // Fitting must follow setRows, because it measures the model's longest line.
    fitToLines();
    txtTrova->clear();
    txtTrova->setFocus();
}

void SummaryListScreen::showStatus(const QString& progress)
{
    // Progress wins over the notice, and with both empty the line is hidden; while reading it
    // shows progress, and after a stopped reading showStatus(QString()) brings back the incomplete
    // notice.
    const QString text = progress.isEmpty() ? m_notice : progress;
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void SummaryListScreen::fillPlacedLines()
{
    PlacedLines placed;
    bool failed = false;
    try {
        // If placedLines throws, placed stays empty and the screen still shows an empty list
        // before the failure message.
        placed = m_spec.placedLines(this);
    } catch (const ArchiveError&) {
        failed = true;
    }
    Q_ASSERT(placed.lines.size() == placed.positions.size());
    // Lines keep File order, meaning the order placedLines gave them, each paired with its given
    // position.
    FilledList filling{ListRows(LineOrder::File), {}, 0};
    for (qsizetype i = 0; i < placed.lines.size(); ++i)
        filling.rows.appendLine(placed.positions.at(i), placed.lines.at(i));
    showRows(filling);
    // showRows sets no count, so the count line is written here from the number of placed lines.
    if (lblTrovate && m_spec.countLine)
        lblTrovate->setText(m_spec.countLine(placed.lines.size()));
    if (failed)
        Messages::plain(this, kArchiveFailureMessage);
}

void SummaryListScreen::fill()
{
    m_panel->clear();
    if (m_spec.placedLines) {
        fillPlacedLines();
        return;
    }
    // A list that misses records never looks complete: an archive that cannot be read, or the records
    // the selection could not read, are told in one message; a reading stopped by the user says so
    // under the list.
    FilledList filling = readRows(m_spec.selection ? m_spec.selection : selectionOf(m_spec.rule));
    // read is kept aside because showRows consumes the rows of filling.
    const SelectedRecords read = filling.read;
    showRows(filling);
    // A failed reading suppresses the unreadable warning; that warning needs both unreadable
    // positions and a notice function.
    if (read.failed)
        Messages::plain(this, kArchiveFailureMessage);
    else if (!read.unreadable.isEmpty() && m_spec.unreadableNotice)
        Messages::noticeOnceShown(this, Messages::Kind::Warning, m_spec.unreadableNotice(read.unreadable));
}

void SummaryListScreen::search()
{
    QList<CriteriaSearch::Criterion> criteria;
    // Fields and spec criteria share indices, because buildSearchPanel appended one field per
    // criterion in spec order.
    for (qsizetype i = 0; i < m_criteriaFields.size(); ++i)
        criteria.append({m_criteriaFields.at(i)->text(), m_spec.criteria.at(i).field});
    const CriteriaSearch matching(*m_spec.record, criteria);
    // lblConta, a hidden label, takes the count CriteriaSearch reports for the given criteria.
    lblConta->setText(QString::number(matching.givenCount()));

    m_panel->clear();
    FilledList filling =
        readRows([&](const char* record) { return matching.accepts(record) ? Selection::Listed : Selection::Skipped; });
    // On failure the screen stays on the search panel with the wait label hidden, and the emptied
    // list panel remains hidden.
    if (filling.read.failed) {
        lblAttendere->hide();
        Messages::plain(this, kArchiveFailureMessage);
        return;
    }
    // lblTrovate exists here because buildListPanel always creates it on criteria screens.
    lblTrovate->setText(countLine(filling.rows.size()));
    panAvvio->hide();
    panContainer->show();
    showRows(filling);
}

void SummaryListScreen::openChosenLine()
{
    const qint64 position = m_panel->selectedPosition();
    // A position of 0 or less, or a screen that does not open cards, reads nothing; the screen
    // closes either way.
    if (position > 0 && m_spec.opensCards) {
        try {
            TArchivio archive(m_spec.archivePath, m_spec.record->size());
            archive.OpenOrCreate();
            const ChosenRecord chosen{position, archive.ReadAt(position)};
            archive.Close();
            // The record is read in every case, but handsBack decides whether it is stored and
            // signalled.
            if (handsBack()) {
                m_chosen = chosen;
                emit recordChosen(chosen);
            }
        } catch (const std::exception&) {
            // The screen closes without a message.
        }
    }
    // accept() is reached on every path, including a failed read.
    accept();
}

void SummaryListScreen::print()
{
    // The printout takes the model's rows by pointer; on totalling lists the total line follows
    // them after a dashed separator.
    SummaryReport::PrintedLines printed{{}, &m_panel->model()->rows(), {}};
    if (!m_totalLine.isEmpty())
        printed.after << QStringLiteral("- - - - - - - - - - - - - - - -") << m_totalLine;
    PrintSummaryList(this, m_spec.printTitle, printed, [this](const QString& progress) { showStatus(progress); });
}

void SummaryListScreen::setProgramSize(const QSize& size)
{
    QSize fitting = size;
    if (const QScreen* shown = screen()) {
        // Frame size minus client size gives the title bar and borders, so the bound keeps the
        // whole window inside the available area.
        const QSize frame = frameGeometry().size() - this->size();
        fitting = fitting.boundedTo(shown->availableGeometry().size() - frame);
    }
    resize(fitting);
    // The actual size after resize is stored, since minimum sizes or the bound may change it;
    // done() and fitToLines compare against it to spot a resize made by the user.
    m_programSize = this->size();
}

// As wide as the longest line (never narrower than the usual window), within the screen; a size the user
// gave the window before stays.
void SummaryListScreen::fitToLines()
{
    if (m_sizeRemembered || size() != m_programSize)
        return;
    const QFontMetrics metrics(lstRecords->font());
    // Width estimate: characters of the longest line times the width of "M", e.g. 130 characters
    // at 9 px gives 1170 px.
    const int linesWidth = int(m_panel->model()->longestLine()) * metrics.horizontalAdvance(QLatin1Char('M'));
    // around covers everything beside the viewport, plus 8 px: with a 1000 px window and a 960 px
    // viewport it is 48, so 1170 + 48 beats 1000, while 90 characters (810 + 48) keep 1000.
    const int around = width() - lstRecords->viewport()->width() + 8;
    setProgramSize(QSize(std::max(kDefaultSize.width(), linesWidth + around), height()));
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

void SummaryListScreen::done(int result)
{
    // Only a size that differs from the program's own is saved, so the file holds nothing but
    // sizes the user chose.
    if (isVisible() && size() != m_programSize)
        WindowSizes::remember(objectName(), size());
    // Clearing the panel and hiding the wait label leaves the screen ready in case it is shown
    // again.
    m_panel->clear();
    if (lblAttendere)
        lblAttendere->hide();
    SharedDialog::done(result);
}

/*
 * Shows one customer's note history in a dialog. When the program shows the dialog, fill reads the
 * notes through CustomerHistory::read, lists one line per note and recomputes the totals for the
 * current year and for all years. Reading runs on the GUI thread and processes events between
 * steps, so Esc or closing the dialog can set m_stopRequested and cut it short; the notes read so
 * far stay listed, with a notice. A chosen line is read again from its year's archive and passed
 * to the note opener after the dialog closes. Print and export use the on-screen rows and m_notes.
 */
#include "gui/customers/frmstoricocliente.h"

#include "core/clock.h"
#include "core/store/archivio.h"
#include "core/store/programfolder.h"
#include "core/store/records.h"
#include "gui/platform/messages.h"
#include "gui/shared/printsummarylist.h"
#include "gui/shared/spreadsheetexportscreen.h"
#include "gui/shared/summarylistmodel.h"
#include "gui/shared/summarylistpanel.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/textbutton.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

const QString TfrmStoricoCliente::kPrintTitle = QStringLiteral("Storico note di tintoria del cliente");

namespace {

const QString kCaption = QStringLiteral(" Storico note di tintoria del cliente");
const QString kReading =
    QStringLiteral("Lettura degli archivi delle note in corso. Attendere... (Esc per interrompere)");
const QString kStopped =
    QStringLiteral("Lettura interrotta: l'elenco mostra soltanto le note degli anni letti fin qui.");

QLabel* namedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QString notesText(int count)
{
    // Singular only for exactly one; 0 gives "0 note".
    return count == 1 ? QStringLiteral("1 nota") : QStringLiteral("%1 note").arg(count);
}

} // namespace

TfrmStoricoCliente::TfrmStoricoCliente(const CustomerHistory::Customer& customer, QWidget* parent)
    : SharedDialog(QStringLiteral("TfrmStoricoCliente"), kCaption, parent), m_customer(customer)
{
    m_name = namedLabel(QStringLiteral("lblCliente"), this);
    m_name->setProperty("role", QStringLiteral("heading"));
    m_name->setText(QStringLiteral("Cliente: ") + customer.name.trimmed());
    m_thisYear = namedLabel(QStringLiteral("lblAnnoCorrente"), this);
    m_allYears = namedLabel(QStringLiteral("lblTuttiGliAnni"), this);
    m_due = namedLabel(QStringLiteral("lblDaSaldare"), this);
    m_waiting = namedLabel(QStringLiteral("lblAttendere"), this);
    m_waiting->setProperty("role", QStringLiteral("warning"));

    SummaryListPanel::Options options;
    // openChosenNote uses the selected row as an index into m_notes, so the lines must stay in the
    // order they were given.
    options.order = LineOrder::File;
    options.itemWidth = 1180;
    m_panel = new SummaryListPanel(options, this);
    connect(m_panel, &SummaryListPanel::lineChosen, this, &TfrmStoricoCliente::openChosenNote);

    auto* btnStampa = makeTextButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), this);
    auto* btnEsporta = makeTextButton(QStringLiteral("btnEsporta"), QStringLiteral("Esporta"), this);
    auto* btnChiudi = makeTextButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
    btnEsporta->setToolTip(QStringLiteral("Esporta lo storico nel file di Excel ") + CustomerHistory::kExportFileName);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStoricoCliente::print);
    connect(btnEsporta, &QPushButton::clicked, this, &TfrmStoricoCliente::exportFile);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto* totals = new QGridLayout;
    totals->setHorizontalSpacing(24);
    totals->addWidget(m_name, 0, 0, 1, 3);
    totals->addWidget(m_thisYear, 1, 0);
    totals->addWidget(m_allYears, 1, 1);
    totals->addWidget(m_due, 1, 2);
    totals->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_waiting, 1);
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnEsporta);
    buttons->addWidget(btnChiudi);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 6, 14, 0);
    body->addLayout(totals);
    body->addWidget(m_panel, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(new ScreenBanner(kCaption, this));
    layout->addLayout(body, 1);

    EnterChain::tabOrder({m_panel->txtTrova, m_panel->lstRecords, btnStampa, btnEsporta, m_panel->btnTrova, btnChiudi});
    // Fills the total labels before the first read, so they are never blank.
    showTotals();
    setFixedSize(1220, 680);
}

void TfrmStoricoCliente::showEvent(QShowEvent* event)
{
    SharedDialog::showEvent(event);
    // A spontaneous show, such as a restore from minimised, neither resets quick find nor reads
    // the archives again.
    if (event->spontaneous())
        return;
    m_panel->resetQuickFind();
    m_panel->txtTrova->setFocus(Qt::OtherFocusReason);
    // Painted first, so the waiting text shows while the archives are read.
    QTimer::singleShot(0, this, &TfrmStoricoCliente::fill);
}

void TfrmStoricoCliente::keyPressEvent(QKeyEvent* event)
{
    // Esc during a read only requests the stop; it reaches here through the processEvents call in
    // fill's stop callback. Outside a read, Esc reaches the dialog as usual.
    if (m_reading && event->key() == Qt::Key_Escape) {
        m_stopRequested = true;
        return;
    }
    SharedDialog::keyPressEvent(event);
}

void TfrmStoricoCliente::done(int result)
{
    // If the dialog is closed mid-read, the read loop ends at its next stop check. Otherwise the
    // flag is cleared.
    m_stopRequested = m_reading;
    SharedDialog::done(result);
}

void TfrmStoricoCliente::fill()
{
    // Guards against re-entry, because processEvents during a read can deliver another show and
    // queue a second fill.
    if (m_reading)
        return;
    m_reading = true;
    m_stopRequested = false;
    m_waiting->setText(kReading);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The read calls this between steps. Processing events keeps the dialog painted and lets Esc
    // or a close set the flag that this callback returns.
    const auto stop = [this] {
        QCoreApplication::processEvents();
        return m_stopRequested;
    };
    bool failed = false;
    try {
        m_notes = CustomerHistory::read(m_customer, m_counter, stop);
    } catch (const ArchiveError&) {
        failed = true;
    }
    // The cursor and m_reading are restored before the lines are listed and before any error box
    // appears.
    QApplication::restoreOverrideCursor();
    m_reading = false;
    m_waiting->setText(m_stopRequested ? kStopped : QString());
    QStringList lines;
    for (const CustomerHistory::Note& note : m_notes)
        lines.append(CustomerHistory::line(note));
    m_panel->setLines(lines);
    showTotals();
    if (failed)
        Messages::error(this, kArchiveFailureMessage);
}

void TfrmStoricoCliente::showTotals()
{
    // Today's year from Clock decides which notes count as this year's.
    const int year = Clock::today().year();
    const CustomerHistory::Totals totals = CustomerHistory::totals(m_notes, year);
    m_thisYear->setText(QStringLiteral("Anno %1: %2 per \u20AC %3")
                            .arg(year)
                            .arg(notesText(totals.notesThisYear), CustomerHistory::amountText(totals.totalThisYear)));
    m_allYears->setText(QStringLiteral("Tutti gli anni: %1 per \u20AC %2")
                            .arg(notesText(totals.notes), CustomerHistory::amountText(totals.total)));
    m_due->setText(QStringLiteral("Ancora da saldare: \u20AC ") + CustomerHistory::amountText(totals.due));
}

void TfrmStoricoCliente::openChosenNote()
{
    const int row = m_panel->selectedRow();
    // A negative row means nothing is selected. A row past m_notes is also ignored.
    if (row < 0 || row >= m_notes.size())
        return;
    const CustomerHistory::Note& note = m_notes.at(row);
    QByteArray record;
    try {
        // Reads the note's record again at its stored position in that year's note archive, using
        // the receipt record size.
        TArchivio archive(ArchivePaths::notesOfYear(note.year), TRecRicevuta::Size);
        archive.OpenOrCreate();
        record = archive.ReadAt(note.position);
        archive.Close();
    } catch (const ArchiveError&) {
        Messages::error(this, kArchiveFailureMessage);
        return;
    }
    // The opener, year and position are copied before accept, so the call after closing reads none
    // of the dialog's members.
    const NoteOpener opener = m_noteOpener;
    const int year = note.year;
    const qint64 position = note.position;
    accept();
    if (opener)
        opener(year, position, record);
}

SummaryReport::PrintedLines TfrmStoricoCliente::printedLines() const
{
    // The printed heading is the customer line, the three totals joined by four spaces, and a
    // blank line. The rows are the panel model's current rows.
    const QStringList heading{m_name->text(),
                              m_thisYear->text() + QStringLiteral("    ") + m_allYears->text() +
                                  QStringLiteral("    ") + m_due->text(),
                              QString()};
    return {heading, &m_panel->model()->rows(), {}};
}

void TfrmStoricoCliente::print()
{
    PrintSummaryList(this, kPrintTitle, printedLines());
}

void TfrmStoricoCliente::exportFile()
{
    // Writes the file in the program folder with one row per note, in m_notes order.
    const QString path = ProgramFolder::file(CustomerHistory::kExportFileName);
    runSpreadsheetExport(this, path, [this, path] {
        const SpreadsheetFile file(CustomerHistory::kWorksheetName, CustomerHistory::exportColumns());
        return file.write(path, m_notes.size(),
                          [this](qsizetype row) { return CustomerHistory::exportValues(m_notes.at(row)); });
    });
}

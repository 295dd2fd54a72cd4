/*
 * Shows a screen that turns a year's notes into a monthly income chart, built from the year panel
 * and chart panel of TfrmStatisticheForm. Each non-spontaneous show resets the screen to the year
 * panel with the current year. openYear() checks the year, reads its .ric file through
 * MonthlyIncome, fills the hidden month labels and the chart, and then switches panels. showKind()
 * keeps the chart's kind and the two checked buttons in step. print() asks, takes a number of
 * copies, runs the printer dialog and paints one page per copy.
 */
#include "gui/reports/frmstatistiche.h"

#include "core/clock.h"
#include "core/notes/monthlyincome.h"
#include "core/notes/noterules.h"
#include "core/store/programfolder.h"
#include "core/store/shorttext.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/print/reportprinting.h"
#include "gui/reports/chartstats.h"
#include "gui/reports/incomeguides.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/statushints.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>

namespace {

const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");

} // namespace

// setupForm() must run first: addHints() and all the wiring below use the controls it creates.
TfrmStatistiche::TfrmStatistiche(QWidget* parent) : ApplicationScreen(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmStatistiche"));
    setWindowTitle(QStringLiteral(" Brisella - Statistiche Incassi"));
    setWindowState(Qt::WindowMaximized);
    setupForm(this);
    addHints();

    // Only digits can be typed. Enter in the year box moves focus to Apri rather than opening the
    // year.
    KeyFilter::digitsOnly(txtAnno);
    EnterChain::onEnter(txtAnno, [this] { btnApri->setFocus(Qt::TabFocusReason); });
    for (QPushButton* button : {btnApri, btnTorta, btnBarre, btnStampa, btnEsci})
        EnterChain::onEnter(button, [button] { button->click(); });

    connect(btnApri, &QPushButton::clicked, this, &TfrmStatistiche::openYear);
    connect(btnBarre, &QPushButton::clicked, this, [this] { showKind(ChartKind::Bars); });
    connect(btnTorta, &QPushButton::clicked, this, [this] { showKind(ChartKind::Pie); });
    // Called with the chart's current kind so the checked button matches the chart from the start.
    showKind(chartStats->kind());
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStatistiche::print);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(imgEsci, &Picture::clicked, this, &QWidget::close);
    connect(imgGuida, &Picture::clicked, this, [this] { IncomeGuides::showStatistics(this); });
    connect(cmdGuida, &Picture::clicked, this, [this] { IncomeGuides::showStatistics(this); });
}

void TfrmStatistiche::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Every show starts over: the year box holds today's year, the chart is emptied, and the year
    // panel is visible.
    txtAnno->setText(Clock::today().toString(QStringLiteral("yyyy")));
    chartStats->clear();
    panContainer->hide();
    panAvvio->show();
    // Selecting all lets typing replace the proposed year.
    txtAnno->selectAll();
    txtAnno->setFocus(Qt::OtherFocusReason);
}

void TfrmStatistiche::openYear()
{
    // On a bad year nothing is read and the screen stays on the year panel.
    if (!NoteRules::isFourCharacterYear(txtAnno->text())) {
        Messages::warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = ShortText::trimmed(txtAnno->text());
    // The file is the trimmed year text followed by ".ric", inside the program folder. The hidden
    // lblFile keeps that path.
    lblFile->setText(ProgramFolder::file(year + QStringLiteral(".ric")));
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica degli incassi percepiti nell'anno ") + year +
                       QLatin1Char('.'));
    // Zeroed before reading, so a failed read leaves zeros rather than the previous year's sums.
    for (QLabel* month : memMesi)
        month->setText(QStringLiteral("0"));

    const MonthlyIncome::Sums sums = MonthlyIncome::read(lblFile->text(), year);
    // On failure, the chart and the visible panel stay as they were.
    if (sums.failure) {
        Messages::error(this, *sums.failure);
        return;
    }
    const ChartData chart = MonthlyIncome::chart(sums.months, year);
    for (int month = 0; month < memMesi.size(); ++month)
        memMesi.at(month)->setText(QString::number(qint64(chart.points.at(month).value)));
    chartStats->setData(chart);
    panAvvio->hide();
    panContainer->show();
    btnStampa->setFocus(Qt::OtherFocusReason);
}

// The chart in that kind, and its button shown pressed.
void TfrmStatistiche::showKind(ChartKind kind)
{
    chartStats->setKind(kind);
    btnBarre->setChecked(kind == ChartKind::Bars);
    btnTorta->setChecked(kind == ChartKind::Pie);
}

// The user can stop at three points: the question, the copies box, or the printer dialog. Each of
// these returns without printing.
void TfrmStatistiche::print()
{
    if (!Messages::question(this, kPrintQuestion))
        return;
    QString answer = QStringLiteral("1");
    if (!Dialogs::inputText(this, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), &answer))
        return;
    // Prints full page and landscape at high resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(MonthlyIncome::printName(chartStats->data()));
    // The number of copies typed is handed to the printer dialog through
    // MonthlyIncome::copiesToPrint.
    if (!Dialogs::print(this, &printer, MonthlyIncome::copiesToPrint(answer)))
        return;
    // One chart page for each copy the dialog holds, whatever the printer could collate by itself.
    const int pages = printer.copyCount();
    // The count is reset to 1 so the painted pages are the only copies. Landscape is set again
    // because the dialog can change the orientation.
    printer.setCopyCount(1);
    printer.setPageOrientation(QPageLayout::Landscape);
    // The error message appears when the painter reports failure or the printer ends in its Error
    // state.
    if (!ChartPainter::paintPages(printer, chartStats->data(), chartStats->kind(), pages) ||
        printer.printerState() == QPrinter::Error)
        Messages::error(this, kPrintFailureMessage);
}

// The hints are written into panInfo. The screen, the chart panel and the chart are passed to
// clearOver, and the casts give the initializer list a single element type.
void TfrmStatistiche::addHints()
{
    m_hints = new StatusHints(panInfo);
    m_hints->add(btnBarre, QStringLiteral("Visualizza le statistiche degli incassi percepiti sotto forma di grafico "
                                          "a barre tridimensionali."));
    m_hints->add(btnTorta, QStringLiteral("Visualizza le statistiche degli incassi percepiti sotto forma di grafico "
                                          "a torta tridimensionale."));
    m_hints->add(btnStampa, QStringLiteral("Stampa il grafico corrente."));
    m_hints->add(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    m_hints->add(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    for (QWidget* background : {static_cast<QWidget*>(this), panContainer, static_cast<QWidget*>(chartStats)})
        m_hints->clearOver(background);
}

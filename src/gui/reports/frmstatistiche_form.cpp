/*
 * Builds every control of the statistics screen into the pointer fields of TfrmStatisticheForm.
 * The screen holds two panels in one vertical layout: the year panel is shown first and the chart
 * panel starts hidden. The hidden labels lblFile and memMesi keep the year's file path and the
 * month sums as text. The derived screen switches between the panels and fills the labels, and it
 * can only use these fields after setupForm() has run.
 */
#include "gui/reports/frmstatistiche_form.h"

#include "core/notes/incomesummary.h"
#include "gui/reports/chartstats.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/screenparts.h"
#include "gui/widgets/textbutton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The picture is 40 by 40, clickable, and shows the tooltip given.
Picture* clickablePicture(const QString& name, const QString& svg, const QString& tip, QWidget* parent)
{
    auto* picture = new Picture(name, svg, QSize(40, 40), parent);
    picture->setClickable(true);
    picture->setToolTip(tip);
    return picture;
}

} // namespace

void TfrmStatisticheForm::setupForm(QWidget* screen)
{
    // A plain QWidget paints its style-sheet background only when this attribute is set.
    screen->setAttribute(Qt::WA_StyledBackground, true);
    panAvvio = buildYearPanel(screen);
    panContainer = buildChartPanel(screen);
    // Hidden so that only the year panel shows at the start.
    panContainer->hide();
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panAvvio);
    layout->addWidget(panContainer);
}

QWidget* TfrmStatisticheForm::buildYearPanel(QWidget* screen)
{
    auto* panel = new QWidget(screen);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto* box = new QFrame(panel);
    box->setObjectName(QStringLiteral("yearBox"));
    // A fixed width keeps the box the same size whatever the window size, and the layout centres
    // it.
    box->setFixedWidth(560);

    auto* picture =
        new Picture(QStringLiteral("imgTitolo"), QStringLiteral(":/notes/pictures/chart.svg"), QSize(110, 110), panel);
    auto* heading = namedLabel(QStringLiteral("titStatistiche"), QStringLiteral("Statistiche incassi"), box);
    heading->setAlignment(Qt::AlignCenter);
    txtAnno = new QLineEdit(box);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // At most four characters, matching the four-character year check in openYear().
    txtAnno->setMaxLength(4);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFixedWidth(160);
    lblApri = namedLabel(QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."), box);
    lblApri->setAlignment(Qt::AlignCenter);
    btnApri = makeTextButton(QStringLiteral("btnApri"), QStringLiteral("Apri"), box, QSize(120, 40));
    btnApri->setIcon(QIcon(QStringLiteral(":/icons/open.svg")));
    imgGuida = clickablePicture(QStringLiteral("imgGuida"), QStringLiteral(":/icons/guide.svg"),
                                QStringLiteral("Guida"), panel);
    imgEsci =
        clickablePicture(QStringLiteral("imgEsci"), QStringLiteral(":/icons/exit.svg"), QStringLiteral("Esci"), panel);
    // Never shown. It only carries the file path that openYear() sets and then reads back.
    lblFile = namedLabel(QStringLiteral("lblFile"), QString(), panel);
    lblFile->hide();
    // One hidden label is created per month name, named "mem" plus the name. memMesi keeps the
    // order of monthNames(), which is the index order openYear() writes in.
    for (const QString& month : IncomeSummary::monthNames()) {
        QLabel* sum = namedLabel(QStringLiteral("mem") + month, QStringLiteral("0"), panel);
        sum->hide();
        memMesi.append(sum);
    }

    // Stretches on both sides centre the year box and the Apri button.
    auto* yearRow = new QHBoxLayout;
    yearRow->addStretch();
    yearRow->addWidget(txtAnno);
    yearRow->addSpacing(12);
    yearRow->addWidget(btnApri);
    yearRow->addStretch();
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(28, 22, 28, 22);
    boxLayout->setSpacing(14);
    boxLayout->addWidget(heading);
    boxLayout->addLayout(yearRow);
    boxLayout->addWidget(lblApri);
    HighlightFrame::attach(txtAnno, QStringLiteral("effAnno"));

    QHBoxLayout* commands = makeGuideExitRow(imgGuida, imgEsci);

    auto* layout = new QVBoxLayout(panel);
    // The stretches of 2 above and 3 below set the picture and box a little above the vertical
    // centre.
    layout->addStretch(2);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(box, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    layout->addLayout(commands);
    return panel;
}

// Builds the chart panel: three lines of text, the chart, the command row, and panInfo as the
// status line underneath.
QWidget* TfrmStatisticheForm::buildChartPanel(QWidget* screen)
{
    auto* panel = new QWidget(screen);
    panel->setObjectName(QStringLiteral("panContainer"));
    lblTitolo = namedLabel(QStringLiteral("lblTitolo"),
                           QStringLiteral("Rappresentazione grafica degli incassi percepiti nell'anno solare."), panel);
    lblRigo04 = namedLabel(QStringLiteral("lblRigo04"),
                           QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun mese "
                                          "dell'anno in base alle note di tintoria emesse."),
                           panel);
    lblRigo05 = namedLabel(QStringLiteral("lblRigo05"),
                           QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico "
                                          "desiderato e per mandarlo in stampa."),
                           panel);
    chartStats = new ChartStats(panel);
    btnBarre =
        makeTextButton(QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"), panel, QSize(200, 34));
    btnTorta =
        makeTextButton(QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"), panel, QSize(200, 34));
    // The two kind buttons show which kind is on screen: the one pressed.
    for (QPushButton* kind : {btnBarre, btnTorta}) {
        kind->setCheckable(true);
        // Auto-exclusive means checking one unchecks the other. TfrmStatistiche::showKind() sets
        // both states anyway.
        kind->setAutoExclusive(true);
    }
    btnStampa = makeTextButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"), panel, QSize(150, 34));
    btnStampa->setIcon(QIcon(QStringLiteral(":/icons/print.svg")));
    btnEsci = makeTextButton(QStringLiteral("btnEsci"), QStringLiteral("Esci"), panel, QSize(110, 34));
    btnEsci->setIcon(QIcon(QStringLiteral(":/icons/exit.svg")));
    cmdGuida = new Picture(QStringLiteral("cmdGuida"), QStringLiteral(":/icons/guide.svg"), QSize(32, 32), panel);
    cmdGuida->setClickable(true);
    // panInfo receives the hint texts of TfrmStatistiche::addHints(). Its role property is set to
    // "statusLine".
    panInfo = namedLabel(QStringLiteral("panInfo"), QStringLiteral("Grafico statistico degli incassi annuali."), panel);
    panInfo->setProperty("role", QStringLiteral("statusLine"));

    auto* commands = new QHBoxLayout;
    commands->setSpacing(10);
    commands->addWidget(cmdGuida);
    commands->addStretch();
    for (QPushButton* button : {btnBarre, btnTorta, btnStampa, btnEsci})
        commands->addWidget(button);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 10, 14, 6);
    layout->setSpacing(4);
    layout->addWidget(lblTitolo);
    layout->addWidget(lblRigo04);
    layout->addWidget(lblRigo05);
    layout->addSpacing(4);
    // Stretch 1 gives the chart all spare height.
    layout->addWidget(chartStats, 1);
    layout->addSpacing(4);
    layout->addLayout(commands);
    layout->addWidget(panInfo);
    return panel;
}

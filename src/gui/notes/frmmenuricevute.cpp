/*
 * Builds the notes menu, where the user types a year and opens the note editor on it, or follows
 * links to the statistics screen, the income summary or the logo dialog. Navigation goes through
 * the hidden label lblMemory: each way out writes a marker there and closes the window. closeEvent
 * then maps the marker through nextScreen to a screen handed in by the setters and switches to it
 * instead of really closing. showEvent resets the marker to kToMainMenu on each show by the
 * program, so a plain close finds no next screen and closes for real.
 */
#include "gui/notes/frmmenuricevute.h"

#include "core/clock.h"
#include "core/notes/noterules.h"
#include "gui/notes/frmlogo.h"
#include "gui/notes/frmricevute.h"
#include "gui/notes/notesguide.h"
#include "gui/platform/messages.h"
#include "gui/platform/shell.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/screenparts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <tuple>

// Markers written to lblMemory. nextScreen maps only the note editor, statistics and income
// summary markers to a screen; this one and any other text let the menu close for real.
const QString TfrmMenuRicevute::kToMainMenu = QStringLiteral("avvio");
const QString TfrmMenuRicevute::kToNoteEditor = QStringLiteral("ricevute");
const QString TfrmMenuRicevute::kToStatistics = QStringLiteral("statistiche");
const QString TfrmMenuRicevute::kToIncomeSummary = QStringLiteral("rieplavoro");

namespace {

const QString kFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Resource path of a menu picture by name; for example, "chart" gives
// ":/notes/pictures/chart.svg".
QString picture(const QString& name)
{
    return QStringLiteral(":/notes/pictures/%1.svg").arg(name);
}

} // namespace

TfrmMenuRicevute::TfrmMenuRicevute(QWidget* parent) : ApplicationScreen(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmMenuRicevute"));
    setWindowTitle(QStringLiteral(" Brisella - Emissione note di tintoria"));
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(900, 640);

    // Starts at the main-menu marker, so a close before any choice leaves for real; showEvent sets
    // it again on each show.
    lblMemory = new QLabel(kToMainMenu, this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto* imgTitolo =
        new Picture(QStringLiteral("imgTitolo"), picture(QStringLiteral("ticket")), QSize(120, 120), this);
    auto* icoLogo01 = new Picture(QStringLiteral("icoLogo01"), picture(QStringLiteral("hanger")), QSize(44, 44), this);
    auto* icoLogo02 = new Picture(QStringLiteral("icoLogo02"), picture(QStringLiteral("shirt")), QSize(44, 44), this);
    auto* icoLogo03 = new Picture(QStringLiteral("icoLogo03"), picture(QStringLiteral("drop")), QSize(44, 44), this);

    imgGuida = new Picture(QStringLiteral("imgGuida"), QStringLiteral(":/icons/guide.svg"), QSize(44, 44), this);
    imgGuida->setClickable(true);
    imgGuida->setToolTip(QStringLiteral("Guida"));
    imgEsci = new Picture(QStringLiteral("imgEsci"), QStringLiteral(":/icons/exit.svg"), QSize(44, 44), this);
    imgEsci->setClickable(true);
    imgEsci->setToolTip(QStringLiteral("Esci"));

    auto* decorations = new QHBoxLayout;
    decorations->setSpacing(18);
    decorations->addStretch();
    for (Picture* icon : {icoLogo01, icoLogo02, icoLogo03})
        decorations->addWidget(icon);
    decorations->addStretch();

    QHBoxLayout* commands = makeGuideExitRow(imgGuida, imgEsci);

    auto* centre = new QVBoxLayout;
    centre->setSpacing(16);
    centre->addStretch(2);
    centre->addWidget(imgTitolo, 0, Qt::AlignHCenter);
    centre->addWidget(buildYearBox(), 0, Qt::AlignHCenter);
    centre->addLayout(buildLinks());
    centre->addSpacing(12);
    centre->addLayout(decorations);
    centre->addStretch(3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(centre, 1);
    layout->addLayout(commands);

    // Only digits can be typed into the year field, up to the four characters set in buildYearBox;
    // openYear still checks the length.
    KeyFilter::digitsOnly(txtAnnoPreventivi);
    // Enter in the year field only moves the focus to Apri, and Enter on Apri then clicks it, so
    // opening a year by keyboard takes two presses.
    EnterChain::onEnter(txtAnnoPreventivi, [this] { btnApriPreventivi->setFocus(Qt::TabFocusReason); });
    EnterChain::onEnter(btnApriPreventivi, [this] { btnApriPreventivi->click(); });
    // By keyboard, as in the main menu: one stop per link and picture, in the order they are seen, each
    // framed in orange while it has the focus.
    for (LinkLabel* link : {lnkStatistiche, lnkRiepIncassi, lnkWeb})
        link->setFocusable(true);
    for (Picture* picture : {imgGuida, imgEsci})
        picture->setFocusable(true);
    EnterChain::tabOrder(
        {txtAnnoPreventivi, btnApriPreventivi, lnkStatistiche, lnkRiepIncassi, lnkWeb, imgGuida, imgEsci});

    connect(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuRicevute::openYear);
    // The logo link and its picture both open the logo dialog modally; the menu itself stays open
    // behind it.
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmMenuRicevute::openLogo);
    connect(imgEmail, &Picture::clicked, this, &TfrmMenuRicevute::openLogo);
    // Each link and its picture write the same marker and close. memory is copied into every
    // lambda because the initializer list and its bindings end with the loop, while the
    // connections outlive it.
    for (auto [link, image, memory] : {std::tuple{lnkStatistiche, imgStatistiche, kToStatistics},
                                       std::tuple{lnkRiepIncassi, imgRiepIncassi, kToIncomeSummary}}) {
        connect(link, &LinkLabel::clicked, this, [this, memory = memory] { closeTowards(memory); });
        connect(image, &Picture::clicked, this, [this, memory = memory] { closeTowards(memory); });
    }
    connect(imgGuida, &Picture::clicked, this, [this] { NotesGuide::show(this); });
    // Closes with the marker left at kToMainMenu by showEvent, so closeEvent finds no next screen.
    connect(imgEsci, &Picture::clicked, this, &QWidget::close);
}

// Creates the year box's widgets, including txtAnnoPreventivi and btnApriPreventivi. The
// constructor must therefore call it before it sets up keys, tab order and connections on them.
QWidget* TfrmMenuRicevute::buildYearBox()
{
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("yearBox"));
    box->setFixedWidth(620);

    intAnnoPreventivi = new QLabel(QStringLiteral("Emissione note di tintoria"), box);
    intAnnoPreventivi->setObjectName(QStringLiteral("intAnnoPreventivi"));
    intAnnoPreventivi->setAlignment(Qt::AlignCenter);
    titAnnoPreventivi = new QLabel(QStringLiteral("Anno:"), box);
    titAnnoPreventivi->setObjectName(QStringLiteral("titAnnoPreventivi"));
    txtAnnoPreventivi = new QLineEdit(box);
    txtAnnoPreventivi->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    txtAnnoPreventivi->setMaxLength(4);
    txtAnnoPreventivi->setAlignment(Qt::AlignCenter);
    txtAnnoPreventivi->setFixedWidth(100);
    btnApriPreventivi = new QPushButton(QIcon(QStringLiteral(":/icons/open.svg")), QStringLiteral("Apri"), box);
    btnApriPreventivi->setObjectName(QStringLiteral("btnApriPreventivi"));
    btnApriPreventivi->setMinimumHeight(38);
    txtAnnoPreventivi->setMinimumHeight(38);
    lblInfo = new QLabel(QStringLiteral("In questo ambiente \u00E8 possibile gestire le note di tintoria da "
                                        "rilasciare ai propri clienti."),
                         box);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignCenter);
    // Reserves room for two lines of wrapped text plus 16 pixels, so the box keeps its height
    // whether or not the text wraps.
    lblInfo->setMinimumHeight(2 * QFontMetrics(lblInfo->font()).lineSpacing() + 16);

    auto* yearRow = new QHBoxLayout;
    yearRow->setSpacing(10);
    yearRow->addStretch();
    yearRow->addWidget(titAnnoPreventivi);
    yearRow->addWidget(txtAnnoPreventivi);
    yearRow->addSpacing(6);
    yearRow->addWidget(btnApriPreventivi);
    yearRow->addStretch();

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(16);
    layout->addWidget(intAnnoPreventivi);
    layout->addLayout(yearRow);
    layout->addWidget(lblInfo);
    HighlightFrame::attach(txtAnnoPreventivi, QStringLiteral("effAnnoPreventivi"));
    return box;
}

// Creates the three link rows and stores each picture and link in the member pointers it passes by
// reference. Like buildYearBox, it must run before the constructor connects them. The column is
// centred between two stretches.
QLayout* TfrmMenuRicevute::buildLinks()
{
    // image and link are references to the member pointers, so the new widgets land in the
    // members; the row layout is returned for the caller to place.
    auto linkRow = [this](Picture*& image, const QString& imageName, const QString& svg, LinkLabel*& link,
                          const QString& linkName, const QString& text) {
        image = new Picture(imageName, svg, QSize(30, 30), this);
        image->setClickable(true);
        link = new LinkLabel(linkName, text, this);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(image);
        row->addWidget(link);
        row->addStretch();
        return row;
    };
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addLayout(linkRow(imgStatistiche, QStringLiteral("imgStatistiche"), picture(QStringLiteral("chart")),
                              lnkStatistiche, QStringLiteral("lnkStatistiche"),
                              QStringLiteral("Grafici statistici incassi")));
    column->addLayout(linkRow(imgRiepIncassi, QStringLiteral("imgRiepIncassi"), picture(QStringLiteral("summary")),
                              lnkRiepIncassi, QStringLiteral("lnkRiepIncassi"),
                              QStringLiteral("Riepilogo incassi per intervalli")));
    column->addLayout(linkRow(imgEmail, QStringLiteral("imgEmail"), QStringLiteral(":/icons/logo.svg"), lnkWeb,
                              QStringLiteral("lnkWeb"), QStringLiteral("Imposta logo Ditta")));

    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(column);
    centred->addStretch();
    return centred;
}

// A link and its picture show only when their target screen has been handed in, so no link leads
// nowhere. This runs on every show because the setters may be called after construction.
void TfrmMenuRicevute::showAvailableLinks()
{
    lnkStatistiche->setVisible(m_statistics != nullptr);
    imgStatistiche->setVisible(m_statistics != nullptr);
    lnkRiepIncassi->setVisible(m_incomeSummary != nullptr);
    imgRiepIncassi->setVisible(m_incomeSummary != nullptr);
}

void TfrmMenuRicevute::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shows that come from the window system, such as a restore after minimising, change nothing;
    // only a show by the program resets the year, the marker and the focus.
    if (event->spontaneous())
        return;
    showAvailableLinks();
    // Proposes the current year, as four digits taken from Clock::today.
    txtAnnoPreventivi->setText(Clock::today().toString(QStringLiteral("yyyy")));
    // Clears any marker left from a previous visit, which would otherwise send the next plain
    // close to that screen again.
    lblMemory->setText(kToMainMenu);
    // Selected, so that typing replaces the proposed value.
    txtAnnoPreventivi->selectAll();
    txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRicevute::openYear()
{
    const QString year = txtAnnoPreventivi->text();
    // Anything but a four-character year is refused with a warning, and the focus returns to the
    // field; for example, "24" never reaches the editor.
    if (!NoteRules::isFourCharacterYear(year)) {
        Messages::warning(this, kFourDigits);
        txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Without an editor the year is dropped. nextScreen then returns null for kToNoteEditor, so
    // the close below really closes the menu.
    if (m_editor)
        m_editor->openYear(year);
    closeTowards(kToNoteEditor);
}

void TfrmMenuRicevute::closeTowards(const QString& memory)
{
    // The marker must be written before close, because closeEvent reads it to choose the next
    // screen.
    lblMemory->setText(memory);
    close();
}

void TfrmMenuRicevute::openLogo()
{
    TfrmLogo::open(this);
}

void TfrmMenuRicevute::closeEvent(QCloseEvent* event)
{
    // The menu hides itself by handing over to the next screen; without one it is done.
    QWidget* next = nextScreen();
    if (!next) {
        ApplicationScreen::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the menu from closing by itself; the hand-over to next is done by
    // Shell::switchScreen instead.
    event->ignore();
    Shell::switchScreen(this, next);
}

QWidget* TfrmMenuRicevute::nextScreen() const
{
    // Compares the marker with the three targets. kToMainMenu or any other text gives null, and so
    // does a target whose screen was never set.
    const QString memory = lblMemory->text();
    if (memory == kToNoteEditor)
        return m_editor;
    if (memory == kToStatistics)
        return m_statistics;
    if (memory == kToIncomeSummary)
        return m_incomeSummary;
    return nullptr;
}

void TfrmMenuRicevute::paintEvent(QPaintEvent*)
{
    // Paints the shared menu background over the whole widget; the child widgets paint on top of
    // it.
    QPainter painter(this);
    paintMenuBackground(painter, rect());
}

/*
 * Builds the program's start menu: a header of pictures, one box per application (icon, caption
 * and button, each opening it) and a row of command pictures. An application's box is shown only
 * while a screen is registered for it with setApplicationScreen. The boxes are refreshed on each
 * show, and on each registration while the menu is visible. The arrow keys move focus among the
 * visible application icons and the commands, and the background is painted by hand.
 */
#include "gui/app/frmavvio.h"

#include "gui/app/frminfo.h"
#include "gui/app/frmsplash.h"
#include "gui/app/generalguide.h"
#include "gui/app/vendor.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/shell.h"
#include "gui/platform/tmisc.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/screenparts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Sizes given to the Picture widgets: application icon, application button, application caption
// and command.
const QSize kIconSize(170, 170);
const QSize kButtonSize(200, 52);
const QSize kCaptionSize(300, 44);
const QSize kCommandSize(110, 100);

// Pictures come from SVGs in the :/app resource folder, so "note" gives ":/app/note.svg".
QString resource(const QString& name)
{
    return QStringLiteral(":/app/%1.svg").arg(name);
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
    setWindowTitle(QStringLiteral(" Brisella"));
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(1000, 680);

    imgIcona = new Picture(QStringLiteral("imgIcona"), resource(QStringLiteral("logo")), QSize(110, 110), this);
    imgTitolo = new Picture(QStringLiteral("imgTitolo"), resource(QStringLiteral("title")), QSize(360, 90), this);
    imgSottotitolo =
        new Picture(QStringLiteral("imgSottotitolo"), resource(QStringLiteral("subtitle")), QSize(520, 36), this);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addStretch();
    titles->addWidget(imgTitolo);
    titles->addWidget(imgSottotitolo);
    titles->addStretch();
    auto* header = new QHBoxLayout;
    header->setSpacing(18);
    header->addStretch();
    header->addWidget(imgIcona);
    header->addLayout(titles);
    header->addStretch();

    auto* applications = new QHBoxLayout;
    applications->setSpacing(60);
    applications->addStretch();
    // makeApplication fills the three Picture members through the pointers it is given, and
    // records the box in m_applications under the Application value.
    applications->addWidget(makeApplication(Application::Anagrafica, QStringLiteral("Anagrafica"), &imgAnagrafica,
                                            &btnAnagrafica, &appAnagrafica));
    applications->addWidget(
        makeApplication(Application::Listino, QStringLiteral("Listino"), &imgListino, &btnListino, &appListino));
    applications->addWidget(makeApplication(Application::Note, QStringLiteral("Note"), &imgNote, &btnNote, &appNote));
    applications->addStretch();

    imgInfo = makeCommand(QStringLiteral("imgInfo"), QStringLiteral("info"));
    imgGuida = makeCommand(QStringLiteral("imgGuida"), QStringLiteral("guida"));
    imgCopyright = makeCommand(QStringLiteral("imgCopyright"), QStringLiteral("copyright"));
    imgSito = makeCommand(QStringLiteral("imgSito"), QStringLiteral("sito"));
    imgEsci = makeCommand(QStringLiteral("imgEsci"), QStringLiteral("esci"));
    auto* commands = new QHBoxLayout;
    commands->setSpacing(28);
    commands->addStretch();
    for (Picture* command : {imgInfo, imgGuida, imgCopyright, imgSito, imgEsci})
        commands->addWidget(command);
    commands->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 30, 30, 24);
    layout->addLayout(header);
    layout->addStretch(2);
    layout->addLayout(applications);
    layout->addStretch(3);
    layout->addLayout(commands);

    imgInfo->setToolTip(QStringLiteral("Informazioni su Brisella"));
    imgGuida->setToolTip(QStringLiteral("Guida all'utilizzo del software"));
    imgCopyright->setToolTip(QStringLiteral("Il prodotto"));
    imgSito->setToolTip(QStringLiteral("Sito web di %1").arg(Vendor::name()));
    imgEsci->setToolTip(QStringLiteral("Esci dal programma"));
    connect(imgInfo, &Picture::clicked, this, &TfrmAvvio::openInfo);
    connect(imgGuida, &Picture::clicked, this, &TfrmAvvio::openGuide);
    connect(imgCopyright, &Picture::clicked, this, &TfrmAvvio::openSplash);
    connect(imgSito, &Picture::clicked, this, [] { TMisc::Open(Vendor::webSite()); });
    connect(imgEsci, &Picture::clicked, this, &Shell::endProgram);

    // By keyboard: one stop per application (its icon) and one per command, in the order they are seen.
    for (Picture* stop : {imgAnagrafica, imgListino, imgNote})
        stop->setFocusable(true);
    for (Picture* stop : commandPictures())
        stop->setFocusable(true);
    // Tab follows the same order as Left and Right, which is applications first and then commands.
    EnterChain::tabOrder({imgAnagrafica, imgListino, imgNote, imgInfo, imgGuida, imgCopyright, imgSito, imgEsci});
}

// All five commands in left-to-right order, always included, unlike the application icons.
QList<Picture*> TfrmAvvio::commandPictures() const
{
    return {imgInfo, imgGuida, imgCopyright, imgSito, imgEsci};
}

// Only icons whose box is visible count, so an application without a screen is skipped by the
// arrow keys and by the first focus on show.
QList<Picture*> TfrmAvvio::applicationStops() const
{
    QList<Picture*> stops;
    for (Picture* icon : {imgAnagrafica, imgListino, imgNote}) {
        if (icon->isVisibleTo(this))
            stops.append(icon);
    }
    return stops;
}

// Left and Right move to the previous and next picture in the order they are seen (round and round);
// Up and Down move between the applications and the commands, to the nearest picture across.
void TfrmAvvio::keyPressEvent(QKeyEvent* event)
{
    auto* current = qobject_cast<Picture*>(focusWidget());
    const QList<Picture*> applications = applicationStops();
    const QList<Picture*> commands = commandPictures();
    const QList<Picture*> order = applications + commands;
    // Keys pressed while focus is outside the menu's pictures go to QWidget untouched.
    if (!current || !order.contains(current)) {
        QWidget::keyPressEvent(event);
        return;
    }
    Picture* next = nullptr;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Left adds size - 1 instead of subtracting 1, so the index never goes negative: with 2
        // applications and 5 commands, Left from the first picture gives (0 + 6) % 7 = 6, the last
        // command.
        const qsizetype step = event->key() == Qt::Key_Right ? 1 : order.size() - 1;
        next = order.at((order.indexOf(current) + step) % order.size());
        break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down act the same: from an application both jump to the commands row, and from a
        // command both jump to the visible applications.
        next = nearestAcross(current, applications.contains(current) ? commands : applications);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // next is null only when the other row is empty, as when no application is available; the key
    // is still consumed.
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

Picture* TfrmAvvio::nearestAcross(const Picture* from, const QList<Picture*>& row) const
{
    // Compares horizontal centres in this window's coordinates, since the pictures sit inside
    // different layouts and boxes.
    const int x = from->mapTo(this, from->rect().center()).x();
    Picture* nearest = nullptr;
    int distance = 0;
    for (Picture* candidate : row) {
        const int gap = std::abs(candidate->mapTo(this, candidate->rect().center()).x() - x);
        // Strict less-than keeps the earlier of two equally near candidates in `row`.
        if (!nearest || gap < distance) {
            nearest = candidate;
            distance = gap;
        }
    }
    return nearest;
}

QWidget* TfrmAvvio::makeApplication(Application application, const QString& name, Picture** icon, Picture** button,
                                    Picture** caption)
{
    const QString lower = name.toLower();
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("box") + name);
    *icon = new Picture(QStringLiteral("img") + name, resource(lower), kIconSize, box);
    *button = new Picture(QStringLiteral("btn") + name, resource(QStringLiteral("btn_") + lower), kButtonSize, box);
    *caption = new Picture(QStringLiteral("app") + name, resource(QStringLiteral("app_") + lower), kCaptionSize, box);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    // Icon, caption and button are stacked top-down in the box, and each one is clickable and
    // opens the same application.
    for (Picture* picture : {*icon, *caption, *button}) {
        picture->setClickable(true);
        layout->addWidget(picture, 0, Qt::AlignHCenter);
        connect(picture, &Picture::clicked, this, [this, application] { openApplication(application); });
    }
    // From here the box is shown or hidden as a whole by showAvailableApplications, according to
    // the entry's screen.
    m_applications[size_t(application)].box = box;
    return box;
}

Picture* TfrmAvvio::makeCommand(const QString& name, const QString& resourceName)
{
    auto* command = new Picture(name, resource(resourceName), kCommandSize, this);
    command->setClickable(true);
    return command;
}

void TfrmAvvio::showEvent(QShowEvent* event)
{
    // Visibility is refreshed before showing, so the focus chosen below lands on an icon that is
    // really visible.
    showAvailableApplications();
    QWidget::showEvent(event);
    // The menu opens on the first application; coming back from one, on the picture left last.
    QWidget* focused = focusWidget();
    const QList<Picture*> applications = applicationStops();
    // Focus that is still on a visible widget stays there; only missing or hidden focus moves to
    // the first available application.
    if ((!focused || !focused->isVisibleTo(this)) && !applications.isEmpty())
        applications.first()->setFocus(Qt::OtherFocusReason);
}

void TfrmAvvio::setApplicationScreen(Application application, QWidget* screen)
{
    // Registering null hides the application's box; while the menu is hidden, the refresh waits
    // for the next show.
    m_applications[size_t(application)].screen = screen;
    if (isVisible())
        showAvailableApplications();
}

QWidget* TfrmAvvio::applicationScreen(Application application) const
{
    return m_applications[size_t(application)].screen;
}

void TfrmAvvio::showAvailableApplications()
{
    // Relies on every entry's box having been made by makeApplication in the constructor.
    for (const ApplicationEntry& entry : m_applications)
        entry.box->setVisible(entry.screen != nullptr);
}

void TfrmAvvio::openApplication(Application application)
{
    // With no screen registered, a click does nothing.
    if (QWidget* screen = applicationScreen(application))
        Shell::switchScreen(this, screen);
}

void TfrmAvvio::openInfo()
{
    TfrmInfo info(this);
    Dialogs::exec(&info);
}

void TfrmAvvio::openGuide()
{
    showGeneralGuide(this, generalGuide());
}

void TfrmAvvio::openSplash()
{
    TfrmSplash splash(this);
    Dialogs::exec(&splash);
}

// Closing the menu window ends the whole program, not just the menu.
void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    event->accept();
    Shell::endProgram();
}

// A light wash of blue with a few soap bubbles behind the pictures.
void TfrmAvvio::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintMenuBackground(painter, rect());

    struct Bubble
    {
        qreal x, y, r;
    };
    // Positions are fractions of the window's width and height, so the bubbles follow resizing,
    // while the radii stay in pixels: {0.90, 0.16, 60} on a 1000x680 window is centred at (900,
    // 108.8) with radius 60.
    static const Bubble bubbles[] = {{0.06, 0.22, 46}, {0.12, 0.36, 20}, {0.90, 0.16, 60},  {0.95, 0.34, 24},
                                     {0.84, 0.80, 36}, {0.08, 0.82, 30}, {0.035, 0.95, 14}, {0.97, 0.70, 14}};
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2));
    for (const Bubble& bubble : bubbles) {
        const QPointF centre(bubble.x * width(), bubble.y * height());
        // The gradient's centre is moved up and left by a third of the radius, 20 pixels at r =
        // 60, putting the brightest spot off-centre.
        QRadialGradient shine(centre - QPointF(bubble.r / 3, bubble.r / 3), bubble.r * 1.3);
        shine.setColorAt(0, QColor(255, 255, 255, 170));
        shine.setColorAt(1, QColor(0x81, 0xd4, 0xfa, 60));
        painter.setBrush(shine);
        painter.drawEllipse(centre, bubble.r, bubble.r);
    }
}

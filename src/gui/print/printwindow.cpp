/*
 * Builds the common frame of the small print and preview windows: a banner from createTitleBanner
 * above a right-aligned row of buttons. A subclass supplies perform() and may add buttons with
 * addButton. btnStampa runs perform() and then accepts the dialog, and btnAnnulla rejects it. The
 * fixed size is worked out again whenever the button row changes.
 */
#include "gui/print/printwindow.h"

#include "gui/widgets/dialogflags.h"
#include "gui/widgets/textbutton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

QWidget* createTitleBanner(const QString& picture, const QString& title, const QString& instruction, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("panTitolo"));
    panel->setProperty("role", QStringLiteral("banner"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("imgTitolo"));
    // The pixmap is rendered at the panel's device pixel ratio, so the 56×56 picture stays sharp
    // on high-density screens.
    icon->setPixmap(QIcon(picture).pixmap(QSize(56, 56), panel->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto* titleLabel = new QLabel(title, panel);
    titleLabel->setObjectName(QStringLiteral("titTitolo"));
    titleLabel->setProperty("role", QStringLiteral("title"));
    auto* instructionLabel = new QLabel(instruction, panel);
    instructionLabel->setObjectName(QStringLiteral("titIstruzioni"));
    instructionLabel->setWordWrap(true);
    instructionLabel->setProperty("role", QStringLiteral("bannerText"));
    texts->addWidget(titleLabel);
    // Stretch 1 gives any extra height to the wrapped instruction, while the title keeps its own
    // height.
    texts->addWidget(instructionLabel, 1);
    // The text column takes the spare width, so the icon stays at its own size.
    row->addLayout(texts, 1);
    return panel;
}

PrintWindow::PrintWindow(const QString& objectName, const QString& caption, const QString& picture,
                         const QString& title, const QString& instruction, const QString& mainButtonText,
                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(kFixedDialogFlags);

    btnAnnulla = makeTextButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this, kPrintWindowButtonSize);
    btnStampa = makeTextButton(QStringLiteral("btnStampa"), mainButtonText, this, kPrintWindowButtonSize);
    // As the default button, btnStampa is triggered by Enter.
    btnStampa->setDefault(true);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &PrintWindow::onStampa);

    m_buttons = new QHBoxLayout;
    // The leading stretch pushes every button to the right-hand end of the row.
    m_buttons->addStretch(1);
    m_buttons->addWidget(btnAnnulla);
    m_buttons->addWidget(btnStampa);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(14);
    layout->addWidget(createTitleBanner(picture, title, instruction, this));
    layout->addLayout(m_buttons);
    // fitSize runs once the whole layout is in place; addButton calls it again after each new
    // button.
    fitSize();
    btnStampa->setFocus();
}

QPushButton* PrintWindow::addButton(const QString& name, const QString& text)
{
    QPushButton* button = makeTextButton(name, text, this, kPrintWindowButtonSize);
    // Inserting at btnAnnulla's current index puts each new button just before Annulla. For
    // example, with [stretch, Annulla, Stampa] the index is 1, and the row becomes [stretch, new,
    // Annulla, Stampa].
    m_buttons->insertWidget(m_buttons->indexOf(btnAnnulla), button);
    fitSize();
    return button;
}

// As wide as the title and the buttons need (the instruction wraps), as tall as the wrapped instruction needs.
void PrintWindow::fitSize()
{
    // totalHeightForWidth takes the wrapped instruction's height into account. For example, if the
    // minimum hint is 430 px wide, the width becomes 480, and the height is whatever the layout
    // needs at 480 px, with 200 as the floor.
    const int width = std::max(480, minimumSizeHint().width());
    setFixedSize(width, std::max(200, layout()->totalHeightForWidth(width)));
}

void PrintWindow::onStampa()
{
    perform();
    // perform() returns nothing, so the window closes after it in every case.
    accept();
}

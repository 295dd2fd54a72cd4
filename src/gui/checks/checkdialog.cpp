/*
 * Builds the dialog shared by the identifier checks: a picture, a wrapped prompt, one input field
 * and the Controlla and Chiudi buttons, at a fixed size. Every varying part comes from the Setup
 * the subclass passes in. That includes names, texts, the field's maximum length, its typing rule
 * and the function that judges the input. A caller first puts text in with setInput, then runs the
 * dialog modally through run. Controlla hands the field's text to the check and shows the verdict,
 * then closes or returns the focus to the field.
 */
#include "gui/checks/checkdialog.h"

#include "core/store/shorttext.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/textbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Size at which the picture beside the prompt is drawn.
constexpr QSize kPictureSize(64, 64);
// Minimum width of the input field, so the dialog is never narrower than it needs for a long code.
constexpr int kFieldWidth = 430;

} // namespace

CheckDialog::CheckDialog(QWidget* parent, Setup setup) : QDialog(parent), m_setup(std::move(setup))
{
    setObjectName(m_setup.screenName);
    setWindowTitle(m_setup.caption);
    // With CustomizeWindowHint only the listed hints apply, so the dialog has a title and a close
    // button but no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Controls must exist before the typing filters, the tab order and the connections below, all
    // of which use m_field and the buttons.
    buildControls();
    applyTyping(m_setup.typing);

    EnterChain::tabOrder({m_field, btnControlla, btnChiudi});
    // Enter in the field only moves the focus to Controlla; it does not run the check by itself.
    EnterChain::onEnter(m_field, [this] { btnControlla->setFocus(Qt::TabFocusReason); });
    connect(btnControlla, &QPushButton::clicked, this, &CheckDialog::controlla);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);

    // layout() is the box installed on the dialog in buildControls. SetFixedSize makes the dialog
    // take its layout's size and stops the user resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CheckDialog::buildControls()
{
    imgLogo = new Picture(QStringLiteral("imgLogo"), m_setup.picture, kPictureSize, this);

    lblTitolo = new QLabel(m_setup.prompt, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setWordWrap(true);

    m_field = new QLineEdit(this);
    m_field->setObjectName(m_setup.fieldName);
    // A cap on typing only; setInput can raise it for text handed in by the caller.
    m_field->setMaxLength(m_setup.maxLength);
    m_field->setMinimumWidth(kFieldWidth);
    QFont fieldFont = m_field->font();
    fieldFont.setPointSize(12);
    fieldFont.setBold(true);
    m_field->setFont(fieldFont);

    btnControlla = makeTextButton(QStringLiteral("btnControlla"), QStringLiteral("Controlla"), this);
    btnChiudi = makeTextButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnControlla);
    buttons->addWidget(btnChiudi);

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(lblTitolo);
    right->addWidget(m_field);
    right->addSpacing(4);
    right->addLayout(buttons);

    // Passing `this` installs this box as the dialog's layout, which the constructor later reaches
    // through layout().
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(16);
    // Top alignment keeps the picture level with the prompt's first line when the prompt wraps.
    layout->addWidget(imgLogo, 0, Qt::AlignTop);
    layout->addLayout(right);
}

// NormalisedDigits meets both tests and gets both filters; Free meets neither and gets none.
void CheckDialog::applyTyping(Typing typing)
{
    if (typing == Typing::Digits || typing == Typing::NormalisedDigits)
        KeyFilter::digitsOnly(m_field);
    if (typing == Typing::Normalised || typing == Typing::NormalisedDigits)
        KeyFilter::trimAndUpperWhileTyping(m_field);
}

void CheckDialog::setInput(const QString& text)
{
    const QString input = ShortText::trimmed(text);
    // QLineEdit::setText cuts text at maxLength. With a maximum of 11 and a trimmed input of 13
    // characters, the maximum becomes 13, so all 13 reach the check.
    if (input.size() > m_field->maxLength())
        m_field->setMaxLength(int(input.size()));
    m_field->setText(input);
}

void CheckDialog::run(CheckDialog& dialog, const QString& text)
{
    // The text is put in before the modal run, so the field already holds it when the dialog
    // appears.
    dialog.setInput(text);
    Dialogs::exec(&dialog);
}

void CheckDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set after the base show, so the field has it each time the dialog opens.
    m_field->setFocus(Qt::OtherFocusReason);
}

void CheckDialog::controlla()
{
    const Checks::Verdict verdict = m_setup.check(m_field->text());
    if (verdict.kind == Checks::Verdict::Kind::Information)
        Messages::information(this, verdict.text);
    else
        Messages::warning(this, verdict.text);

    // Only a verdict that closes the screen ends the dialog, as accepted. Otherwise it stays open
    // with the focus back in the field for a correction.
    if (verdict.closesScreen) {
        accept();
    } else {
        m_field->setFocus(Qt::OtherFocusReason);
    }
}

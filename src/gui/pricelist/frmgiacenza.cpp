/*
 * A modal dialog that takes a current stock and a quantity to add or subtract and gives back the
 * new stock. adjust builds it on the stack, and prepare sets the caption that chooses the
 * operation along with the starting values. computeTotal asks StockRules for the result and writes
 * it into the read-only total. apply computes again and accepts only when that succeeded, after
 * which adjust returns the stored total, or nullopt when the dialog was cancelled. Typing in
 * either number clears the total, and a key filter empties a field that has grown too long.
 */
#include "gui/pricelist/frmgiacenza.h"

#include "core/numbers/numbers.h"
#include "core/store/shorttext.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/textbutton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// These exact texts are both the label's caption and the selector that computeTotal compares to
// choose the operation.
const QString TfrmGiacenza::kAddCaption = QStringLiteral("Quantit\u00E0 da aggiungere:");
const QString TfrmGiacenza::kSubtractCaption = QStringLiteral("Quantit\u00E0 da sottrarre:");

namespace {

using Computed = PriceCard::Computed;

const QString kStockTooLarge =
    QStringLiteral("Attenzione: la giacenza risultante \u00E8 troppo grande per essere registrata nella scheda.");

// A number typed here that grows beyond this many characters starts again at the next key.
constexpr int kLongestNumber = 15;

// The keys that neither type nor empty a long number: the editing keys every filtered field lets through,
// and the keys that only modify another key.
bool keepsLongNumber(const QKeyEvent* key)
{
    // A modifier pressed alone, such as Shift before a character, leaves a long number as it is.
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return true;
    default:
        return KeyFilter::isEditingKey(key);
    }
}

} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* parent)
    : SharedDialog(QStringLiteral("TfrmGiacenza"), QStringLiteral(" Aggiornamento giacenza"), parent)
{
    QFont font = this->font();
    font.setPointSize(12);
    setFont(font);

    const auto label = [this](const char* name, const QString& text) {
        auto* caption = new QLabel(text, this);
        caption->setObjectName(QString::fromLatin1(name));
        return caption;
    };
    const auto number = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = edit->font();
        bold.setBold(true);
        edit->setFont(bold);
        edit->setFixedWidth(190);
        return edit;
    };
    lblGiacenza = label("lblGiacenza", QStringLiteral("Giacenza attuale:"));
    txtGiacenza = number("txtGiacenza");
    lblAggiunta = label("lblAggiunta", kAddCaption);
    txtAggiunta = number("txtAggiunta");
    txtAggiunta->setText(QStringLiteral("0"));
    txtTotale = number("txtTotale");
    txtTotale->setReadOnly(true);
    connect(txtTotale, &QLineEdit::textChanged, this, &TfrmGiacenza::markNegativeTotal);
    // Called once by hand because the empty total has not yet fired textChanged; it sets the
    // "total" role from the start.
    markNegativeTotal();
    btnTotale = makeTextButton(QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"), this, QSize(150, 0));
    btnAggiorna =
        makeTextButton(QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"), this, QSize(150, 0));
    btnChiudi = makeTextButton(QStringLiteral("btnChiudi"), QStringLiteral("Annulla"), this, QSize(120, 0));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(lblGiacenza, 0, 0);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0, Qt::AlignRight);
    grid->addWidget(txtTotale, 2, 1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(18, 14, 18, 4);
    body->setSpacing(18);
    body->addWidget(
        new Picture(QStringLiteral("imgMerce"), QStringLiteral(":/pricelist/goods.svg"), QSize(72, 72), this), 0,
        Qt::AlignTop);
    body->addLayout(grid, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(18, 4, 18, 14);
    buttons->addStretch();
    buttons->addWidget(btnAggiorna);
    buttons->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(new ScreenBanner(windowTitle(), this));
    layout->addLayout(body);
    layout->addLayout(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* edit : {txtGiacenza, txtAggiunta}) {
        KeyFilter::digitsOnly(edit);
        KeyFilter::normaliseWhenLeft(edit, Numbers::NormaliseWholeNumber);
        // Installed after the digit filter, so it sees every key first.
        edit->installEventFilter(this);
        // textEdited fires only on the user's typing, not on setText, so only a hand edit clears a
        // total that no longer matches.
        connect(edit, &QLineEdit::textEdited, txtTotale, &QLineEdit::clear);
    }
    // Enter moves from the stock to the quantity, then to "Calcola totale".
    EnterChain::onEnter(txtGiacenza, [this] { txtAggiunta->setFocus(Qt::TabFocusReason); });
    EnterChain::onEnter(txtAggiunta, [this] { btnTotale->setFocus(Qt::TabFocusReason); });
    EnterChain::tabOrder({txtGiacenza, txtAggiunta, btnTotale, txtTotale, btnAggiorna, btnChiudi});

    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::computeTotal);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::apply);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

// The new stock shows in crimson only when it falls below zero.
void TfrmGiacenza::markNegativeTotal()
{
    // "-5" gets the warning role; "5" and an empty total get the total role.
    const bool negative = ShortText::trimmed(txtTotale->text()).startsWith(u'-');
    const QString role = negative ? QStringLiteral("warning") : QStringLiteral("total");
    // Repolishing is skipped when the role is unchanged; when it does change, the unpolish and
    // polish pair makes the style sheet read the new property.
    if (txtTotale->property("role").toString() == role)
        return;
    txtTotale->setProperty("role", role);
    txtTotale->style()->unpolish(txtTotale);
    txtTotale->style()->polish(txtTotale);
}

std::optional<QString> TfrmGiacenza::adjust(QWidget* parent, StockRules::Adjustment adjustment, const QString& stock)
{
    TfrmGiacenza window(parent);
    window.prepare(adjustment, ShortText::trimmed(stock));
    // Any result other than Accepted, Annulla included, gives no new stock.
    if (Dialogs::exec(&window) != QDialog::Accepted)
        return std::nullopt;
    return window.adjustedStock();
}

void TfrmGiacenza::prepare(StockRules::Adjustment adjustment, const QString& stock)
{
    // The caption set here is what later decides between adding and subtracting.
    lblAggiunta->setText(adjustment == StockRules::Adjustment::Add ? kAddCaption : kSubtractCaption);
    txtGiacenza->setText(stock);
    // The total starts equal to the stock, which is what a quantity of 0 gives.
    txtTotale->setText(stock);
    txtAggiunta->setText(QStringLiteral("0"));
}

bool TfrmGiacenza::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    // With 16 characters already in the field, a digit key empties the field and the total, then
    // passes on, so it starts a new number; Backspace and the other editing keys leave the field
    // alone.
    if (field && event->type() == QEvent::KeyPress && !keepsLongNumber(static_cast<QKeyEvent*>(event)) &&
        field->text().size() > kLongestNumber) {
        field->clear();
        txtTotale->clear();
    }
    return SharedDialog::eventFilter(watched, event);
}

bool TfrmGiacenza::computeTotal()
{
    // Empty fields become "0" before computing, including the total.
    for (QLineEdit* field : {txtGiacenza, txtAggiunta, txtTotale}) {
        if (ShortText::trimmed(field->text()).isEmpty())
            field->setText(QStringLiteral("0"));
    }
    // Only the exact caption chooses the operation, as the card sets it.
    const QString operation = ShortText::trimmed(lblAggiunta->text());
    // Neither caption means nothing is computed, and true lets apply accept the total as it
    // stands.
    if (operation != kAddCaption && operation != kSubtractCaption)
        return true;
    const Computed total = StockRules::adjustedStock(txtGiacenza->text(), txtAggiunta->text(),
                                                     operation == kAddCaption ? StockRules::Adjustment::Add
                                                                              : StockRules::Adjustment::Subtract);
    switch (total.status) {
    case Computed::Status::Ok:
        txtTotale->setText(total.text);
        return true;
    case Computed::Status::NotANumber:
        for (QLineEdit* field : {txtGiacenza, txtAggiunta, txtTotale})
            field->setText(QStringLiteral("0"));
        // A value that is not a number resets all three fields to 0 and still reports success, so
        // apply accepts "0".
        return true;
    case Computed::Status::TooLarge:
        txtTotale->clear();
        Messages::warning(this, kStockTooLarge);
        txtAggiunta->setFocus(Qt::OtherFocusReason);
        // False keeps the dialog open with the total emptied and the cursor on the quantity.
        return false;
    }
    // Reached only for a status outside the enumerators.
    return false;
}

void TfrmGiacenza::apply()
{
    // Computing again here keeps the stored total in step with the fields, even when "Calcola
    // totale" was never pressed.
    if (!computeTotal())
        return;
    m_adjusted = ShortText::trimmed(txtTotale->text());
    accept();
}

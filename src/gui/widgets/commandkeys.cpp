/*
 * Gives buttons keyboard access. bind stores the keys on the button as a property, creates a
 * window-wide shortcut that clicks the button only while it is enabled and visible, and adds the
 * keys to its tooltip. makeTabStops installs a KeyRunner so that Enter or Space on a focused
 * button runs it. Both paths click through run, which puts back a focus the click sent out of
 * sight. keyText and withKeys read the property back, so they give nothing for a button that was
 * never bound.
 */
#include "gui/widgets/commandkeys.h"

#include "gui/widgets/enterchain.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QVariant>

namespace {

// Dynamic property that holds the bound keys; bind sets it before building the tooltip, because
// withKeys reads it.
constexpr char kKeysProperty[] = "commandKeys";

bool canRun(const QAbstractButton* command)
{
    // Visibility is judged relative to the command's own window, so a command hidden inside that
    // window ignores its keys.
    return command->isEnabled() && command->isVisibleTo(command->window());
}

// A focus the user cannot see: no widget, or one without size (the screens' hidden focus taker).
bool isOutOfSight(const QWidget* focus)
{
    return !focus || !focus->isVisible() || focus->size().isEmpty();
}

// Enter and Space run the command they are pressed on; the key's release is spent with it.
class KeyRunner : public QObject
{
public:
    explicit KeyRunner(QAbstractButton* command) : QObject(command), m_command(command)
    {
        command->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!runsCommand(key))
            return false;
        // The first press runs the command, auto-repeated presses do nothing, and the release is
        // swallowed as well, so the button's own Space handling never clicks a second time.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            CommandKeys::run(m_command);
        return true;
    }

private:
    static bool runsCommand(const QKeyEvent* key)
    {
        // The keypad flag is ignored so the keypad's Enter counts as plain; with Ctrl, Shift or
        // Alt held, the key reaches the button unchanged.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        return plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space);
    }

    QAbstractButton* m_command;
};

} // namespace

namespace CommandKeys {

void bind(QAbstractButton* command, const QKeySequence& keys)
{
    command->setProperty(kKeysProperty, QVariant::fromValue(keys));
    // The shortcut belongs to the window, not the button; with WindowShortcut it fires only while
    // that window is the active one.
    auto* shortcut = new QShortcut(keys, command->window());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, command, [command] {
        if (canRun(command))
            run(command);
    });
    // The tooltip is extended only when it exists; withKeys never appends the same keys twice.
    if (!command->toolTip().isEmpty())
        command->setToolTip(withKeys(command->toolTip(), command));
}

void bind(const QList<Binding>& bindings)
{
    for (const auto& [command, keys] : bindings)
        bind(command, keys);
}

void bindCardCommands(QWidget* screen, QAbstractButton* list)
{
    const std::pair<const char*, const QKeySequence&> shared[] = {
        {"cmdNuovo", kNew},         {"cmdDuplica", kDuplicate}, {"cmdSalva", kSave},     {"cmdTrova", kFind},
        {"cmdAnteprima", kPreview}, {"cmdStampa", kPrint},      {"cmdPrimo", kFirst},    {"cmdIndietro", kPrevious},
        {"cmdAvanti", kNext},       {"cmdUltimo", kLast},       {"cmdEsporta", kExport}, {"cmdFile", kAttach},
        {"cmdGuida", kGuide},
    };
    for (const auto& [name, keys] : shared) {
        // A name the screen lacks is skipped; `list` is bound without a check.
        if (auto* command = screen->findChild<QAbstractButton*>(QLatin1String(name)))
            bind(command, keys);
    }
    bind(list, kList);
}

QString keyText(const QWidget* command)
{
    return command->property(kKeysProperty).value<QKeySequence>().toString(QKeySequence::NativeText);
}

QString withKeys(const QString& hint, const QWidget* command)
{
    const QString keys = keyText(command);
    if (keys.isEmpty())
        return hint;
    const QString named = QStringLiteral(" (%1)").arg(keys);
    // Example: hint "Save" with Ctrl+S bound gives "Save (Ctrl+S)"; passing that result again
    // returns it unchanged.
    return hint.endsWith(named) ? hint : hint + named;
}

// The window's own focus widget, not the application's: a message box the command showed may have just
// closed, and the window may not have the keyboard back yet.
void run(QAbstractButton* command)
{
    QWidget* window = command->window();
    // QPointer turns null if the click destroys the old focus widget, and the restore is then
    // skipped.
    const QPointer<QWidget> before = window->focusWidget();
    command->click();
    if (before && before->isVisible() && isOutOfSight(window->focusWidget()))
        before->setFocus(Qt::OtherFocusReason);
}

QLabel* makeKeyLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblTasto"));
    label->setProperty("role", QStringLiteral("keyName"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void makeTabStops(const QList<QAbstractButton*>& commands, QWidget* after)
{
    QList<QWidget*> order;
    if (after)
        order.append(after);
    for (QAbstractButton* command : commands) {
        if (command->focusPolicy() == Qt::NoFocus)
            command->setFocusPolicy(Qt::TabFocus);
        // Parented to the command, so the filter lives and dies with it.
        new KeyRunner(command);
        order.append(command);
    }
    // Only now: Qt keeps no tab order for a widget that takes no focus.
    if (after)
        EnterChain::tabOrder(order);
}

} // namespace CommandKeys

#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <utility>

class QAbstractButton;
class QLabel;
class QWidget;

// Keyboard access to a screen's commands. A command bound to keys runs from anywhere in its window, as a
// click does, while it is shown; its keys are named in its tooltip and, through StatusHints, beside its hint
// in the status line. A command made a tab stop takes the focus by Tab and runs on Enter or Space.
namespace CommandKeys {

// The keys the note editor and the two card screens share.
inline const QKeySequence kNew{Qt::CTRL | Qt::Key_N};
inline const QKeySequence kDuplicate{Qt::CTRL | Qt::Key_D};
inline const QKeySequence kSave{Qt::CTRL | Qt::Key_S};
inline const QKeySequence kFind{Qt::CTRL | Qt::Key_F};
inline const QKeySequence kPrint{Qt::CTRL | Qt::Key_P};
inline const QKeySequence kPreview{Qt::CTRL | Qt::SHIFT | Qt::Key_P};
inline const QKeySequence kFirst{Qt::ALT | Qt::Key_Home};
inline const QKeySequence kPrevious{Qt::ALT | Qt::Key_PageUp};
inline const QKeySequence kNext{Qt::ALT | Qt::Key_PageDown};
inline const QKeySequence kLast{Qt::ALT | Qt::Key_End};
inline const QKeySequence kExport{Qt::CTRL | Qt::Key_E};
inline const QKeySequence kList{Qt::CTRL | Qt::Key_R}; // the screen's own summary list
inline const QKeySequence kAttach{Qt::CTRL | Qt::SHIFT | Qt::Key_A};
inline const QKeySequence kGuide{Qt::Key_F1};

// Binds the shared keys to the commands of `screen` that bear the names every card screen gives them
// (cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa, cmdPrimo, cmdIndietro, cmdAvanti,
// cmdUltimo, cmdEsporta, cmdFile, cmdGuida), and kList to `list`, the screen's own summary list.
void bindCardCommands(QWidget* screen, QAbstractButton* list);

// Binds `keys` to `command` within the command's window. The keys do nothing while the command is hidden
// or disabled, or while another window (a dialog the screen opened) has the keyboard.
void bind(QAbstractButton* command, const QKeySequence& keys);
using Binding = std::pair<QAbstractButton*, QKeySequence>;
void bind(const QList<Binding>& bindings);

// The keys bound to `command` as the user reads them ("Ctrl+S"); empty when none are bound.
QString keyText(const QWidget* command);

// `hint` followed by the keys bound to `command`, for its tooltip.
QString withKeys(const QString& hint, const QWidget* command);

// Clicks `command` as a key does. A command that leaves the focus on a place the user cannot see (the
// screens' hidden focus taker, which ends the editing of a field) gives it back to where it was, so the
// keyboard can go on from there.
void run(QAbstractButton* command);

// The label beside a status line that names the keys of the command whose hint is shown (lblTasto).
QLabel* makeKeyLabel(QWidget* parent);

// The commands take the focus by Tab (a picture command clicked with the mouse still leaves it where it
// is), show the focus frame of the style sheet while they have it, and run on Enter or Space as by run().
// With `after`, Tab reaches them from there, in the order given.
void makeTabStops(const QList<QAbstractButton*>& commands, QWidget* after = nullptr);

} // namespace CommandKeys

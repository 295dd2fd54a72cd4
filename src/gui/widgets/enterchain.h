#pragma once

#include <QList>

#include <functional>

class QWidget;

// Enter (Return or the keypad's Enter) handling on input fields.
namespace EnterChain {

// Enter in each widget moves the focus to the next one of the chain; from the last to the first when
// `wrap` is true.
void link(const QList<QWidget*>& chain, bool wrap = true);

// Enter in `widget` runs `action` instead (e.g. pressing a button).
void onEnter(QWidget* widget, std::function<void()> action);

// Tab moves through `order` from first to last (the window's own tab order, not Enter).
void tabOrder(const QList<QWidget*>& order);

} // namespace EnterChain

#pragma once

#include <QKeySequence>

#include <functional>

class QWidget;

// A shortcut of the window that works while one of its text fields has the focus too. A line edit keeps
// some control keys for itself (Ctrl+H deletes the character before the cursor) and so takes them from
// the window's command; here the fields hand that key to `action` instead.
void keepShortcutFromFields(QWidget* window, const QKeySequence& key, std::function<void()> action);

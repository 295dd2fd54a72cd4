#pragma once

#include <QString>

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

// Every modal dialog, file dialog, print dialog and input box goes through here, so tests can answer
// them without a window blocking.
namespace Dialogs {

// Once a dialog or message box is gone, its owner's window takes the keyboard back.
void returnKeyboardTo(QWidget* owner);

// Runs a screen's modal dialog and returns its result code.
int exec(QDialog* dialog);

// The file-open dialog; an empty text when the user cancels.
QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

// The printer dialog, with the number of copies preset; false when the user cancels.
bool print(QWidget* parent, QPrinter* printer, int copies = 1);

// The input box, starting from *value; false when the user cancels.
bool inputText(QWidget* parent, const QString& title, const QString& prompt, QString* value);

// Test seams. While set, each handler stands in for the real dialog.
// The exec handler gets the dialog fully built (not yet shown) and returns the result code.
void setExecHandler(std::function<int(QDialog*)> handler);
void setOpenFileHandler(std::function<QString(const QString& title, const QString& filter)> handler);
void setPrintHandler(std::function<bool(QPrinter*)> handler);
void setInputHandler(std::function<bool(const QString& title, const QString& prompt, QString* value)> handler);
// Removes every handler.
void resetHandlers();

} // namespace Dialogs

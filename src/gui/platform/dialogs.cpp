#include "gui/platform/dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

struct Handlers
{
    std::function<int(QDialog*)> exec;
    std::function<QString(const QString&, const QString&)> openFile;
    std::function<bool(QPrinter*)> print;
    std::function<bool(const QString&, const QString&, QString*)> input;
};

Handlers& handlers()
{
    static Handlers instance;
    return instance;
}

// Once a dialog is gone its owner's window takes the keyboard back; without a window manager that does it,
// the keys would otherwise go nowhere.
void returnToOwner(QWidget* owner)
{
    if (owner && owner->window()->isVisible())
        owner->window()->activateWindow();
}

} // namespace

namespace Dialogs {

int exec(QDialog* dialog)
{
    if (handlers().exec)
        return handlers().exec(dialog);
    const int result = dialog->exec();
    returnToOwner(dialog->parentWidget());
    return result;
}

QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    if (handlers().openFile)
        return handlers().openFile(title, filter);
    const QString chosen = QFileDialog::getOpenFileName(parent, title, folder, filter);
    returnToOwner(parent);
    return chosen;
}

bool print(QWidget* parent, QPrinter* printer, int copies)
{
    printer->setCopyCount(copies);
    if (handlers().print)
        return handlers().print(printer);
    QPrintDialog dialog(printer, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    returnToOwner(parent);
    return accepted;
}

bool inputText(QWidget* parent, const QString& title, const QString& prompt, QString* value)
{
    if (handlers().input)
        return handlers().input(title, prompt, value);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, *value, &ok);
    returnToOwner(parent);
    if (ok)
        *value = text;
    return ok;
}

void setExecHandler(std::function<int(QDialog*)> handler)
{
    handlers().exec = std::move(handler);
}

void setOpenFileHandler(std::function<QString(const QString&, const QString&)> handler)
{
    handlers().openFile = std::move(handler);
}

void setPrintHandler(std::function<bool(QPrinter*)> handler)
{
    handlers().print = std::move(handler);
}

void setInputHandler(std::function<bool(const QString&, const QString&, QString*)> handler)
{
    handlers().input = std::move(handler);
}

void resetHandlers()
{
    handlers() = Handlers{};
}

} // namespace Dialogs

#include "gui/platform/dialogs.h"

#include "gui/platform/titlebar.h"

#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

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

// The file dialog opens large enough for its columns (name, size, kind, date) side by side, within the
// screen it opens on.
QSize fileDialogSize(const QWidget* parent)
{
    const QSize wanted(960, 600);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    return wanted.boundedTo(screen->availableGeometry().size() * 0.9);
}

// Size, kind and date as wide as their texts, the name taking the rest (Qt's own widths cut "Dimensioni").
void showWholeColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace

namespace Dialogs {

// Without a window manager that does it, the keys would otherwise go nowhere.
void returnKeyboardTo(QWidget* owner)
{
    if (owner && owner->window()->isVisible())
        owner->window()->activateWindow();
}

int exec(QDialog* dialog)
{
    if (handlers().exec)
        return handlers().exec(dialog);
    const int result = dialog->exec();
    returnKeyboardTo(dialog->parentWidget());
    return result;
}

QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    if (handlers().openFile)
        return handlers().openFile(title, filter);
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.resize(fileDialogSize(parent));
    showWholeColumns(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    returnKeyboardTo(parent);
    return accepted ? dialog.selectedFiles().constFirst() : QString();
}

bool print(QWidget* parent, QPrinter* printer, int copies)
{
    printer->setCopyCount(copies);
    if (handlers().print)
        return handlers().print(printer);
    QPrintDialog dialog(printer, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    returnKeyboardTo(parent);
    return accepted;
}

bool inputText(QWidget* parent, const QString& title, const QString& prompt, QString* value)
{
    if (handlers().input)
        return handlers().input(title, prompt, value);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(*value);
    // Wide enough for the whole title in the window manager's title bar. The box sizes itself to its
    // layout, so the room goes to its field.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMinimumWidth(titleBarWidth(title));
    const bool ok = dialog.exec() == QDialog::Accepted;
    returnKeyboardTo(parent);
    if (ok)
        *value = dialog.textValue();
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

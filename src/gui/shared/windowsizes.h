#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The sizes the user gave the list windows, kept in a settings file of our own beside the archives
// ("Finestre.ini", one section per window), so a window opens again as the user left it. A missing file or
// entry means the window picks its own size.
namespace WindowSizes {

std::optional<QSize> remembered(const QString& windowName);
void remember(const QString& windowName, const QSize& size);

} // namespace WindowSizes

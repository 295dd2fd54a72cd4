#pragma once

#include <QString>

#include <functional>

// Hands a path, folder, web address or mailto: link to the desktop's default handler.
namespace TMisc {

// The double quotes around the argument are dropped; a local path opens as a file URL (spaces, quotes,
// ';', '#', '%' are part of the name), any other scheme as a URL. No shell is involved, and the result
// is ignored.
void Open(const QString& sCommand);

// The URL that Open hands to the desktop for sCommand.
QString targetUrl(const QString& sCommand);

// Test seam: receives the URL instead of the desktop.
void setOpenHandler(std::function<void(const QString& url)> handler);

} // namespace TMisc

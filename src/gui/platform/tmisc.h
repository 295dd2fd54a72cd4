#pragma once

#include <QString>

#include <functional>

// Hands a path, folder, web address or mailto: link to the desktop's default handler.
namespace TMisc {

// The double quotes around the argument are dropped; a local path opens as a file URL (spaces, quotes,
// ';', '#', '%' are part of the name), any other scheme as a URL. No shell is involved. A file or folder
// that is not there, or a target that no program of the machine can open, is reported in a message
// (for the launcher's answer, once it has given it).
void Open(const QString& sCommand);
// The same, then tells `done` whether the target was handed over: false once a failure has been reported
// to the user, true when the desktop took it (its launcher ended well, or was still at work after a few
// seconds: it may be running the program it chose). `done` runs once, maybe after Open has returned.
void Open(const QString& sCommand, std::function<void(bool opened)> done);

// The URL that Open hands to the desktop for sCommand.
QString targetUrl(const QString& sCommand);

// What the user is told when nothing could open `url` (a URL as targetUrl gives it).
QString noProgramMessage(const QString& url);
// What the user is told when the local file or folder of `url` is not there.
QString missingFileMessage(const QString& url);

// Test seams. The open handler receives the URL instead of the desktop. The launcher is the program run
// with the target (a local path, or the URL) as its only argument: "xdg-open" unless another is named
// (an empty name names it again); when the launcher is not there, Qt's desktop services open the target.
void setOpenHandler(std::function<void(const QString& url)> handler);
void setLauncher(const QString& program);

} // namespace TMisc

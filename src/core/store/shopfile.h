#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A whole file of the shop's data beside the record files (the logo, an attached document), named by its
// path in the program folder: kept there, or on the central archive when the shop uses one (CentralArchive).
namespace ShopFile {

// The content; nullopt when the file is missing or cannot be read.
std::optional<QByteArray> read(const QString& path);
// Replaces the content whole: a reader sees the old content or the new one. False on failure.
bool write(const QString& path, const QByteArray& content);
bool exists(const QString& path);
// A path that a desktop program can open: the file itself, or the server's file written to a temporary
// folder of this process (a path to nothing when the server holds no such file). Empty when the copy
// cannot be written.
QString openable(const QString& path);

} // namespace ShopFile

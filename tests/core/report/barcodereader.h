#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The codes a real decoder (zbarimg, from zbar-tools) reads in an image file, one per symbol found, each as
// "<symbology>:<data>"; empty when it finds none.
inline QStringList decodedBarcodes(const QString& imagePath)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), imagePath});
    if (!zbar.waitForFinished(60000))
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline bool hasBarcodeReader()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

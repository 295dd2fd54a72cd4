#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a PDF file says, read back with poppler's tools (the printed text, or its document properties).
inline QString pdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfText(const QString& pdfPath)
{
    return pdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
}

inline QString pdfInfo(const QString& pdfPath)
{
    return pdfTool(QStringLiteral("pdfinfo"), {pdfPath});
}

#pragma once

#include "core/store/recordfile.h"

// A record file kept by the central archive under its name in the program folder.
class ServerRecordFile : public RecordFile
{
public:
    ServerRecordFile(const QString& name, int recordSize);

    qint64 count() override;
    QByteArray readAt(qint64 position) override;
    void writeAt(qint64 position, const QByteArray& record) override;
    qint64 append(const QByteArray& record) override;
    void growTo(qint64 records) override;
    void close() override {}
    void readAll(const std::function<void(qint64 position, const char* record)>& visit,
                 const ReadingHint& hint) override;

private:
    QString m_name;
    int m_recordSize;
};

#pragma once

#include "core/store/platformfile.h"
#include "core/store/recordfile.h"

// A record file in the program folder: records one after the other, nothing before, between or after them.
class LocalRecordFile : public RecordFile
{
public:
    LocalRecordFile(const QString& path, int recordSize);

    qint64 count() override;
    QByteArray readAt(qint64 position) override;
    void writeAt(qint64 position, const QByteArray& record) override;
    qint64 append(const QByteArray& record) override;
    void growTo(qint64 records) override;
    void close() override;
    void readAll(const std::function<void(qint64 position, const char* record)>& visit,
                 const ReadingHint& hint) override;

private:
    QString m_path;
    int m_recordSize;
    PlatformFile::File m_file;
};

/*
 * Forwards each RecordFile call to the ServerStore function of the same name. It adds the file's
 * name and, where the store checks or builds whole records, the record size.
 */
#include "core/store/serverrecordfile.h"

#include "core/store/serverstore.h"

// Creating the object registers the file on the central archive, or throws when the archive
// already holds records of another size under that name.
ServerRecordFile::ServerRecordFile(const QString& name, int recordSize) : m_name(name), m_recordSize(recordSize)
{
    ServerStore::createRecordFile(m_name, m_recordSize);
}

qint64 ServerRecordFile::count()
{
    return ServerStore::count(m_name);
}

QByteArray ServerRecordFile::readAt(qint64 position)
{
    return ServerStore::readAt(m_name, position, m_recordSize);
}

void ServerRecordFile::writeAt(qint64 position, const QByteArray& record)
{
    ServerStore::writeAt(m_name, position, record);
}

qint64 ServerRecordFile::append(const QByteArray& record)
{
    return ServerStore::append(m_name, record);
}

void ServerRecordFile::growTo(qint64 records)
{
    ServerStore::growTo(m_name, records, m_recordSize);
}

void ServerRecordFile::readAll(const std::function<void(qint64, const char*)>& visit, const ReadingHint& hint)
{
    ServerStore::readAll(m_name, m_recordSize, visit, hint);
}

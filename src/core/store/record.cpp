/*
 * Implements fixed-size records: RecordLayout places fields back to back, each a length byte
 * followed by its capacity in text bytes, and Record keeps a byte buffer exactly the layout's
 * size, reading and writing fields through ShortText.
 */
#include "core/store/record.h"

#include "core/store/shorttext.h"

#include <algorithm>
#include <cstring>

RecordLayout::RecordLayout(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        m_fields.append(FieldSpec{entry.name, m_size, entry.capacity});
        // Each field takes its capacity plus one length byte; fields {10, 5} sit at offsets 0 and
        // 11 in a 17-byte record.
        m_size += entry.capacity + 1;
    }
}

int RecordLayout::indexOf(const char* name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        // Linear search; with duplicate names the first field wins.
        if (std::strcmp(m_fields.at(i).name, name) == 0)
            return i;
    }
    return -1;
}

QString RecordLayout::text(const char* record, int field) const
{
    const FieldSpec& slot = m_fields.at(field);
    return ShortText::read(record + slot.offset, slot.capacity);
}

std::string_view RecordLayout::trimmedBytes(const char* record, int field) const
{
    const FieldSpec& slot = m_fields.at(field);
    const char* begin = record + slot.offset + 1;
    // The length byte is clamped to the capacity: a length of 200 in a 30-byte field reads 30
    // bytes.
    const char* end = begin + std::min<int>(static_cast<unsigned char>(record[slot.offset]), slot.capacity);
    while (begin < end && static_cast<unsigned char>(*begin) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32)
        --end;
    // The view points into the caller's record and is valid only while those bytes are.
    return std::string_view(begin, size_t(end - begin));
}

Record::Record(const RecordLayout& layout) : m_layout(&layout), m_bytes(layout.size(), '\0') {}

Record::Record(const RecordLayout& layout, const QByteArray& bytes) : Record(layout)
{
    setBytes(bytes);
}

void Record::setBytes(const QByteArray& bytes)
{
    // Longer input is cut and shorter input padded with zeros, so the buffer always matches the
    // layout's size.
    m_bytes = bytes.left(m_layout->size());
    if (m_bytes.size() < m_layout->size())
        m_bytes.append(QByteArray(m_layout->size() - m_bytes.size(), '\0'));
}

QString Record::text(int field) const
{
    return m_layout->text(m_bytes.constData(), field);
}

void Record::setText(int field, const QString& text)
{
    const FieldSpec& slot = m_layout->field(field);
    ShortText::store(m_bytes.data() + slot.offset, slot.capacity, text);
}

YesNo Record::yesNo(int field) const
{
    const QString value = text(field);
    if (value == kYes)
        return YesNo::Yes;
    if (value == kNo)
        return YesNo::No;
    // Any other text, an empty field included, is Other.
    return YesNo::Other;
}

void Record::setYesNo(int field, bool yes)
{
    setText(field, yes ? kYes : kNo);
}

void Record::clear()
{
    // fill keeps the size, so the buffer stays the layout's length.
    m_bytes.fill('\0');
}

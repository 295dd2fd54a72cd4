#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <string_view>

// One field of a fixed-size record: a ShortText at a byte offset.
struct FieldSpec
{
    const char* name;
    int offset;
    int capacity;
};

// The fields of a record type, in file order, each right after the previous one.
class RecordLayout
{
public:
    struct Entry
    {
        const char* name;
        int capacity;
    };
    RecordLayout(std::initializer_list<Entry> entries);

    int size() const { return m_size; }
    int fieldCount() const { return int(m_fields.size()); }
    const FieldSpec& field(int index) const { return m_fields.at(index); }
    // -1 when no field has that name.
    int indexOf(const char* name) const;
    // The text of field `field` in the whole record of this layout at `record`.
    QString text(const char* record, int field) const;
    // The same field's stored bytes, not decoded, trimmed as texts are (bytes of code 32 or less at both
    // ends; Windows-1252 decodes every other byte to a character above 32). For reading many records fast.
    std::string_view trimmedBytes(const char* record, int field) const;

private:
    QList<FieldSpec> m_fields;
    int m_size = 0;
};

// What a yes/no field holds.
enum class YesNo { Yes, No, Other };

// A record buffer of one layout. Texts go in and out through the ShortText rules.
class Record
{
public:
    explicit Record(const RecordLayout& layout);
    Record(const RecordLayout& layout, const QByteArray& bytes);

    const RecordLayout& layout() const { return *m_layout; }
    const QByteArray& bytes() const { return m_bytes; }
    void setBytes(const QByteArray& bytes);

    QString text(int field) const;
    void setText(int field, const QString& text);

    // "Sì" / "No" fields.
    YesNo yesNo(int field) const;
    void setYesNo(int field, bool yes);

    // Every field emptied, every byte zero.
    void clear();

private:
    const RecordLayout* m_layout;
    QByteArray m_bytes;
};

// The stored texts of a yes/no field.
inline const QString kYes = QStringLiteral("S\u00EC");
inline const QString kNo = QStringLiteral("No");
// The same as stored (Windows-1252), for rules that look at a field's trimmed bytes.
inline constexpr std::string_view kYesBytes = "S\xEC";
inline constexpr std::string_view kNoBytes = "No";

/*
 * Adds bookmarks to a finished PDF by appending an incremental update. `append` reads the whole
 * file, takes the root, info and size from the last trailer and the previous cross-reference
 * offset from the last `startxref`, then finds the catalog and page tree by object number. It
 * reads the page object numbers from `/Kids` and the page height from `/MediaBox`. The new objects
 * are the outline root, one item per entry and a copy of the catalog under its old number. They
 * are followed by a cross-reference section and a trailer whose `/Prev` links to the old one.
 * Every check runs before the single write at the end.
 */
#include "pdfoutline.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

namespace PdfOutline {

namespace {

// The dictionary that opens at `from` ("<<"), nested dictionaries included, without its brackets.
QByteArray dictionaryAt(const QByteArray& pdf, qsizetype from)
{
    // Counts nested `<<`/`>>` pairs. For example `<< /A << /B 1 >> >>` reaches depth 2, returns at
    // the outer `>>` and gives ` /A << /B 1 >> `. Single `<` or `>` are ignored.
    int depth = 0;
    for (qsizetype i = from; i + 1 < pdf.size(); ++i) {
        if (pdf.at(i) == '<' && pdf.at(i + 1) == '<') {
            ++depth;
            ++i;
        } else if (pdf.at(i) == '>' && pdf.at(i + 1) == '>') {
            if (--depth == 0)
                return pdf.mid(from + 2, i - from - 2);
            ++i;
        }
    }
    // No matching close: an empty dictionary, which callers treat as not found.
    return {};
}

// Requires whitespace or the start before the number, so looking for object 2 does not match `12 0
// obj`. The first match in the file is used.
QByteArray objectDictionary(const QByteArray& pdf, int number)
{
    const QRegularExpression header(QStringLiteral("(?:^|\\s)%1 0 obj\\s*").arg(number));
    // Latin-1 maps one byte to one character, so `capturedEnd()` is also a byte offset into `pdf`.
    const QRegularExpressionMatch match = header.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        return {};
    const qsizetype open = pdf.indexOf("<<", match.capturedEnd());
    return open < 0 ? QByteArray() : dictionaryAt(pdf, open);
}

int reference(const QByteArray& dictionary, const char* key)
{
    const QRegularExpression pattern(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(dictionary));
    // -1 when the key is absent or not a generation-0 reference.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A text string any reader shows with its accents: UTF-16BE with its byte-order mark, in hex.
QByteArray textString(const QString& text)
{
    // Each UTF-16 code unit is written high byte first, so `è` (U+00E8) becomes `<FEFF00E8>`.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

} // namespace

QString append(const QString& path, const QList<Entry>& entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(path);
    const QByteArray pdf = file.readAll();
    file.close();

    // The last `startxref` and `trailer` belong to the newest section, the one this update must
    // chain to.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (startxref < 0 || trailerAt < 0)
        return QStringLiteral("no classic cross-reference table");
    const QByteArray trailer = dictionaryAt(pdf, pdf.indexOf("<<", trailerAt));
    const qint64 previousXref = pdf.mid(startxref + 9).trimmed().split('\n').first().trimmed().toLongLong();
    const int root = reference(trailer, "Root");
    const int info = reference(trailer, "Info");
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(QString::fromLatin1(trailer));
    const QByteArray catalog = objectDictionary(pdf, root);
    const QByteArray pages = objectDictionary(pdf, reference(catalog, "Pages"));
    if (root < 0 || !size.hasMatch() || catalog.isEmpty() || pages.isEmpty())
        return QStringLiteral("unexpected document structure");

    QList<int> pageObjects;
    const qsizetype kids = pages.indexOf("/Kids");
    const QByteArray kidList = pages.mid(kids, pages.indexOf(']', kids) - kids);
    QRegularExpressionMatchIterator refs =
        QRegularExpression(QStringLiteral("(\\d+)\\s+0\\s+R")).globalMatch(QString::fromLatin1(kidList));
    while (refs.hasNext())
        pageObjects.append(refs.next().captured(1).toInt());
    // The first page's dictionary is searched before the page tree's. The fourth number is the
    // box's top: `[0 0 595 842]` gives 842.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*[\\d.]+\\s+[\\d.]+\\s+[\\d.]+\\s+([\\d.]+)"))
            .match(QString::fromLatin1(objectDictionary(pdf, pageObjects.value(0, -1)) + pages));
    if (pageObjects.isEmpty() || !box.hasMatch())
        return QStringLiteral("no pages found");
    const qreal pageHeight = box.captured(1).toDouble();
    // All entries are checked before anything is written, so a bad one leaves the file untouched.
    for (const Entry& entry : entries) {
        if (entry.page < 0 || entry.page >= pageObjects.size())
            return QStringLiteral("bookmark \"%1\" points past the last page").arg(entry.title);
    }

    // New objects take numbers from the old `/Size` upward. With Size 40 and 3 entries, the root
    // is 40, the items are 41–43 and the new Size is 44.
    const int outlines = size.captured(1).toInt();
    const int first = outlines + 1;
    const int count = int(entries.size());
    QByteArray update = "\n";
    QList<qint64> offsets; // of the outline root and its items, in object order
    const auto object = [&](int number, const QByteArray& dictionary) {
        // The object's future file offset: the original bytes plus what `update` already holds.
        offsets.append(pdf.size() + update.size());
        update += QByteArray::number(number) + " 0 obj\n<<" + dictionary + ">>\nendobj\n";
    };
    object(outlines, "/Type /Outlines /First " + QByteArray::number(first) + " 0 R /Last " +
                         QByteArray::number(first + count - 1) + " 0 R /Count " + QByteArray::number(count));
    for (int i = 0; i < count; ++i) {
        const Entry& entry = entries.at(i);
        QByteArray item = "/Title " + textString(entry.title) + " /Parent " + QByteArray::number(outlines) + " 0 R";
        if (i > 0)
            item += " /Prev " + QByteArray::number(first + i - 1) + " 0 R";
        if (i + 1 < count)
            item += " /Next " + QByteArray::number(first + i + 1) + " 0 R";
        // `/XYZ` takes y from the page's bottom, so the top is flipped: 842 − 100 gives `742.00`.
        // A zoom of 0 keeps the reader's zoom.
        item += " /Dest [" + QByteArray::number(pageObjects.at(entry.page)) + " 0 R /XYZ 0 " +
                QByteArray::number(pageHeight - entry.top, 'f', 2) + " 0]";
        object(first + i, item);
    }
    // The catalog keeps its number; the newer cross-reference entry takes precedence over the old
    // one.
    const qint64 catalogOffset = pdf.size() + update.size();
    update += QByteArray::number(root) + " 0 obj\n<<" + catalog + " /Outlines " + QByteArray::number(outlines) +
              " 0 R /PageMode /UseOutlines>>\nendobj\n";

    const qint64 xrefOffset = pdf.size() + update.size();
    const auto xrefLine = [](qint64 offset) {
        // Ten digits, a generation, `n`, then space and newline, making the fixed 20-byte entry.
        return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    };
    // Two subsections: one entry for the catalog, then `count + 1` consecutive entries in the
    // order `offsets` recorded them.
    update += "xref\n" + QByteArray::number(root) + " 1\n" + xrefLine(catalogOffset);
    update += QByteArray::number(outlines) + ' ' + QByteArray::number(count + 1) + '\n';
    for (const qint64 offset : offsets)
        update += xrefLine(offset);
    update += "trailer\n<< /Size " + QByteArray::number(first + count) + " /Root " + QByteArray::number(root) + " 0 R";
    if (info >= 0)
        update += " /Info " + QByteArray::number(info) + " 0 R";
    // `/Prev` lets readers still reach every object of the original file.
    update += " /Prev " + QByteArray::number(previousXref) + " >>\nstartxref\n" + QByteArray::number(xrefOffset) +
              "\n%%EOF\n";

    // The file is reopened to append, and a short write counts as failure.
    if (!file.open(QIODevice::Append) || file.write(update) != update.size())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

} // namespace PdfOutline

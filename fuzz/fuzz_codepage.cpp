// The Windows-1252 conversion both ways: every byte decodes and encodes back to itself; any text,
// unpaired surrogates included, encodes, and converting only what a field keeps equals cutting the
// whole conversion.
#include "core/store/cp1252.h"
#include "core/store/shorttext.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString decoded = Cp1252::decode(bytes);
    FUZZ_REQUIRE(decoded.size() == bytes.size());
    FUZZ_REQUIRE(Cp1252::encode(decoded) == bytes);

    const QString text = utf16Of(data, size);
    const QByteArray whole = Cp1252::encode(text);
    const qsizetype limit = size > 0 ? data[0] : 0;
    FUZZ_REQUIRE(Cp1252::encode(text, limit) == whole.left(limit));

    const int capacity = int(limit % 255) + 1;
    const QByteArray field = ShortText::ToShortText(text, capacity);
    FUZZ_REQUIRE(field.size() == capacity + 1);
    FUZZ_REQUIRE(static_cast<unsigned char>(field[0]) <= capacity);
    return 0;
}

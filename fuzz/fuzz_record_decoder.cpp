// Records read from damaged or hostile archives: every field of the three record types, their yes/no
// fields and the customer list lines, from any bytes.
#include "core/customers/customerlines.h"
#include "core/lists/summaryline.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"
#include "fuzzinput.h"

namespace {

void readEveryField(const Record& record)
{
    const RecordLayout& layout = record.layout();
    for (int field = 0; field < layout.fieldCount(); ++field) {
        const QString text = record.text(field);
        FUZZ_REQUIRE(text.size() <= layout.field(field).capacity);
        FUZZ_REQUIRE(text.isEmpty() || (text.front().unicode() > 32 && text.back().unicode() > 32));
        record.yesNo(field);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    readEveryField(TRecRicevuta(bytes));
    readEveryField(TRecCliente(bytes));
    readEveryField(TRecServizio(bytes));

    const TRecCliente customer(bytes);
    const QString line = CustomerLines::searchLine().build(customer);
    for (QChar c : line)
        FUZZ_REQUIRE(c.unicode() >= 32);
    ShortText::FromShortText(bytes);
    return 0;
}

// Amounts and quantities as typed or pasted: the parser and every normalisation of the note and the
// price list. A normalised note amount is always a number again.
#include "core/numbers/numbers.h"
#include "fuzzinput.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = utf8Of(data, size);
    Numbers::ParseAmount(text);
    const QString noteAmount = Numbers::NormaliseNoteAmount(text);
    FUZZ_REQUIRE(Numbers::ParseAmount(noteAmount).has_value());
    Numbers::NormalisePriceAmount(text, 4);
    Numbers::NormalisePriceAmount(text, 2);
    Numbers::NormaliseWholeNumber(text);
    Numbers::AtLeastTwoDecimals(text);
    Numbers::PadDecimals(text);
    Numbers::NoteTotalText(text.split(u'\n'));
    return 0;
}

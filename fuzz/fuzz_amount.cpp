// Amounts and quantities as typed or pasted: the parser and every normalisation of the note and the
// price list on any text. What an amount field can hold (digits and commas, at most 12) normalises to
// an empty field or to an amount that reads back.
#include "core/numbers/numbers.h"
#include "fuzzinput.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = utf8Of(data, size);
    Numbers::ParseAmount(text);
    Numbers::NormaliseNoteAmount(text);
    QString typed;
    for (QChar c : text) {
        if (typed.size() < 12 && (c.isDigit() || c == u',') && c.unicode() < 128)
            typed += c;
    }
    const QString noteAmount = Numbers::NormaliseNoteAmount(typed);
    FUZZ_REQUIRE(noteAmount.isEmpty() || Numbers::ParseAmount(noteAmount).has_value());
    Numbers::NormalisePriceAmount(text, 4);
    Numbers::NormalisePriceAmount(text, 2);
    Numbers::NormaliseWholeNumber(text);
    Numbers::AtLeastTwoDecimals(text);
    Numbers::PadDecimals(text);
    Numbers::NoteTotalText(text.split(u'\n'));
    return 0;
}

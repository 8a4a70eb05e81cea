// Checks of the PESEL and the NIP held in a form's data, and the birth date a PESEL encodes.
// A failed check shows one information box and changes nothing: the entered text stays and
// the computation that asked goes on.
#pragma once

#include <QString>

namespace engine {
class FormularzDane;
}
namespace suite {
struct EditionTexts;
}

namespace sections {

// Message texts: first line, an empty line, second line. The PESEL's digit count is worded by
// the edition (`EditionTexts::peselDigitCount`).
QString komunikatPeselData();
QString komunikatPeselNieistniejacaData();
QString komunikatPeselSuma();
QString komunikatNip10Cyfr();
QString komunikatNipSuma();

// What is wrong with a PESEL and the birth date (DDMMYYYY) entered beside it: the message,
// or "" when nothing is, in the wording of `teksty` where the edition words it. An empty
// PESEL is not checked; a birth date that is not 8 characters long is not compared.
QString problemPesel(const QString& pesel, const QString& dataUrodzenia, const suite::EditionTexts& teksty);
// What is wrong with a NIP (dashes allowed): the message, or "" when nothing is; an empty
// NIP is not checked.
QString problemNip(const QString& nip);

// The birth date a PESEL encodes, DDMMYYYY, the century taken from the month field
// (+80 1800s, +0 1900s, +20 2000s, +40 2100s, +60 2200s); "" for an empty text. Nothing is
// validated: non-digits read as 0.
QString ZROBDATEZPESELU(const QString& pesel);
// True when the PESEL's first six characters are digits naming a day that exists.
bool peselMaIstniejacaDate(const QString& pesel);

// Checks the PESEL of (pozycjaPesel, subPesel) against the birth date of (pozycjaData,
// subData); shows at most one message, worded by the edition of the form's set. A form
// without a set is not checked.
void FORMULARZDANESPRAWDZPESEL(const engine::FormularzDane& fd, int pozycjaData, int pozycjaPesel,
                               int subData = 1, int subPesel = 1);
// Checks the NIP of (pozycjaNip, subNip); shows at most one message.
void FORMULARZDANESPRAWDZNIP(const engine::FormularzDane& fd, int pozycjaNip, int subNip = 1);
// Writes the birth date of a PESEL into the birth-date sub-field, whatever it held, when the
// PESEL's date part names a day that exists; otherwise, and for a sub-field the record does
// not declare, nothing changes.
void PRZEPISZDATEZPESELU(engine::FormularzDane& fd, int pozycjaPesel, int subPesel, int pozycjaData,
                         int subData = 1);

// The identifier person `osoba` (1 the taxpayer, 2 the spouse) of the form's set uses: the
// NIP (item 1) when item 14 reads as 0 (empty included), else the PESEL (item 13), even an
// empty one. "" for a form without a set or a person out of range.
QString NIPLUBPESEL(const engine::FormularzDane& fd, int osoba);

} // namespace sections

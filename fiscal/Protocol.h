// The printer's command language without a port: frames and their check, reply payloads and
// fields, the printer's character set and the number forms it takes. Pure functions, so the
// drivers, the simulator of the tests and the reply fuzzer share one definition.
//
// Written by hand: the frame, its check and the Mazovia letters are this printer family's own;
// no Debian library speaks them (iconv has no Mazovia table).
#pragma once

#include "suite/Decimal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace fiscal {

inline constexpr char kEsc = 27;
inline constexpr char kCr = 13;
inline constexpr char kEnq = 5;
inline constexpr char kBel = 7;
inline constexpr char kTerminator = '\\';

// Host text: the printer's link carries code page 852 bytes, one per character. A control
// character (ESC among them) would end the frame early or shift the fields after it, so each
// becomes a blank (a CR LF pair one blank).
QByteArray hostBytes(const QString& text);
// The same for a text of several lines: CR stays as the line end and a bare LF becomes one,
// so a Windows line end (CR LF), LF CR and a Unix one (LF) are each one CR.
QByteArray hostLines(const QString& text);

// --- frames and replies
// Start 255, exclusive-or every byte; two upper-case hexadecimal digits.
QByteArray CalcCRC(QByteArrayView data);
inline QByteArray GetCRC(QByteArrayView data) { return CalcCRC(data); }
// ESC "P", the data, the check when asked for, ESC "\".
QByteArray BuildPacket(QByteArrayView data, bool withCheck);
// From two characters after the first "#" up to, not including, the last two characters.
QByteArray StrExtractPacketData(QByteArrayView reply);
// A whole reply frame: ESC "P", the data, ESC "\"; when a code letter is given, the first
// "#" of the data is followed by it.
bool isReplyFrame(QByteArrayView reply, char code = 0);
// Cut at the first of the delimiters (in their order) that occurs anywhere in the rest.
QList<QByteArray> StrDelimToArray(QByteArrayView text, QByteArrayView delimiters);
// The text ending with the separator (not added twice).
QByteArray StrAppendSeparator(QByteArrayView text, QByteArrayView separator);
qsizetype StrCountChr(QByteArrayView text, char c);
// Each byte as two hexadecimal digits and a blank.
QByteArray hex(QByteArrayView bytes);
// A frame or reply as the log shows it: ESC as "<ESC>", CR as "<CR>".
QByteArray shownInLog(QByteArrayView bytes);

// --- text and numbers in the printer's form
// Polish letters to the printer's codes (each position once), then blanks trimmed.
QByteArray StrToPrnStr(QByteArrayView host);
QByteArray NoteToPrnNote(QByteArrayView note);
// An amount text: its whole-number form when it has no fraction, else the text trimmed.
QByteArray StrValToPrnStrVal(QByteArrayView amount);
inline QByteArray StrValToPrnVal(QByteArrayView v) { return v.toByteArray(); }
inline QByteArray PrnStrToStr(QByteArrayView v) { return v.toByteArray(); }
inline QByteArray PrnStrValToStrVal(QByteArrayView v) { return v.toByteArray(); }
inline QByteArray PrnNoteToNote(QByteArrayView v) { return v.toByteArray(); }
// Right-aligned in ten characters.
QByteArray PrnErrorToStr(qint64 error);

// Digits with an optional leading minus, nothing else.
bool isWholeNumber(QByteArrayView text);
// The number that the leading characters form (blanks skipped), 0 when none.
suite::Decimal numericValue(QByteArrayView text);
QByteArray wholeText(suite::Decimal v);    // rounded, no decimals
QByteArray amountText(suite::Decimal v);   // two decimals
QByteArray quantityText(suite::Decimal v); // three decimals, then the short form
inline QByteArray convertedAmount(suite::Decimal v) { return StrValToPrnStrVal(amountText(v)); }
// A line: the text ending with CR.
inline QByteArray asLine(QByteArrayView text) { return StrAppendSeparator(text, QByteArrayView(&kCr, 1)); }
// The printer text of a host text.
inline QByteArray printerText(const QString& text) { return StrToPrnStr(hostBytes(text)); }
inline QByteArray intText(qint64 n) { return QByteArray::number(n); }
// Whole-number text filled on the left with "0" to two characters.
QByteArray twoDigits(QByteArrayView text);

// Remainder with the sign of the divisor; n when the divisor is 0.
qint64 MOD(qint64 n, qint64 m);
// Two-digit years of the printer: above 50 the 1900s, else the 2000s.
int fourDigitYear(int twoDigits);

} // namespace fiscal

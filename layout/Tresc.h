// Text templates: literal text with {name} or {name:format} placeholders filled from a print
// context; "#" in literal text is a line break. A template is split once, when the layout is
// loaded, and filled at every pass.
#pragma once

#include <QString>
#include <QVariant>
#include <variant>
#include <vector>

namespace layout {

class KontekstWydruku;

// A number with the picture "999 999 999 999 999 999.99" (places 2) or without decimals
// (places 0): rounded half away from zero, integer digits grouped by three with a blank, a
// decimal comma. Negative numbers get a leading minus.
QString liczbaWedlugWzorca(const QVariant& liczba, int miejsca);
// A number's plain text: no grouping, the decimals it carries, a decimal comma.
QString liczbaZwykla(const QVariant& liczba);
// A date as yyyy-mm-dd; the empty date as 0000-00-00.
QString tekstDaty(const QVariant& data);

class WygladWydrukuTrescElement {
public:
    explicit WygladWydrukuTrescElement(const QString& tekst = QString()) { Init(tekst); }
    void Init(const QString& tekst);
    QString Przetworz(const KontekstWydruku& kontekst) const;

    QString cID;
    QString cFormat;
};

class WygladWydrukuTresc {
public:
    explicit WygladWydrukuTresc(const QString& tekst = QString()) { Init(tekst); }
    void Init(const QString& tekst);
    // Filled from the print context (the geometry context's oKontekstWydruku).
    QString Przetworz(const KontekstWydruku& kontekst) const;

    using Kawalek = std::variant<QString, WygladWydrukuTrescElement>;
    const std::vector<Kawalek>& elementy() const { return aElementy; }

private:
    static QString Parse(const QString& literal);
    std::vector<Kawalek> aElementy;
};

} // namespace layout

// The signature with authorisation data: the signer's identifier, names, birth date and the
// revenue from an earlier return, added as the last child of the document's root.
#pragma once

#include <QString>
#include <optional>

namespace engine {
class EDeklaracja;
}
namespace edeclaration {
class EDeklaracjaIdentyfikatorOsobyFizycznej;
}

namespace sending {

// The authorities' namespace of the authorisation-data element.
inline constexpr const char* kNamespacePodp = "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/";

struct DaneAutoryzujace {
    QString cNIP; // dashes and spaces allowed
    QString cPESEL;
    QString cDataUrodzenia; // YYYY-MM-DD
    QString cImiePierwsze;
    QString cNazwisko;
    std::optional<qint64> nKwotaGrosze; // none when the field was left empty
    // 0: the form names the person by NIP, 1: by PESEL; none when the form does not say.
    std::optional<int> nWyborNIPPESEL;
};

// The year whose return gives the amount: two years before the year of filing.
inline int rokKwotyPrzychodu(int rokZlozenia) {
    return rokZlozenia - 2;
}

// The document with the authorisation data appended, as UTF-8 XML text; empty with `blad` set
// when the data are incomplete or the document has no "Deklaracja" root.
QByteArray dokumentZDanymi(const QString& dokument, const DaneAutoryzujace& dane, int rokKwoty,
                           QString* blad);

// Signs the e-declaration with the data: refuses a sent one, asks before signing again, stores
// the Base64 document with signature type 2. True when signed.
bool PodpiszDanymi(engine::EDeklaracja& e, const DaneAutoryzujace& dane, int rokKwoty);
// The same once the state was checked: builds and stores the signed document and tells the
// user; a failure is reported. True when signed.
bool zapiszPodpisDanymi(engine::EDeklaracja& e, const DaneAutoryzujace& dane, int rokKwoty);

// The identifier record of the first subject when it is a natural person, else null (the data
// cannot then be compared with the form's).
const edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej* osobaZFormularza(const engine::EDeklaracja& e);
// Compares the entered data with the person of the form: each difference asks whether to go on.
// False when the user said no.
bool zgodneZFormularzem(const edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej& osoba,
                        const DaneAutoryzujace& dane);

// The e-declaration's name in messages.
QString nazwaWKomunikatach(const engine::EDeklaracja& e);
// A sent e-declaration cannot be signed; a signed one is signed again only when the user says so.
bool moznaPodpisac(const engine::EDeklaracja& e);

} // namespace sending

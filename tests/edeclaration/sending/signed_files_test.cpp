// Signed files: saved by their ending and atomically, imported only after the document was
// decoded, parsed and found to be this e-declaration's.
#include "edeclaration/EDeklaracja.h"
#include "edeclaration/sending/PlikiPodpisane.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"
#include "tests/edeclaration/sending/Dialogi.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The declaration text each test's e-declaration holds. It has no podp:DaneAutoryzujace element,
// so importing it is expected to give signature type 3.
const QByteArray kWlasny = "<?xml version=\"1.0\"?>\n<Deklaracja xmlns=\"http://crd.gov.pl/wzor/a/\"><Podmiot1>"
                           "<OsobaFizyczna><NIP>1234563218</NIP></OsobaFizyczna></Podmiot1></Deklaracja>\n";
// The same declaration plus a podp:DaneAutoryzujace block in the signature namespace, carrying the
// same identifier. Importing it is expected to give signature type 4 rather than 3.
const QByteArray kZDanymi =
    "<?xml version=\"1.0\"?>\n<Deklaracja xmlns=\"http://crd.gov.pl/wzor/a/\"><Podmiot1><OsobaFizyczna>"
    "<NIP>1234563218</NIP></OsobaFizyczna></Podmiot1><podp:DaneAutoryzujace "
    "xmlns:podp=\"http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/\"><podp:NIP>1234563218</podp:NIP>"
    "</podp:DaneAutoryzujace></Deklaracja>\n";

// Builds a signed PIT-37 whose declaration text is always kWlasny, while the stored signed bytes
// (kept base64-encoded) can be any document. A test can therefore save content that differs from
// cDokument.
void przygotuj(engine::EDeklaracja& e, int typ, const QByteArray& podpisany) {
    e.UstalNazwe(QStringLiteral("PIT-37"));
    e.cDokument = QString::fromUtf8(kWlasny);
    e.oWysylka.ustawPodpis(typ, QString::fromLatin1(podpisany.toBase64()));
}

// Reads a whole file. A missing or unreadable file yields an empty array, which never equals the
// non-empty contents the tests expect.
QByteArray zawartosc(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each row saves through zapiszPodpisana to a name with the given ending and then imports it into
// a fresh declaration. A ".b64" file must hold base64 text and the others raw bytes. The type
// after import follows the content, not the type saved: a type-1 save of kWlasny comes back as 3.
TEST(SignedFiles, SavedByTheEndingAndImportedBack) {
    struct Przypadek {
        int typ;
        QByteArray dokument;
        const char* plik;
        bool base64;
        // The signature type expected after the round trip, not the one set before saving.
        int typPoImporcie;
    };
    const Przypadek tabela[] = {
        {1, kWlasny, "a.xades", false, 3},
        {1, kWlasny, "a.b64", true, 3},
        {2, kZDanymi, "a.xml", false, 4},
        {2, kZDanymi, "b.b64", true, 4},
    };
    for (const Przypadek& p : tabela) {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QString::fromLatin1(p.plik));
        engine::EDeklaracja e;
        przygotuj(e, p.typ, p.dokument);
        {
            Dialogi dialogi;
            dialogi.d->fileNames.push_back(plik);
            ASSERT_TRUE(sending::zapiszPodpisana(e)) << p.plik;
        }
        // For example, the "a.b64" row expects the file to hold kWlasny.toBase64(), while
        // "a.xades" expects kWlasny byte for byte.
        EXPECT_EQ(zawartosc(plik), p.base64 ? p.dokument.toBase64() : p.dokument) << p.plik;
        // The importing declaration has the same name and document as the saved one, so the check
        // that the file is this e-declaration's can pass.
        engine::EDeklaracja druga;
        druga.UstalNazwe(QStringLiteral("PIT-37"));
        druga.cDokument = QString::fromUtf8(kWlasny);
        Dialogi dialogi;
        dialogi.d->fileNames.push_back(plik);
        ASSERT_TRUE(sending::importujPodpisana(druga)) << p.plik;
        // The stored signature must match the saved one whether the file held raw bytes or base64.
        EXPECT_EQ(druga.oWysylka.cPodpisanaB64, e.oWysylka.cPodpisanaB64);
        EXPECT_EQ(druga.oWysylka.nTypPodpisu, p.typPoImporcie) << p.plik;
        EXPECT_EQ(druga.oWysylka.nStatus, 1);
        // The confirmation names the form; it is the last dialog shown by the import.
        EXPECT_EQ(dialogi.d->shown.back().text, "Zaimportowano podpisaną e-deklarację PIT-37.");
    }
}

// Each row writes raw bytes and imports them into a PIT-37 holding kWlasny. A refused file must
// show the general message, two carriage returns and the reason, and must leave the sending state
// equal to a default one.
TEST(SignedFiles, ForeignGarbledOrChangedFilesAreRefused) {
    QByteArray innaNip = kWlasny;
    // Only the identifier differs, so the refusal can come only from the identification check.
    innaNip.replace("1234563218", "5260001246");
    QByteArray innyFormularz = kWlasny;
    // Only the form's namespace differs, which is expected to be reported as another form's
    // e-declaration.
    innyFormularz.replace("wzor/a/", "wzor/b/");
    QByteArray tekstPodp = kWlasny;
    // The podp element name appears only inside an XML comment; the accepted row expects type 3,
    // so text is not taken for the data-signature element.
    tekstPodp.replace("</Podmiot1>", "</Podmiot1><!-- <podp:x> -->");
    // Base64 wrapped as common tools wrap it (76 characters), with either system's line ends.
    const auto zawin = [](const QByteArray& koniec) {
        const QByteArray b64 = kZDanymi.toBase64();
        QByteArray out;
        // Cuts the base64 into 76-character chunks, the last one shorter, with the given line end
        // after each chunk.
        for (qsizetype i = 0; i < b64.size(); i += 76)
            out += b64.mid(i, 76) + koniec;
        return out;
    };
    struct Przypadek {
        const char* plik;
        QByteArray tresc;
        const char* powod; // empty: accepted
        int typ;
    };
    // A document with an internal DOCTYPE entity is refused like one that is not XML at all.
    // Base64 with surrounding blanks, CRLF ends or trailing empty lines is still accepted.
    const Przypadek tabela[] = {
        {"x.xml", "to nie jest xml", "Plik nie zawiera e-deklaracji.", 0},
        {"x.b64", "@@@nie base64@@@", "Plik nie zawiera e-deklaracji.", 0},
        {"x.xml", "<Zeznanie/>", "Plik nie zawiera e-deklaracji.", 0},
        {"x.xml", "<!DOCTYPE Deklaracja [<!ENTITY e \"1\">]><Deklaracja>&e;</Deklaracja>",
         "Plik nie zawiera e-deklaracji.", 0},
        {"x.xml", innyFormularz, "Plik zawiera e-deklarację innego formularza.", 0},
        {"x.xades", innaNip, "Dane identyfikacyjne w pliku są inne niż w e-deklaracji.", 0},
        {"x.xml", tekstPodp, "", 3},
        {"x.b64", zawin("\n"), "", 4},
        {"x.b64", " \t" + zawin("\r\n") + "\n\n", "", 4},
    };
    for (const Przypadek& p : tabela) {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QString::fromLatin1(p.plik));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.tresc);
        f.close();
        engine::EDeklaracja e;
        e.UstalNazwe(QStringLiteral("PIT-37"));
        e.cDokument = QString::fromUtf8(kWlasny);
        Dialogi dialogi;
        dialogi.d->fileNames.push_back(plik);
        const bool przyjety = sending::importujPodpisana(e);
        // A file is accepted exactly when its row has an empty reason.
        EXPECT_EQ(przyjety, QByteArray(p.powod).isEmpty()) << p.tresc.toStdString();
        if (!przyjety) {
            EXPECT_EQ(dialogi.d->shown.back().text,
                      QStringLiteral("Wystąpił problem w trakcie importowania dokumentu z pliku.\r\r") +
                          QString::fromUtf8(p.powod));
            EXPECT_EQ(e.oWysylka, engine::EDeklaracjaWysylka{});
        } else {
            EXPECT_EQ(e.oWysylka.nTypPodpisu, p.typ) << "a text that only looks like the element is no data signature";
        }
    }
}

// Three guards, in order: an unsigned declaration is refused with its own message; a path inside a
// missing folder fails on writing; a set file redirects the save.
TEST(SignedFiles, SavingGuardsAndFailures) {
    QTemporaryDir dir;
    {
        engine::EDeklaracja e;
        e.UstalNazwe(QStringLiteral("PIT-37"));
        Dialogi dialogi;
        // No file name is queued, so this refusal has to come before any file dialog.
        EXPECT_FALSE(sending::zapiszPodpisana(e));
        EXPECT_EQ(dialogi.d->shown.back().text, "E-deklaracja PIT-37 nie jest jeszcze podpisana.");
    }
    {
        engine::EDeklaracja e;
        przygotuj(e, 1, kWlasny);
        Dialogi dialogi;
        dialogi.d->fileNames.push_back(dir.filePath("brak/katalogu/a.xades"));
        EXPECT_FALSE(sending::zapiszPodpisana(e));
        EXPECT_EQ(dialogi.d->shown.back().text, "Wystąpił problem w trakcie zapisu dokumentu do pliku.");
    }
    {
        // A set file is never overwritten: the document goes to the ".xml" beside it, after
        // the overwrite question when that exists.
        const QString zestaw = dir.filePath("zeznanie.pit");
        // An empty set file, so its staying empty at the end shows it was never written.
        QFile(zestaw).open(QIODevice::WriteOnly);
        QFile stary(dir.filePath("zeznanie.xml"));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary");
        stary.close();
        engine::EDeklaracja e;
        przygotuj(e, 2, kZDanymi);
        Dialogi dialogi;
        // The same set file is picked twice, with the answers No and then Yes. The test expects
        // success, the existing .xml beside it replaced with kZDanymi and the .pit left empty.
        dialogi.d->fileNames = {zestaw, zestaw};
        dialogi.d->answers = {suite::Answer::No, suite::Answer::Yes};
        EXPECT_TRUE(sending::zapiszPodpisana(e));
        EXPECT_EQ(zawartosc(zestaw), QByteArray());
        EXPECT_EQ(zawartosc(dir.filePath("zeznanie.xml")), kZDanymi);
    }
}

// Only a chosen file ending ".pit", in any letter case, becomes the ".xml" beside it and is
// announced. A ".pit" in a folder name or before ".xml" changes nothing. Both the signed save and
// the unsigned declaration save are checked.
TEST(SignedFiles, OnlyASetFilesEndingChangesAndFilesAreTheOwnersOnly) {
    struct Przypadek {
        const char* wybrany;
        const char* zapisany;
        bool komunikat;
    };
    const Przypadek tabela[] = {
        {"moje.pity/x.pit", "moje.pity/x.xml", true},
        {"a.pit.d/zeznanie.PIT", "a.pit.d/zeznanie.xml", true},
        {"moje.pity/x.xml", "moje.pity/x.xml", false},
        {"x.pit.xml", "x.pit.xml", false},
    };
    // Under umask 022 a new file would normally be 0644; expecting 0600 shows the save sets
    // owner-only permissions itself. The old mask is restored at the end.
    const mode_t dawna = ::umask(022);
    for (const Przypadek& p : tabela) {
        for (bool podpisana : {true, false}) {
            QTemporaryDir dir;
            const QString wybrany = dir.filePath(QString::fromLatin1(p.wybrany));
            const QString zapisany = dir.filePath(QString::fromLatin1(p.zapisany));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(wybrany).path()));
            Dialogi dialogi;
            dialogi.d->fileNames.push_back(wybrany);
            if (podpisana) {
                engine::EDeklaracja e;
                przygotuj(e, 2, kZDanymi);
                EXPECT_TRUE(sending::zapiszPodpisana(e)) << p.wybrany;
                EXPECT_EQ(zawartosc(zapisany), kZDanymi) << p.wybrany;
            } else {
                edeclaration::EDeklaracja e;
                e.Stworz();
                e.StworzXML();
                e.oXMLDeklaracja.setAttribute(QStringLiteral("xmlns:etd"), QStringLiteral("urn:etd"));
                e.ZapiszDoPliku();
                EXPECT_TRUE(zawartosc(zapisany).contains("<Deklaracja")) << p.wybrany;
            }
            const QString tekst = QStringLiteral("E-deklaracja zostanie zapisana do pliku ") + zapisany;
            // Other dialogs may be shown too, so any message ending with the full target path
            // counts.
            const bool powiedziano = std::any_of(dialogi.d->shown.begin(), dialogi.d->shown.end(),
                                                 [&tekst](const auto& s) { return s.text.endsWith(tekst); });
            EXPECT_EQ(powiedziano, p.komunikat) << p.wybrany;
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(zapisany).constData(), &st), 0) << p.zapisany;
            // Only the permission bits are compared, so file-type bits in st_mode do not matter.
            EXPECT_EQ(st.st_mode & 0777, 0600u) << p.zapisany << (podpisana ? " signed" : " unsigned");
        }
    }
    ::umask(dawna);
}

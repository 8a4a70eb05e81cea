// The set record stream: round trips of whole sets, the rules for older format versions and
// the early layout, refusal of a newer version, and bounded, clean rejection of broken streams.
#include "TestSet.h"
#include "editions/2018/Edition2018.h"

#include "forms/engine/data/FormularzZestawienieEksport.h"
#include "forms/engine/data/RecordStream.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using engine::StreamError;
using suite::Value;
using namespace suite::literals;

namespace {

// The message the tests expect in cInfoImportowania whenever a stream is read as coming from
// earlier years, where form values are dropped and only personal data survive.
const char* const kOlderYears =
    "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe.";

// A set with something in every part of the stream.
std::unique_ptr<FormularzZestawienie> richSet(const testset::Env& env, int mode) {
    // Members get values the tests can tell apart from defaults; mode also switches expert mode on
    // for 3 and the single-parent flag on for 1.
    auto z = env.set();
    z->nSklada = mode;
    z->nOpcjaWspolnegoRozliczania = 2;
    z->lTrybEksperta = mode == 3;
    z->lDodatkoweSumatory = true;
    z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci = true;
    z->lWychowujeSamotnieDzieci = mode == 1;
    // All 30 personal items of both persons carry distinct texts with Polish diacritics, so a
    // swapped or shifted item, or a text damaged in encoding, fails the round-trip comparison.
    for (int p = 1; p <= 2; ++p)
        for (int i = 1; i <= 30; ++i)
            z->aDaneOsobowe[p][i] = QStringLiteral("Żółć %1/%2").arg(p).arg(i);
    z->lPitD = z->lPit2K = true;
    z->nPitDKogo = 2;
    z->nPitDGdzie = 3;
    // Each year's own forms only: DSF-1 and PIT/O under PIT-36L in 2019, PIT-28/A in 2018.
    const bool dsf1 = env.edition.formSet.dsf1;
    for (int p = 1; p <= 2; ++p) {
        z->lPit28[p] = z->lPit36[p] = z->lPit36L[p] = z->lPit38[p] = z->lPit39[p] = true;
        z->lDsf1[p] = z->lDsf1OrdZU[p] = dsf1;
        // PIT-28/A copies are asked for only where the edition's form set has them, which gives
        // the 2018 set four copies (two per person), as checked at the end of the round-trip test.
        z->nPit28Pit28A[p] = env.edition.formSet.pit28A ? 2 : 0;
        z->lPit37[p] = p == 2;
        z->nPit36PitB[p] = 2;
        // Chained assignment: each of these six counts becomes 1.
        z->nPit36LPitB[p] = z->nPit36PitBR[p] = z->nPit36LPitBR[p] = z->nPit36PitMIT[p] =
            z->nPit36LPitMIT[p] = 1;
        z->nPit36PitDS[p] = z->nPit36LPitDS[p] = 1;
        z->lPit36PitZ[p] = z->lPit36LPitZ[p] = z->lPitM[p] = true;
        z->nPit36PitO[p] = 2;
        z->nPit36LPitO[p] = dsf1 ? 1 : 0;
        z->nPit37PitO[p] = z->nPit28PitO[p] = 1;
        z->nPit28Pit28B[p] = 2;
        // The option differs by person (1 for the taxpayer, 2 for the spouse), so swapped person
        // blocks are caught.
        z->nPit36Opcja[p] = p;
        z->nPitZG[p] = 2;
        z->nPitZGGdzie[p] = 1;
        z->lPit28OrdZU[p] = z->lPit36OrdZU[p] = z->lPit36LOrdZU[p] = z->lPit37OrdZU[p] = true;
        z->lPit38OrdZU[p] = z->lPit39OrdZU[p] = true;
    }
    // The forms are created from the flags and counts set above; aFormularzDane is only filled
    // after this call, so values can be written only afterwards.
    z->StworzFormularze();
    int k = 0;
    for (auto& fd : z->aFormularzDane) {
        // k keeps counting across forms, so the first (up to 12) positions of every form hold
        // distinct quarter values, e.g. 0.25, 0.5, 0.75 and 1 for the first four positions of the
        // first form.
        for (int n = 1; n <= std::min(fd->LiczbaPol(), 12); ++n)
            fd->P(n, suite::Decimal(++k) / 4);
        // Sub-field 2 of position 1 gets a text with quotes and markup characters, numbered with
        // the last k used on that form.
        fd->TSub(1, 2, QStringLiteral("tekst \"%1\" <&>").arg(k));
        // Position 2 is given an empty text, so empty values are part of the stream too.
        fd->T(2, QString());
        // Only PIT/ZG forms get a non-empty cInfo, so the info record of a form header is not
        // always empty.
        if (fd->cFormularz == QLatin1String("PITZG")) fd->cInfo = QStringLiteral("PIT36");
    }
    // The e-declarations are built from the forms; the code below uses front(), so it depends on
    // at least one being created.
    z->StworzEDeklaracjeWszystkie();
    EXPECT_FALSE(z->aEDeklaracje.empty());
    engine::EDeklaracja& sent = *z->aEDeklaracje.front();
    sent.oWysylka.cGS_RefID = QStringLiteral("REF-0001");
    sent.lWykrytoZmiane = true;
    // CR LF and a tab are appended, so the document's round trip covers control characters.
    sent.cDokument += QStringLiteral("\r\n\tkoniec");
    // Position 3 of a return holds its e-declaration's reference number, as reading sets it.
    for (const auto& e : z->aEDeklaracje)
        z->ZnajdzFormularzEDeklaracji(e->cNazwaID)->T(3, e->oWysylka.cGS_RefID);

    // Each entry is description, type, amounts and second amounts (kwoty40A), the order
    // olderStream writes them in; the lists include a null, a text, an empty list and a nested
    // list holding a bool.
    z->aPit11[1].append({QStringLiteral("Pracodawca"), 1, Value::Array{100, 12.5_dec}, Value::Array{}});
    z->aPit11[1].append({QStringLiteral("Zleceniodawca"), 2, Value::Array{Value(), QStringLiteral("x")},
                         Value::Array{1, 2, 3}});
    z->aPit11[2].append(
        {QStringLiteral("ZUS"), 2, Value::Array{Value(Value::Array{1, true})}, Value::Array{0}});
    // Three child rows are created; aDzieci rows and aDzieciUZ are Values holding arrays, so each
    // edit goes through a copied array that is then stored back.
    z->UstalLiczbeDzieci(3);
    Value::Array row = z->aDzieci[1].toArray();
    row[0] = Value(QStringLiteral("Zosia"));
    row[3] = Value(QStringLiteral("01022015"));
    z->aDzieci[1] = row;
    Value::Array uz = z->aDzieciUZ.toArray();
    // Relief figure 1 becomes a pair of a decimal and a null.
    uz[1] = Value::Array{250.75_dec, Value()};
    z->aDzieciUZ = uz;
    return z;
}

// Builds a fresh set from env and runs Importuj on it; ok, when given, receives its result.
// Exceptions from Importuj reach the caller, which the broken-stream tests catch with
// EXPECT_THROW.
std::unique_ptr<FormularzZestawienie> imported(const testset::Env& env, const Value& stream,
                                               bool* ok = nullptr) {
    auto z = env.set();
    const bool r = z->Importuj(stream);
    if (ok) *ok = r;
    return z;
}

void writeSeed(const QString& name, const Value::Array& stream) {
    // Nothing is written unless TAXALON_WRITE_SEEDS names a directory; when it does, the directory
    // is created and the encoded bytes are written there. A file that cannot be opened is skipped
    // without any report.
    const QString dir = qEnvironmentVariable("TAXALON_WRITE_SEEDS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QFile f(dir + u'/' + name);
    if (f.open(QIODevice::WriteOnly)) f.write(engine::encodeRecordStream(stream));
}

// --- Version 20 ---

// PIT-28/A forms of a set, in list order.
QList<const FormularzDane*> pit28A(const FormularzZestawienie& z) {
    // Keeps the set's list order, so the i-th copy of two sets can be compared directly.
    QList<const FormularzDane*> out;
    for (const auto& fd : z.aFormularzDane)
        if (fd->cFormularz == QLatin1String("PIT28A")) out << fd.get();
    return out;
}

TEST(SetStream, RoundTripOfEveryModeIsExact) {
    // Each edition paired with the version its export must write: 2019 writes 20 and 2018 writes
    // 18.
    for (const auto& [edition, version] :
         {std::pair{&editions::edition2019(), 20}, std::pair{&editions::edition2018(), 18}}) {
        for (int mode = 1; mode <= 3; ++mode) {
            SCOPED_TRACE(version);
            SCOPED_TRACE(mode);
            testset::Env env(true, true, *edition);
            auto source = richSet(env, mode);
            const Value::Array stream = source->Eksportuj();
            EXPECT_EQ(stream[1], Value(version));
            // Exporting twice must give equal streams: an export must not change the state it
            // reads.
            EXPECT_EQ(source->Eksportuj(), stream) << "the same set gives the same stream";
            if (mode == 1) writeSeed(QStringLiteral("v%1.cbor").arg(version), stream);

            // The stream goes through bytes and back before it is read, so the encoder and decoder
            // are covered along with the record reader.
            const auto decoded = engine::decodeRecordStream(engine::encodeRecordStream(stream));
            ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
            bool ok = false;
            auto copy = imported(env, decoded.value, &ok);
            ASSERT_TRUE(ok);
            // Version and year both match the edition, so the plain success message is expected
            // and the set is not marked as from earlier years.
            EXPECT_EQ(copy->cInfoImportowania, "Wczytano zestawienie.");
            EXPECT_FALSE(copy->lWczytanyZStarszychLat);
            EXPECT_TRUE(copy->Zainicjalizowany());
            EXPECT_EQ(copy->aFormularzDane.size(), source->aFormularzDane.size());
            EXPECT_EQ(copy->aDaneOsobowe, source->aDaneOsobowe);
            EXPECT_EQ(copy->aPit11[1], source->aPit11[1]);
            EXPECT_EQ(copy->aPit11[2], source->aPit11[2]);
            EXPECT_EQ(copy->aDzieci, source->aDzieci);
            EXPECT_EQ(copy->aDzieciUZ, source->aDzieciUZ);
            EXPECT_EQ(copy->nPit28Pit28A, source->nPit28Pit28A);
            const auto copies = pit28A(*copy);
            ASSERT_EQ(copies.size(), pit28A(*source).size());
            for (qsizetype i = 0; i < copies.size(); ++i)
                EXPECT_EQ(copies[i]->Pole(1), pit28A(*source)[i]->Pole(1)) << "PIT-28/A copy " << i;
            ASSERT_EQ(copy->aEDeklaracje.size(), source->aEDeklaracje.size());
            // The e-declaration read back is made as the test's own class TestEDeklaracja.
            EXPECT_EQ(copy->aEDeklaracje[0]->className(), "TestEDeklaracja");
            EXPECT_EQ(copy->aEDeklaracje[0]->cDokument, source->aEDeklaracje[0]->cDokument);
            EXPECT_EQ(copy->aEDeklaracje[0]->oWysylka, source->aEDeklaracje[0]->oWysylka);
            EXPECT_TRUE(copy->aEDeklaracje[0]->lWykrytoZmiane);
            // The copy's export is compared record by record first, so a failure names the first
            // index that differs, and then as whole bytes.
            const Value::Array again = copy->Eksportuj();
            ASSERT_EQ(again.size(), stream.size());
            for (qsizetype i = 0; i < stream.size(); ++i)
                ASSERT_EQ(again[i], stream[i]) << "record " << i;
            EXPECT_EQ(engine::encodeRecordStream(copy->Eksportuj()), engine::encodeRecordStream(stream));
        }
    }
    testset::Env env(true, true, editions::edition2018());
    EXPECT_EQ(pit28A(*richSet(env, 3)).size(), 4) << "the 2018 set carries two PIT-28/A per person";
}

TEST(SetStream, EmptySetWritesTheHeaderOfItsEditionsVersion) {
    struct Row {
        const suite::Edition* edition;
        int version, header;
        const char* year;
    };
    // Header lengths: 6 header records, 60 personal items and 7 set records give 73, then two
    // person blocks of 31 (2018) or 33 (2019) records: 73 + 62 = 135 and 73 + 66 = 139.
    for (const Row& r : {Row{&editions::edition2018(), 18, 135, "2018"}, Row{&editions::edition2019(), 20, 139, "2019"}}) {
        SCOPED_TRACE(r.version);
        testset::Env env(true, true, *r.edition);
        auto z = env.set();
        const Value::Array s = z->Eksportuj();
        // After the header come ten records: the markers of empty sections, a child count of 0 and
        // finally the encoded child relief figures.
        ASSERT_EQ(s.size(), r.header + 10);
        EXPECT_EQ(s.mid(0, 3), (Value::Array{"Wersja", r.version, r.year}));
        EXPECT_EQ(s.mid(r.header),
                  (Value::Array{"Koniec FD", "E-Deklaracje", "Koniec E-Deklaracji", "@ Pity-11 Podatnika",
                                "@ Pity-11 Małżonka", "@ Koniec Pitów-11", "@ Dzieci", 0, "@ DzieciUZ",
                                s.back()}));
        // The relief figures are written as a single text record even when the set holds no
        // children.
        EXPECT_TRUE(s.back().isText());
    }
}

TEST(SetStream, PersonBlockOfEachVersion) {
    // Every count its own number, to see which record holds which member.
    const auto numbered = [](FormularzZestawienie& z) {
        for (int p = 1; p <= 2; ++p) {
            const int b = 10 * p;
            z.nPit36PitO[p] = b + 1;
            z.nPit36LPitO[p] = b + 2;
            z.nPit37PitO[p] = b + 3;
            z.nPit28PitO[p] = b + 4;
            z.nPit28Pit28A[p] = b + 5;
            z.nPit28Pit28B[p] = b + 6;
            // These flags are true, so they stand out among the false flags in the expected
            // records.
            z.lPitM[p] = z.lPit39[p] = z.lDsf1[p] = z.lDsf1OrdZU[p] = true;
        }
    };
    struct Row {
        const suite::Edition* edition;
        int block;
        Value::Array fromPitO; // records 15 on of the taxpayer's block, to the PIT/ZG count
        Value::Array tail;     // the last three records of the spouse's block
    };
    // The 2018 block has no PIT-36L PIT/O count and has the PIT-28/A count (15) after lPitM. The
    // 2019 block has the PIT-36L count (12), no PIT-28/A count, and lDsf1 after lPit39, and it
    // ends with lDsf1OrdZU.
    const Row rows[] = {
        {&editions::edition2018(), 31, {11, 13, 14, true, 15, 16, 0, false, true, 0}, {false, false, false}},
        {&editions::edition2019(), 33, {11, 12, 13, 14, true, 16, 0, false, true, true, 0}, {false, false, true}},
    };
    for (const Row& r : rows) {
        testset::Env env(true, true, *r.edition);
        auto z = env.set();
        numbered(*z);
        const Value::Array s = z->Eksportuj();
        // Person blocks start at 73; record 14 of a block comes after 4 return flags, 2 PIT/B, 4
        // PIT/BR and PIT/DS and 2 PIT/MIT counts, and 2 PIT/Z flags.
        EXPECT_EQ(s.mid(73 + 14, r.fromPitO.size()), r.fromPitO) << r.block;
        // The spouse block ends at 73 + 2 * block - 1, so its last three records lie just before
        // the end-of-forms marker at 73 + 2 * block.
        EXPECT_EQ(s.mid(73 + 2 * r.block - 3, 3), r.tail) << r.block;
        EXPECT_EQ(s[73 + 2 * r.block], Value("Koniec FD")) << r.block;
    }
}

TEST(SetStream, LayoutOpensWithTheHeaderAndClosesWithTheChildReliefFigures) {
    testset::Env env;
    auto z = env.set();
    z->lPit37[1] = true;
    z->StworzFormularze();
    const Value::Array s = z->Eksportuj();
    // Header and persons, the form (5 records, 152 sub-fields, the closing 0), the other sections.
    ASSERT_EQ(s.size(), 139 + 5 + 152 * 3 + 1 + 10);
    EXPECT_EQ(s[0], Value("Wersja"));
    EXPECT_EQ(s[1], Value(20));
    EXPECT_EQ(s[2], Value("2019"));
    // Personal items start at index 6, after the six header records, so taxpayer item 14 sits at 6
    // + 13; a fresh set holds "1" there.
    EXPECT_EQ(s[6 + 13], Value("1")) << "the taxpayer's item 14";
    EXPECT_EQ(s[66], Value(1)) << "the settlement mode";
    EXPECT_EQ(s[73 + 3], Value(true)) << "the taxpayer's PIT-37 flag";
    // A form header is nSklada, form name, attachment number, the return it is attached to, and
    // info; absent optional values are written as nulls.
    EXPECT_EQ(s.mid(139, 5), (Value::Array{1, "PIT37", Value(), Value(), ""}));
    // Field data follow as triples of position, sub-field and text: here position 1, sub-fields 1
    // and 2, both empty.
    EXPECT_EQ(s.mid(144, 6), (Value::Array{1, 1, "", 1, 2, ""}));
    // The last 11 records are the form's closing 0 plus the ten section records.
    const Value::Array tail = s.mid(s.size() - 11);
    EXPECT_EQ(tail.mid(0, 10),
              (Value::Array{0, "Koniec FD", "E-Deklaracje", "Koniec E-Deklaracji", "@ Pity-11 Podatnika",
                            "@ Pity-11 Małżonka", "@ Koniec Pitów-11", "@ Dzieci", 0, "@ DzieciUZ"}));
}

TEST(SetStream, EmptyPit11DescriptionDoesNotEndTheSection) {
    testset::Env env;
    auto z = env.set();
    z->StworzFormularze();
    // One description is empty and one equals the section's end marker text.
    z->aPit11[1].append({QString(), 1, Value::Array{1}, Value::Array{}});
    z->aPit11[1].append({QStringLiteral("@ Koniec Pitów-11"), 1, Value::Array{2}, Value::Array{}});
    z->UstalLiczbeDzieci(1);
    auto copy = imported(env, z->Eksportuj());
    ASSERT_EQ(copy->aPit11[1].size(), 2);
    // The empty description comes back as a single space.
    EXPECT_EQ(copy->aPit11[1][0].opis, " ");
    EXPECT_EQ(copy->aPit11[1][1].kwoty, Value(Value::Array{2}));
    // The children are still read, so the section ended at the real marker and not at the entry
    // whose description looks like it.
    EXPECT_EQ(copy->aDzieci.size(), 1) << "what follows the information forms is kept";
    // After one round the stream is stable: re-importing and exporting again gives the same
    // records.
    EXPECT_EQ(copy->Eksportuj(), imported(env, copy->Eksportuj())->Eksportuj());
}

TEST(SetStream, ReferenceNumbersReachTheirFormsExceptInEarlierYears) {
    // Only the year record (index 2) changes. Under the 2019 edition, "2018" marks the stream as
    // from earlier years.
    for (const char* year : {"2019", "2018"}) {
        testset::Env env;
        auto z = env.set();
        z->lPit37[1] = true;
        z->StworzFormularze();
        FormularzDane* pit37 = z->aFormularzDane[0].get();
        pit37->T(1, QStringLiteral("wartość"));
        pit37->T(3, QStringLiteral("stary"));
        z->StworzEDeklaracjeWszystkie();
        z->aEDeklaracje[0]->oWysylka.cGS_RefID = QStringLiteral("REF-9");
        Value::Array s = z->Eksportuj();
        s[2] = Value(QString::fromLatin1(year));
        auto copy = imported(env, s);
        const bool earlier = QLatin1String(year) == QLatin1String("2018");
        EXPECT_EQ(copy->lWczytanyZStarszychLat, earlier);
        // cRok stays the edition's year whatever year the stream names.
        EXPECT_EQ(copy->cRok, "2019");
        // From an earlier year, position 3 keeps its old text and is not filled from the
        // e-declaration's reference number; with the matching year it gets "REF-9".
        EXPECT_EQ(copy->aFormularzDane[0]->Pole(3), earlier ? "stary" : "REF-9");
        EXPECT_EQ(copy->aFormularzDane[0]->Pole(1), "wartość") << "this edition's forms keep their values";
        EXPECT_EQ(copy->cInfoImportowania,
                  earlier ? QString::fromUtf8(kOlderYears) : "Wczytano zestawienie.");
    }
}

// Records added at the end of the form section of a set holding one taxpayer's PIT-37.
Value::Array withFormEntries(const testset::Env& env, const Value::Array& entries) {
    // The set holds just one taxpayer PIT-37, so the stream has one form before the inserted
    // entries.
    auto z = env.set();
    z->lPit37[1] = true;
    z->StworzFormularze();
    Value::Array s = z->Eksportuj();
    // Inserting at end + i keeps the entries in their given order, all placed after the set's own
    // PIT-37 and its closing 0, before "Koniec FD".
    const qsizetype end = s.indexOf(Value("Koniec FD"));
    for (qsizetype i = 0; i < entries.size(); ++i)
        s.insert(end + i, entries[i]);
    return s;
}

TEST(SetStream, EntriesTheSetLacksAreSkippedWholeAndBadFieldRecordsDropped) {
    testset::Env env;
    // Each entry is a form header of five records, then triples of position, sub-field and value,
    // closed by 0.
    const Value::Array entries{
        // A PIT-28/A of an earlier edition, with field records of its own.
        1, "PIT28A", Value(), Value(), "", 1, 1, "obcy", 2, 1, "obcy", 0,
        // The PIT-37: a good record, one beyond its positions, sub-fields 0 and 3, a fraction.
        1, "PIT37", Value(), Value(), "info", 5, 1, "dobry", 152, 1, "za daleko", 6, 0, "zero", 6, 3, "trzy",
        7, 1.5_dec, "ułamek", 1, 2, "drugi", 0};
    auto copy = imported(env, withFormEntries(env, entries));
    // The PIT-28/A entry creates no form, and the second PIT-37 entry fills the set's one PIT-37,
    // so the set still holds a single form.
    ASSERT_EQ(copy->aFormularzDane.size(), 1u);
    const FormularzDane& fd = *copy->aFormularzDane[0];
    EXPECT_EQ(fd.cInfo, "info");
    EXPECT_EQ(fd.Pole(5), "dobry");
    EXPECT_EQ(fd.Pole(1, 2), "drugi");
    // Position 6 stays empty because sub-fields 0 and 3 are dropped; position 7 stays empty
    // because the fractional sub-field 1.5 is dropped.
    EXPECT_EQ(fd.Pole(6), "");
    EXPECT_EQ(fd.Pole(7), "");
    // The PIT-37 has 151 positions, so the record for position 152 is the one beyond them.
    EXPECT_EQ(fd.LiczbaPol(), 151);
    // Dropped records leave the plain success message unchanged.
    EXPECT_EQ(copy->cInfoImportowania, "Wczytano zestawienie.");
}

TEST(SetStream, NewerVersionIsRefusedAndNothingRead) {
    testset::Env env;
    Value::Array s = richSet(env, 2)->Eksportuj();
    // 21 is one above version 20, the highest version the 2019 edition writes.
    s.replace(1, Value(21));
    // ok starts as true, so its false value shows that Importuj set it.
    bool ok = true;
    auto copy = imported(env, s, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(copy->cInfoImportowania, "Próba wczytania zestawienia z nowszej wersji programu.");
    EXPECT_FALSE(copy->Zainicjalizowany());
    // The mode stays at its default 1 and personal item 1 stays empty: nothing from the refused
    // stream reaches the set.
    EXPECT_EQ(copy->nSklada, 1);
    EXPECT_EQ(copy->aDaneOsobowe[1][1], "");
    // A fractional version number is not accepted either.
    s.replace(1, Value(20.5_dec));
    EXPECT_FALSE(imported(env, s)->Zainicjalizowany());
}

// --- Older versions ---

// Writes `source` in the layout of format version v, as the editions that wrote it did.
Value::Array olderStream(const FormularzZestawienie& z, int v, const char* year = "2019") {
    // The header is five records; from version 14 the manual-contributions flag follows it.
    Value::Array s{"Wersja", v, QString::fromLatin1(year), z.lTrybEksperta, z.lDodatkoweSumatory};
    if (v >= 14) s << z.lReczneSkladkiUbezpieczenDlaOdliczenDzieci;
    for (int p = 1; p <= 2; ++p)
        for (int i = 1; i <= 30; ++i)
            if (v >= 16 || (v >= 4 ? i <= 29 : i != 14 && i != 25)) s << z.aDaneOsobowe[p][i];
    s << z.nSklada << z.nOpcjaWspolnegoRozliczania << z.lWychowujeSamotnieDzieci << z.lPitD << z.nPitDKogo
      << z.nPitDGdzie << z.lPit2K;
    for (int p = 1; p <= 2; ++p) {
        s << z.lPit28[p] << z.lPit36[p] << z.lPit36L[p] << z.lPit37[p] << z.nPit36PitB[p] << z.nPit36LPitB[p];
        if (v >= 13) s << z.nPit36PitBR[p] << z.nPit36LPitBR[p] << z.nPit36PitDS[p] << z.nPit36LPitDS[p];
        if (v >= 16) s << z.nPit36PitMIT[p] << z.nPit36LPitMIT[p];
        s << z.lPit36PitZ[p] << z.lPit36LPitZ[p];
        // Up to version 17 the layout has three records here that no member maps to; they are
        // written as true.
        if (v <= 17) s << true << true << true;
        // Below 3 there is one PIT/O count plus a place code (written as 1); from 3 to 18 there
        // are three counts; from 19 there are four, which adds PIT-36L.
        if (v < 3)
            s << z.nPit37PitO[p] << 1;
        else if (v <= 18)
            s << z.nPit36PitO[p] << z.nPit37PitO[p] << z.nPit28PitO[p];
        else
            s << z.nPit36PitO[p] << z.nPit36LPitO[p] << z.nPit37PitO[p] << z.nPit28PitO[p];
        s << z.lPitM[p];
        // Versions 8 to 10 have one more unmapped record after lPitM.
        if (v >= 8 && v <= 10) s << true;
        // The PIT-28/A count exists only up to version 18.
        if (v <= 18) s << z.nPit28Pit28A[p];
        s << z.nPit28Pit28B[p] << z.nPit36Opcja[p] << z.lPit38[p];
        if (v >= 2) s << z.lPit39[p];
        if (v >= 20) s << z.lDsf1[p];
        // Up to 17, two more unmapped records come before the PIT/ZG counts.
        if (v <= 17) s << true << true;
        s << z.nPitZG[p] << z.nPitZGGdzie[p];
        if (v >= 4)
            s << z.lPit28OrdZU[p] << z.lPit36OrdZU[p] << z.lPit36LOrdZU[p] << z.lPit37OrdZU[p]
              << z.lPit38OrdZU[p] << z.lPit39OrdZU[p];
        if (v >= 20) s << z.lDsf1OrdZU[p];
    }
    for (const auto& fd : z.aFormularzDane) {
        // The attached-to return is written only from version 3; earlier streams have a null
        // there.
        s << (fd->nSklada ? Value(*fd->nSklada) : Value()) << fd->cFormularz
          << (fd->nZalacznikNr ? Value(*fd->nZalacznikNr) : Value())
          << (fd->cZalacznikDo && v >= 3 ? Value(*fd->cZalacznikDo) : Value()) << fd->cInfo;
        engine::FormularzZestawienieEksport l;
        // The form's field data come from FormularzZestawienieEksport and are appended as records.
        fd->EksportujDo(l);
        s << l.Dane();
    }
    // Below version 4 the stream ends after the forms, with no end marker and no later sections.
    if (v < 4) return s;
    s << "Koniec FD"
      << "E-Deklaracje"
      << "Koniec E-Deklaracji"
      << "@ Pity-11 Podatnika";
    // A list record is the value encoded with suite::encodeValue and turned into base64 text.
    const auto list = [](const Value& v) { return QString::fromLatin1(suite::encodeValue(v).toBase64()); };
    for (int p = 1; p <= 2; ++p) {
        if (p == 2) s << "@ Pity-11 Małżonka";
        for (const engine::InformacjaPit11& i : z.aPit11[p]) {
            s << i.opis;
            // From 17 an entry is four records; before that it is only the description and the
            // amounts.
            if (v >= 17)
                s << i.typ << list(i.kwoty) << list(i.kwoty40A);
            else
                s << list(i.kwoty);
        }
    }
    s << "@ Koniec Pitów-11";
    if (v >= 7) {
        s << "@ Dzieci" << int(z.aDzieci.size());
        for (const Value& row : z.aDzieci)
            s << list(row);
    }
    if (v >= 8) {
        Value::Array uz = z.aDzieciUZ.toArray();
        // Versions 8 and 9 get five relief figures.
        if (v < 10) uz.resize(5); // the sixth element came with version 10
        s << "@ DzieciUZ" << list(Value(uz));
    }
    return s;
}

TEST(OlderVersions, EachVersionReadsWhatItHas) {
    const int versions[] = {0, 2, 3, 4, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int v : versions) {
        SCOPED_TRACE(v);
        testset::Env env;
        auto source = richSet(env, 3);
        // PIT/O of earlier versions goes with PIT-37 alone; PIT/D's return as they knew it.
        // PIT-28/A copies, which this edition's set has no place for.
        for (int p = 1; p <= 2; ++p) {
            source->nPit36PitO[p] = source->nPit36LPitO[p] = source->nPit28PitO[p] = 0;
            source->nPit28Pit28A[p] = 7;
        }
        // Under the 2019 edition the PIT-28/A count of 7 written by versions up to 18 has to be
        // read past without being kept.
        const Value::Array s = olderStream(*source, v);
        if (v == 2 || v == 9) writeSeed(QStringLiteral("v%1.cbor").arg(v), s);
        bool ok = false;
        auto z = imported(env, s, &ok);
        ASSERT_TRUE(ok);
        // Versions 19 and 20 share the 2019 edition's class (9 in the VersionClass table), so only
        // they count as the same class.
        const bool sameClass = v >= 19;
        EXPECT_EQ(z->lWczytanyZStarszychLat, !sameClass);
        EXPECT_EQ(z->cInfoImportowania, sameClass ? "Wczytano zestawienie." : QString::fromUtf8(kOlderYears));
        EXPECT_EQ(z->cRok, "2019");
        EXPECT_EQ(z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci, v >= 14);
        for (int p = 1; p <= 2; ++p) {
            for (int i = 1; i <= 30; ++i) {
                // Item 30 is empty for versions 4 to 15. Below 4, item 25 is empty and item 14
                // reads "1", e.g. version 2 gives "1" for item 14 although the source holds "Żółć
                // 1/14".
                const QString expected = (i == 30 && v >= 4 && v < 16) || (i == 25 && v < 4) ? QString()
                                         : i == 14 && v < 4 ? QStringLiteral("1")
                                                            : source->aDaneOsobowe[p][i];
                EXPECT_EQ(z->aDaneOsobowe[p][i], expected) << p << "/" << i;
            }
            // The source has 1 in the PIT/BR and PIT/MIT counts; they are read only from versions
            // whose layout carries them, and stay 0 otherwise.
            EXPECT_EQ(z->nPit36PitBR[p], v >= 13 ? 1 : 0);
            EXPECT_EQ(z->nPit36PitMIT[p], v >= 16 ? 1 : 0);
            EXPECT_EQ(z->nPit37PitO[p], 1);
            EXPECT_TRUE(z->lPitM[p]) << "read in step after the dropped records";
            EXPECT_EQ(z->nPit28Pit28A[p], 0) << "read past";
            EXPECT_EQ(z->nPit28Pit28B[p], 2);
            EXPECT_EQ(z->nPit36Opcja[p], p);
            EXPECT_TRUE(z->lPit38[p]);
            EXPECT_EQ(z->lPit39[p], v >= 2);
            EXPECT_EQ(z->lDsf1[p], v >= 20);
            EXPECT_EQ(z->nPitZG[p], 2);
            EXPECT_EQ(z->lPit39OrdZU[p], v >= 4);
            EXPECT_EQ(z->lDsf1OrdZU[p], v >= 20);
        }
        // Forms are created from the flags; an earlier edition's values are not kept.
        FormularzDane* pit37 = z->ZnajdzFormularz(2, QStringLiteral("PIT37"));
        ASSERT_NE(pit37, nullptr);
        EXPECT_EQ(pit37->Pole(4),
                  sameClass ? source->ZnajdzFormularz(2, QStringLiteral("PIT37"))->Pole(4) : "");
        FormularzDane* pitO = z->ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
        ASSERT_NE(pitO, nullptr) << "found by its return also where the stream names none";
        if (v >= 4) {
            // The taxpayer's second information entry has type 2 from version 17; before that its
            // type reads as 1 and kwoty40A is empty.
            EXPECT_EQ(z->aPit11[1].size(), 2);
            EXPECT_EQ(z->aPit11[1][1].typ, v >= 17 ? 2 : 1);
            EXPECT_EQ(z->aPit11[1][1].kwoty40A, Value(v >= 17 ? Value::Array{1, 2, 3} : Value::Array{}));
        }
        EXPECT_EQ(z->aDzieci.size(), v >= 7 ? 3 : 0);
        const Value::Array uz = z->aDzieciUZ.toArray();
        // The set has at least six relief figures even when the stream carried none.
        ASSERT_GE(uz.size(), 6);
        if (v >= 8 && v < 10) {
            EXPECT_EQ(uz[5], Value(Value::Array{0, 0})) << "the sixth element is added";
        }
        if (v >= 10) {
            EXPECT_EQ(z->aDzieciUZ, source->aDzieciUZ);
        }
    }
}

// A form read from an earlier edition is emptied as a new one: what a new form offers comes
// back (a PIT-38's statutory rate in the program), the earlier values do not.
TEST(OlderVersions, AnEarlierEditionsFormOffersWhatANewOneDoes) {
    // initialValues is set on the PIT-37 definition in this Env's registry, so every new PIT-37
    // gets "19" at position 4.
    testset::Env env;
    engine::FormDef* def = env.registry.find(QStringLiteral("PIT37"));
    ASSERT_NE(def, nullptr);
    def->initialValues = [](FormularzDane& fd) { fd.T(4, QStringLiteral("19")); };
    auto source = richSet(env, 3);
    source->ZnajdzFormularz(2, QStringLiteral("PIT37"))->T(5, QStringLiteral("stare"));
    bool ok = false;
    // Version 9 belongs to an earlier class, so the PIT-37 is made new: position 4 gets "19" from
    // initialValues and position 5 loses "stare".
    auto z = imported(env, olderStream(*source, 9), &ok);
    ASSERT_TRUE(ok);
    FormularzDane* pit37 = z->ZnajdzFormularz(2, QStringLiteral("PIT37"));
    ASSERT_NE(pit37, nullptr);
    EXPECT_EQ(pit37->Pole(4), QStringLiteral("19"));
    EXPECT_EQ(pit37->Pole(5), QString());
}

TEST(OlderVersions, Version19ReadsFourPitOCounts) {
    testset::Env env;
    auto source = richSet(env, 2);
    // Version 19 is in the 2019 edition's class, so the four PIT/O counts and the form values are
    // kept.
    auto z = imported(env, olderStream(*source, 19));
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(z->nPit36PitO[p], 2);
        EXPECT_EQ(z->nPit36LPitO[p], 1);
        EXPECT_EQ(z->nPit28PitO[p], 1);
        // DSF-1 flags come only from version 20, so they stay false here.
        EXPECT_FALSE(z->lDsf1[p] || z->lDsf1OrdZU[p]);
    }
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("PITO"), 2, QStringLiteral("PIT36"))->Pole(1),
              source->ZnajdzFormularz(1, QStringLiteral("PITO"), 2, QStringLiteral("PIT36"))->Pole(1));
}

TEST(OlderVersions, Version18ThreePitOCountsAndNoValues) {
    testset::Env env;
    auto source = richSet(env, 3);
    // Version 18 has no PIT-36L PIT/O count, so that count stays 0; as an earlier class it loses
    // every form value but keeps all 30 personal items.
    auto z = imported(env, olderStream(*source, 18));
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(z->nPit36PitO[p], 2);
        EXPECT_EQ(z->nPit36LPitO[p], 0);
        EXPECT_EQ(z->nPit28PitO[p], 1);
    }
    EXPECT_EQ(z->aDaneOsobowe, source->aDaneOsobowe);
    for (const auto& fd : z->aFormularzDane)
        for (int n = 1; n <= std::min(fd->LiczbaPol(), 12); ++n)
            EXPECT_EQ(fd->Pole(n), "");
    EXPECT_EQ(z->cInfoImportowania, QString::fromUtf8(kOlderYears));
}

TEST(OlderVersions, Version2PitOGoesWhereItsPlaceCodeSays) {
    for (const auto& [place, member] :
         {std::pair{0, &FormularzZestawienie::nPit36PitO}, std::pair{1, &FormularzZestawienie::nPit37PitO},
          std::pair{2, &FormularzZestawienie::nPit28PitO}}) {
        testset::Env env;
        auto source = env.set();
        source->nPit37PitO[1] = 2;
        // A fresh set with only a PIT-37 PIT/O count of 2.
        Value::Array s = olderStream(*source, 2);
        // The place code of the taxpayer follows the count, after the 3 + 4 + 4 records before it.
        const qsizetype count = 5 + 28 * 2 + 7 + 4 + 2 + 2 + 3;
        // For version 2: 5 header records + 56 personal items + 7 set records + 4 return flags + 2
        // PIT/B counts + 2 PIT/Z flags + 3 unmapped records = 79, the taxpayer's single PIT/O
        // count.
        ASSERT_EQ(s[count], Value(2));
        s.replace(count + 1, Value(place));
        auto z = imported(env, s);
        // The member pointer names the count each place code maps to: 0 is PIT-36, 1 is PIT-37, 2
        // is PIT-28.
        EXPECT_EQ(((*z).*member)[1], 2) << place;
        EXPECT_EQ(z->nPit36LPitO[1], 0);
        // Whichever count the code picks, the count of 2 creates two PIT/O forms.
        EXPECT_EQ(z->aFormularzDane.size(), 2u);
    }
}

TEST(OlderVersions, BeforeVersion3PitONamesItsReturnFromTheCounts) {
    testset::Env env;
    auto source = env.set();
    source->nPit37PitO[1] = 1;
    source->StworzFormularze();
    source->aFormularzDane[0]->T(1, QStringLiteral("odliczenie"));
    // Version 2 writes no attached-to return; the reader names PIT37 from which PIT/O count is
    // set.
    auto z = imported(env, olderStream(*source, 2));
    EXPECT_EQ(z->lWczytanyZStarszychLat, true);
    ASSERT_EQ(z->aFormularzDane.size(), 1u);
    EXPECT_EQ(z->aFormularzDane[0]->cZalacznikDo, QStringLiteral("PIT37"));
}

TEST(OlderVersions, StreamEndingInsideTheFormsOfAnEarlyVersionLeavesTheRestEmpty) {
    testset::Env env;
    auto source = richSet(env, 1);
    Value::Array s = olderStream(*source, 5);
    const qsizetype end = s.indexOf(Value("Koniec FD"));
    ASSERT_GT(end, 0);
    // The stream is cut 10 records before the end-of-forms marker, inside the form data.
    s.resize(end - 10);
    bool ok = false;
    auto z = imported(env, s, &ok);
    // The cut early-version stream still reads with success.
    EXPECT_TRUE(ok);
    // The sections after the forms stay empty.
    EXPECT_TRUE(z->aEDeklaracje.empty() && z->aPit11[1].isEmpty() && z->aDzieci.isEmpty());
}

// --- Reading under the 2018 edition ---

TEST(Reading2018, EachVersionByTheRulesOfItsYear) {
    // read is whether the stream is accepted, earlier is the expected lWczytanyZStarszychLat, and
    // valuesKept is whether form values survive.
    struct Row {
        int version;
        const char* year;
        bool read, earlier, valuesKept;
    };
    // Under 2018, versions 19 and 20 are refused; 16 to 18 keep form values, and 15 does not. The
    // year 2017 marks a version 18 stream as from earlier years even though its values are kept.
    const Row rows[] = {
        {20, "2019", false, false, false}, {19, "2019", false, false, false},
        {18, "2018", true, false, true},   {18, "2017", true, true, true},
        {17, "2018", true, false, true},   {16, "2018", true, false, true},
        {15, "2018", true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.version);
        SCOPED_TRACE(r.year);
        testset::Env env(true, true, editions::edition2018());
        auto source = richSet(env, 3);
        // ok starts opposite to the expected result, so the assertion shows that Importuj set it.
        bool ok = !r.read;
        auto z = imported(env, olderStream(*source, r.version, r.year), &ok);
        ASSERT_EQ(ok, r.read);
        if (!r.read) {
            EXPECT_EQ(z->cInfoImportowania, "Próba wczytania zestawienia z nowszej wersji programu.");
            EXPECT_FALSE(z->Zainicjalizowany());
            EXPECT_EQ(z->nSklada, 1);
            EXPECT_EQ(z->aDaneOsobowe[1][1], "");
            EXPECT_EQ(z->nPit28Pit28A[1], 0);
            continue;
        }
        EXPECT_EQ(z->lWczytanyZStarszychLat, r.earlier);
        EXPECT_EQ(z->cInfoImportowania, r.earlier ? QString::fromUtf8(kOlderYears) : "Wczytano zestawienie.");
        EXPECT_EQ(z->cRok, "2018");
        // Item 30 is in the stream only from version 16.
        EXPECT_EQ(z->aDaneOsobowe[2][30], r.version >= 16 ? source->aDaneOsobowe[2][30] : "");
        for (int p = 1; p <= 2; ++p) {
            // The discarded records of 16 and 17 must not shift what follows them.
            EXPECT_EQ(z->nPit36PitO[p], 2);
            EXPECT_EQ(z->nPit28PitO[p], 1);
            EXPECT_TRUE(z->lPitM[p]);
            // The 2018 edition keeps the PIT-28/A count of 2 from these layouts.
            EXPECT_EQ(z->nPit28Pit28A[p], 2);
            EXPECT_EQ(z->nPit28Pit28B[p], 2);
            EXPECT_EQ(z->nPitZGGdzie[p], 1);
            EXPECT_TRUE(z->lPit39OrdZU[p]);
        }
        const auto copies = pit28A(*z);
        ASSERT_EQ(copies.size(), 4);
        // The fourth PIT-28/A copy shows whether form values were kept.
        EXPECT_EQ(copies[3]->Pole(1), r.valuesKept ? pit28A(*source)[3]->Pole(1) : "");
        const FormularzDane* pit37 = z->ZnajdzFormularz(2, QStringLiteral("PIT37"));
        ASSERT_NE(pit37, nullptr);
        EXPECT_EQ(pit37->Pole(4), r.valuesKept ? source->ZnajdzFormularz(2, QStringLiteral("PIT37"))->Pole(4) : "");
        ASSERT_EQ(z->aPit11[2].size(), 1);
        EXPECT_EQ(z->aPit11[2][0].kwoty, source->aPit11[2][0].kwoty);
        EXPECT_EQ(z->aDzieci, source->aDzieci);
    }
}

TEST(Reading2018, Version3HasNoEndOfFormsAndNothingAfterThem) {
    testset::Env env(true, true, editions::edition2018());
    auto source = richSet(env, 2);
    bool ok = false;
    // Version 3 stops after the forms, with no end marker, so nothing later exists to read.
    auto z = imported(env, olderStream(*source, 3, "2018"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(z->lWczytanyZStarszychLat);
    EXPECT_TRUE(z->aEDeklaracje.empty());
    EXPECT_TRUE(z->aPit11[1].isEmpty() && z->aPit11[2].isEmpty());
    EXPECT_TRUE(z->aDzieci.isEmpty());
    // The PIT-28/A count written by version 3 is kept under 2018, which creates two copies per
    // person.
    EXPECT_EQ(z->nPit28Pit28A[1], 2);
    EXPECT_EQ(pit28A(*z).size(), 4);
}

TEST(Reading2018, EarlyLayoutKeepsThePit28ACount) {
    for (const auto& [edition, copies] :
         {std::pair{&editions::edition2018(), 2}, std::pair{&editions::edition2019(), 0}}) {
        testset::Env env(true, true, *edition);
        // Ninety-nine empty texts, with the marker at 0 and mode "2" at 1; b is 10 for the
        // taxpayer's elements and 30 for the spouse's.
        Value::Array a(99, Value(QString()));
        a[0] = Value("stary format");
        a[1] = Value("2");
        for (int b : {10, 30}) {
            a[b] = Value("1");          // element b + 1: PIT-28
            a[b + 9] = Value(" 2 ");    // element b + 10: PIT-28/A copies
        }
        bool ok = false;
        auto z = imported(env, a, &ok);
        ASSERT_TRUE(ok);
        // The early layout has a success message of its own, not kOlderYears.
        EXPECT_EQ(z->cInfoImportowania, "Wczytano starszą wersję.");
        EXPECT_EQ(z->cRok, QString::number(edition->year));
        // The count " 2 " is trimmed and kept under 2018; under 2019, whose set has no PIT-28/A,
        // it becomes 0.
        EXPECT_EQ(z->nPit28Pit28A[1], copies);
        EXPECT_EQ(z->nPit28Pit28A[2], copies);
        EXPECT_EQ(pit28A(*z).size(), 2 * copies);
        for (const auto& fd : z->aFormularzDane)
            EXPECT_EQ(fd->Pole(1), "") << fd->cFormularz.toStdString();
    }
}

// --- Early layout ---

Value::Array earlyLayout() {
    // Ninety-nine empty texts, the length the early-layout reader needs; one fewer is rejected.
    Value::Array a(99, Value(QString()));
    return a;
}

TEST(EarlyLayout, PositionsAndConversions) {
    testset::Env env;
    Value::Array a = earlyLayout();
    a[0] = Value("stary format");
    // Numeric texts are trimmed, so " 1 " reads as mode 1; "3 szt." gives a PIT/O count of 3.
    a[1] = Value(" 1 ");     // mode
    a[9] = Value("0");       // taxpayer: PIT-36
    a[12] = Value("2");      // PIT/B to PIT-36
    a[17] = Value("1");      // PIT/O with PIT-28
    a[24] = Value("3 szt."); // PIT/O count
    a[28] = Value("150");    // PIT/ZG count of 100 and above
    a[49] = Value("1234567890");
    a[50] = Value("Kowalski");
    a[51] = Value(" Jan ");
    a[62] = Value("Polska");
    // Element 98 goes to item 2 of both persons.
    a[98] = Value("1471");
    writeSeed(QStringLiteral("early.cbor"), a);
    bool ok = false;
    auto z = imported(env, a, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(z->nSklada, 1);
    EXPECT_TRUE(z->lPit36[1]);
    EXPECT_FALSE(z->lPit37[1]);
    EXPECT_EQ(z->nPit36PitB[1], 2);
    EXPECT_EQ(z->nPit28PitO[1], 3);
    EXPECT_EQ(z->nPit36PitO[1], 0);
    EXPECT_EQ(z->nPitZG[1], 1);
    EXPECT_EQ(z->nPitZGGdzie[1], 1);
    EXPECT_EQ(z->aDaneOsobowe[1][1], "1234567890");
    EXPECT_EQ(z->aDaneOsobowe[1][4], " Jan ") << "texts are copied unchanged";
    EXPECT_EQ(z->aDaneOsobowe[1][24], "Polska");
    EXPECT_EQ(z->aDaneOsobowe[1][2], "1471");
    EXPECT_EQ(z->aDaneOsobowe[2][2], "1471");
    // Item 14 reads "1" although no element set it.
    EXPECT_EQ(z->aDaneOsobowe[1][14], "1");
    EXPECT_TRUE(z->lWczytanyZStarszychLat);
    EXPECT_EQ(z->cInfoImportowania, "Wczytano starszą wersję.");
    // Seven forms: one PIT-36, two PIT/B, three PIT/O and one PIT/ZG.
    EXPECT_EQ(z->aFormularzDane.size(), 1u + 2u + 3u + 1u); // PIT-36, PIT/B 1-2, PIT/O 1-3, PIT/ZG

    // With the PIT/O flag at 0 and mode 2, the same count of 3 moves from PIT-28 to PIT-36.
    a[17] = Value("0");
    a[1] = Value("2");
    auto joint = imported(env, a);
    EXPECT_EQ(joint->nSklada, 2);
    EXPECT_EQ(joint->nPit36PitO[1], 3);
    EXPECT_EQ(joint->nPit36LPitO[1], 0);
}

TEST(EarlyLayout, ShortListsAndNonTextEntriesAreRejected) {
    testset::Env env;
    Value::Array a = earlyLayout();
    // 98 elements, one short.
    a.removeLast();
    EXPECT_THROW(imported(env, a), StreamError);
    a = earlyLayout();
    // Every read element must be text; a number at 40 is rejected.
    a[40] = Value(5);
    EXPECT_THROW(imported(env, a), StreamError);
    a = earlyLayout();
    a[80] = Value(true); // personal block of the spouse
    EXPECT_THROW(imported(env, a), StreamError);
    a = earlyLayout();
    a[65] = Value(1); // not read: positions 64 to 69
    EXPECT_NO_THROW(imported(env, a));
    a = earlyLayout();
    a[13] = Value("101"); // PIT/B copies beyond the maximum
    EXPECT_THROW(imported(env, a), StreamError);
}

// --- Broken streams ---

TEST(BrokenStreams, ValuesOutsideTheirBoundsAreRejected) {
    struct Case {
        const char* what;
        qsizetype index;
        Value value;
    };
    // Indices in a version 20 stream: 66 is the mode, 70 and 71 the PIT/D person and return, 73 +
    // 4 the taxpayer's PIT-36 PIT/B count, 73 + 14 the PIT-36 PIT/O count, and 73 + 20 the PIT-36
    // option, which follows the four PIT/O counts, lPitM and the PIT-28/B count.
    const Case cases[] = {
        {"mode 0", 66, 0},
        {"mode 4", 66, 4},
        {"mode 1.5", 66, 1.5_dec},
        {"PIT/D person 3", 70, 3},
        {"PIT/D return 0", 71, 0},
        {"negative copies", 73 + 4, -1},
        {"too many copies", 73 + 4, 101},
        {"fractional copies", 73 + 14, 0.5_dec},
        {"option out of range", 73 + 20, 1000},
    };
    testset::Env env;
    const Value::Array good = richSet(env, 2)->Eksportuj();
    for (const Case& c : cases) {
        Value::Array s = good;
        s[c.index] = c.value;
        auto z = env.set();
        EXPECT_THROW(z->Importuj(s), StreamError) << c.what;
        // After the throw, the set's import message is left at the unknown-error text.
        EXPECT_EQ(z->cInfoImportowania, "Nieznany błąd w trakcie importowania.") << c.what;
    }
    // A lone text instead of a list of records is rejected.
    EXPECT_THROW(imported(env, Value(QStringLiteral("Wersja"))), StreamError);
}

TEST(BrokenStreams, DamagedListRecordsAreRejected) {
    testset::Env env;
    const Value::Array good = richSet(env, 1)->Eksportuj();
    // Positions are found from the markers: pit11 + 1 is the first taxpayer entry's description, +
    // 2 its type and + 3 its amounts; children + 1 is the count and + 2 the first row.
    const qsizetype children = good.indexOf(Value("@ Dzieci"));
    const qsizetype pit11 = good.indexOf(Value("@ Pity-11 Podatnika"));
    const struct {
        const char* what;
        qsizetype index;
        Value value;
    } cases[] = {
        {"amounts not base64", pit11 + 3, "nie-base64!"},
        {"amounts not CBOR", pit11 + 3, QString::fromLatin1(QByteArray("\xff\xff").toBase64())},
        {"amounts not a list", pit11 + 3, QString::fromLatin1(suite::encodeValue(Value(5)).toBase64())},
        {"information form type 3", pit11 + 2, 3},
        {"child count above the rows", children + 1, 5},
        {"child count above the limit", children + 1, 101},
        {"child row not a list", children + 2,
         QString::fromLatin1(suite::encodeValue(Value("x")).toBase64())},
        {"short relief figures", good.size() - 1,
         QString::fromLatin1(suite::encodeValue(Value(Value::Array{1, 2, 3, 4, 5})).toBase64())},
        {"nested too deep", good.size() - 1,
         [] {
             // Twenty levels of nesting, each holding six elements, so the outer list has the
             // length a full set of figures has and only its depth differs.
             Value v(Value::Array{});
             for (int i = 0; i < 20; ++i)
                 v = Value::Array{v, 0, 0, 0, 0, 0};
             return QString::fromLatin1(suite::encodeValue(v).toBase64());
         }()},
    };
    for (const auto& c : cases) {
        Value::Array s = good;
        s[c.index] = c.value;
        EXPECT_THROW(imported(env, s), StreamError) << c.what;
    }
}

// Every prefix from 0 to size - 1 records is rejected, unlike the early-version cut inside the
// forms, which reads.
TEST(BrokenStreams, EveryCutOfAStreamIsRejected) {
    testset::Env env;
    auto source = env.set();
    source->nSklada = 2;
    source->lPit37[1] = source->lPit38[2] = true;
    source->StworzFormularze();
    source->StworzEDeklaracjeWszystkie();
    source->aPit11[1].append({QStringLiteral("A"), 1, Value::Array{1}, Value::Array{}});
    source->UstalLiczbeDzieci(1);
    const Value::Array s = source->Eksportuj();
    for (qsizetype n = 0; n < s.size(); ++n) {
        auto z = env.set();
        EXPECT_THROW(z->Importuj(s.mid(0, n)), StreamError) << n;
    }
}

TEST(BrokenStreams, DamagedBytesNeverCrashTheReader) {
    testset::Env env;
    const QByteArray good = engine::encodeRecordStream(richSet(env, 3)->Eksportuj());
    // Prefixes of the bytes, from empty to one byte short, must fail to decode.
    for (qsizetype n : {qsizetype(0), qsizetype(1), good.size() / 2, good.size() - 1})
        EXPECT_FALSE(engine::decodeRecordStream(good.left(n)).ok()) << n;
    // A trailing byte is rejected too.
    EXPECT_FALSE(engine::decodeRecordStream(good + "x").ok());
    EXPECT_FALSE(
        engine::decodeRecordStream(suite::encodeValue(Value(Value::Array{Value(Value::Array{})}))).ok())
        << "no lists inside the record list";
    EXPECT_FALSE(engine::decodeRecordStream(suite::encodeValue(Value("Wersja"))).ok());

    // The fixed seed gives the same damage on every run.
    QRandomGenerator random(2019);
    int read = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        // Each round changes between one and four bytes, by round % 4.
        for (int k = 0; k < 1 + round % 4; ++k)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        const auto decoded = engine::decodeRecordStream(bytes);
        // Damage the decoder already rejects is skipped; only decoded streams go on to Importuj.
        if (!decoded.ok()) continue;
        auto z = env.set();
        try {
            z->Importuj(decoded.value);
            ++read;
        } catch (const StreamError&) {
        }
    }
    // How many damaged streams still read is reported, not checked.
    SUCCEED() << read << " damaged streams still read";
}

// --- Persons' data from a saved stream ---

TEST(SavedPersonsData, VersionedStreamsByVersion) {
    testset::Env env;
    auto source = richSet(env, 1);
    struct Case {
        int version;
        int mode;
        int rows;
    };
    // Mode 1 gives one row of personal data; modes 2 and 3 give two.
    for (const Case c :
         {Case{20, 1, 1}, Case{20, 2, 2}, Case{15, 3, 2}, Case{14, 1, 1}, Case{13, 1, 1}, Case{3, 1, 1}}) {
        source->nSklada = c.mode;
        const QList<engine::DaneOsobowe> rows =
            FormularzZestawienie::ImportujDaneOsobowe(olderStream(*source, c.version));
        ASSERT_EQ(rows.size(), c.rows) << c.version;
        for (int p = 1; p <= c.rows; ++p) {
            // Item 30 survives from version 16, and also below 4, where only items 14 and 25 are
            // left out.
            EXPECT_EQ(rows[p - 1][30], c.version >= 16 || c.version < 4 ? source->aDaneOsobowe[p][30] : "")
                << c.version;
            // Below version 4, item 14 reads "1" and item 25 is empty.
            EXPECT_EQ(rows[p - 1][14], c.version >= 4 ? source->aDaneOsobowe[p][14] : "1");
            EXPECT_EQ(rows[p - 1][25], c.version >= 4 ? source->aDaneOsobowe[p][25] : "");
            EXPECT_EQ(rows[p - 1][29], source->aDaneOsobowe[p][29]) << c.version;
        }
    }
    // The stream holds only the version, so each personal item of both rows is an empty text.
    EXPECT_EQ(FormularzZestawienie::ImportujDaneOsobowe(Value::Array{"Wersja", 20}).size(), 2)
        << "a short stream gives two rows of empty texts";
}

TEST(SavedPersonsData, EarlyLayoutByElementNumbers) {
    Value::Array a = earlyLayout();
    a[1] = Value(" 1 ");
    a[49] = Value("NIP");
    // Element 61 maps to item 23; the Importuj test maps element 62 to item 24.
    a[61] = Value("Poczta");
    a[98] = Value("0202");
    QList<engine::DaneOsobowe> rows = FormularzZestawienie::ImportujDaneOsobowe(a);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1], "NIP");
    EXPECT_EQ(rows[0][23], "Poczta");
    EXPECT_EQ(rows[0][2], "0202");
    // Here item 14 stays empty, where Importuj gives "1" for the early layout.
    EXPECT_EQ(rows[0][14], "");
    // A number in place of the marker is still read as the early layout, and mode "3" gives two
    // rows.
    a[0] = Value(20); // a number instead of the marker
    a[1] = Value("3");
    rows = FormularzZestawienie::ImportujDaneOsobowe(a);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][2], "0202");
    // A mode given as a number rather than text is rejected.
    a[1] = Value(1);
    EXPECT_THROW(FormularzZestawienie::ImportujDaneOsobowe(a), StreamError);
    EXPECT_THROW(FormularzZestawienie::ImportujDaneOsobowe(Value::Array{"x", "1"}), StreamError);
}

// Each edition sees versions above its own class as of its class: (version, class in 2018,
// class in 2019).
TEST(VersionClass, TableUnderEachEdition) {
    struct Case {
        int version, in2018, in2019;
    };
    // Classes step up at versions 4, 5, 6, 7, 11, 12, 15 and 16. Under 2018 they stay at 8 from 16
    // on; under 2019 they reach 9 at 19, and a version above 20 such as 25 still maps to 9.
    const Case cases[] = {{0, 0, 0},   {3, 0, 0},   {4, 1, 1},   {5, 2, 2},   {6, 3, 3},   {7, 4, 4},
                          {10, 4, 4},  {11, 5, 5},  {12, 6, 6},  {14, 6, 6},  {15, 7, 7},  {16, 8, 8},
                          {18, 8, 8},  {19, 8, 9},  {20, 8, 9},  {25, 8, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::WERSJANADUZA(c.version, editions::edition2018()), c.in2018) << c.version;
        EXPECT_EQ(engine::WERSJANADUZA(c.version, editions::edition2019()), c.in2019) << c.version;
    }
}

} // namespace

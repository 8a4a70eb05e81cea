#include "editions/2019/Edition2019.h"

#include "returns/dsf1/Dsf1Record.h"
#include "returns/ordzu/OrdZuRecord.h"
#include "returns/pit28/2019/Pit28Rok.h"
#include "returns/pit28b/2019/Pit28BRok.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36l/2019/Pit36LRok.h"
#include "returns/pit36l/Pit36LPozycje.h"
#include "returns/pit37/2019/Pit37Rok.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit38/2019/Pit38Record.h"
#include "returns/pit39/2019/Pit39Record.h"
#include "returns/pit39/Pit39Compute.h"
#include "returns/pitb/2019/PitBRecord.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitds/2019/PitDSRok.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitmit/2019/PitMITRecord.h"
#include "returns/pito/PitORecord.h"
#include "returns/pitz/2019/PitZRecord.h"
#include "returns/pitzg/2019/PitZGRecord.h"

namespace editions {

namespace {

// The scale of 2019 (17.75 % for the whole year after the cut to 17 % from October):
// art. 5 ustawy z dnia 30 sierpnia 2019 r. o zmianie ustawy o podatku dochodowym od osób
// fizycznych (Dz. U. z 2019 r. poz. 1835), in place of art. 27 ust. 1 ustawy o PDOF.
suite::TaxConstants::TaxScale scale2019() {
    using namespace suite::literals;
    suite::TaxConstants::TaxScale s;
    s.lowerRate = 17.75_dec;         // art. 5, skala: 17,75% minus kwota zmniejszająca
    s.upperRate = 32_dec;            // art. 5, skala: 32% nadwyżki ponad 85 528 zł
    s.upperFrom = 85528_dec;         // art. 5, skala: próg
    s.taxAtUpperFrom = 15181.22_dec; // art. 5, skala: 15 181 zł 22 gr
    s.reliefFull = 1420_dec;         // art. 5, kwoty zmniejszające: do 8000 zł
    s.reliefFullUpTo = 8000_dec;     // art. 5, kwoty zmniejszające
    s.reliefMiddle = 548.30_dec;     // art. 5, kwoty zmniejszające: 13 000 - 85 528 zł
    s.reliefMiddleFrom = 13000_dec;  // art. 5, kwoty zmniejszające
    s.reliefEndsAt = 127000_dec;     // art. 5, kwoty zmniejszające: brak ponad 127 000 zł
    return s;
}

// Positions of the 2019 forms the side calculators fill, by form type.
suite::CrossRefs crossRefs2019() {
    suite::CrossRefs r;
    suite::CalculatorRefs& c = r.calculators;
    c.forms = {
        {1, pit36::kalkulatory(pit36::kPit36_2019)},
        {12, pit36l::kalkulatory(pit36l::kPit36L_2019)},
        {13, pit38::kalkulatory(pit38::kPit38_2019)},
        {18, pit39::kalkulatory()},
    };
    c.x1DefaultReference = QStringLiteral("wykazanego w poz. 201-206 oraz w części L");
    c.x1NoteThirdLine =
        QStringLiteral("mowa w art.30a ust. 1pkt 1-3 ustawy, kwotę należy zaokrąglić do pełnych groszy w górę.");
    // The child relief's refund: contributions on PIT-36 and PIT-37, those on PIT-36L and
    // PIT-28 set off first.
    r.childRelief.setOff = {pit36l::skladkiUlgiNaDzieci(pit36l::kPit36L_2019),
                            pit28::skladkiUlgiNaDzieci(pit28::kPit28_2019)};
    r.childRelief.contributions = {pit36::skladkiUlgiNaDzieci(pit36::kPit36_2019),
                                   pit37::skladkiUlgiNaDzieci(pit37::kPit37_2019)};
    return r;
}

} // namespace

const suite::Edition& edition2019() {
    static const suite::Edition e = [] {
        suite::Edition x;
        x.year = 2019;
        x.programTitle = QStringLiteral("Taxalon 2019");
        x.versionText = QStringLiteral("2020.3.1.1725");
        x.executableName = QStringLiteral("Tx2019");
        x.coreFolderName = QStringLiteral("TX2019");
        x.defaultSetName = QStringLiteral("Zestawienie roczne 2019");
        x.setNameSuffix = QStringLiteral(" 2019");
        x.recordStreamVersion = 20;
        {
            using namespace suite::literals;
            // Child relief: art. 27f ust. 1 pkt 2 lit. a (1112.04 a year, 1st and 2nd child),
            // lit. b (2000.04, 3rd), lit. c (2700.00, 4th and later); a twelfth a month.
            x.tax.childRelief.monthly = {92.67_dec, 92.67_dec, 166.67_dec, 225.00_dec};
            // One child: art. 27f ust. 1 pkt 1 lit. a, b, c.
            x.tax.childRelief.incomeLimitMarried = 112000_dec;
            x.tax.childRelief.incomeLimitSingleParent = 112000_dec;
            x.tax.childRelief.incomeLimitUnmarried = 56000_dec;
            // Costs of revenue: art. 22 ust. 2 pkt 1 and pkt 4, art. 22 ust. 9a.
            x.tax.costs.employmentSingle = 1335.00_dec;
            x.tax.costs.employmentMostSeveralAway = 2502.56_dec;
            x.tax.costs.fiftyPercentLimit = 85528.00_dec;
            // 1% for a public-benefit organisation: art. 45c ust. 1.
            x.tax.publicBenefit.percentOfTax = 1_dec;
            // Deductions from income: art. 26 ust. 6 (6 % of income for the donations of ust. 1
            // pkt 9), ust. 1 pkt 6 and ust. 7 (internet, 760 zł), ust. 1 pkt 2b (IKZE: for 2019
            // 1.2 x 4 765.40 zł, the planned average wage, 5 718.48 zł).
            x.tax.deductions.donationsPercentOfIncome = 6_dec;
            x.tax.deductions.internetYearly = 760_dec;
            x.tax.deductions.ikzeYearly = 5718.48_dec;
            // Housing savings (kasa mieszkaniowa), an acquired right: art. 27a of the act in its
            // wording before 2002, kept by the act of 21 November 2001 (Dz. U. Nr 134, poz. 1509):
            // 30 % of the savings, at most the limit the 2019 PIT/D prints (poz. 27, 11 340 zł).
            x.tax.housing.savingsYearly = 11340_dec;
            // Interest relief, an acquired right: art. 26b ust. 1 in its wording before 2007, kept
            // by art. 9 ust. 1 of the act of 16 November 2006 (Dz. U. Nr 217, poz. 1588): the
            // interest on the part of the loan up to this amount, as the 2019 PIT/D worksheet
            // applies it.
            x.tax.housing.interestLoanLimit = 325990_dec;
            // Lump sum on registered revenue: art. 12 ust. 1 of the lump-sum act sets the rate by
            // kind of revenue (20 % liberal professions, 17 % and 8.5 % services, 10 % real-estate
            // trade, 5.5 % production and building, 3 % trade and catering, 2 % plant and animal
            // products processed otherwise than industrially); rental is 8.5 % up to 100 000 zł
            // and 12.5 % above (art. 12 ust. 1a).
            x.tax.lumpSum.percent = {2.0_dec, 3.0_dec, 5.5_dec, 8.5_dec, 10_dec, 12.5_dec, 17_dec, 20_dec};
            // Rental: 8.5 % up to 100 000 zł (art. 12 ust. 1 pkt 3 lit. a), 12.5 % above (ust. 1a).
            x.tax.lumpSum.rentalThreshold = 100000_dec;
            // Flat-rate tax on business income: art. 30c ust. 1.
            x.tax.flatRate.percent = 19_dec;
            // Solidarity levy: art. 30h ust. 1 (4 %) and ust. 2 (of the income above 1 000 000 zł).
            x.tax.solidarityLevy.threshold = 1000000_dec;
            x.tax.solidarityLevy.percent = 4_dec;
            // Tax on income from the paid sale of real estate and rights: art. 30e ust. 1.
            x.tax.flatRate.realEstateSalePercent = 19_dec;
            // Tax on capital gains (the sale of securities, derivatives and shares): art. 30b
            // ust. 1.
            x.tax.flatRate.capitalGainsPercent = 19_dec;
        }
        x.tax.scale = scale2019();
        // The behaviour the shared frame was built with.
        x.frameBehaviour.programFolderArgument = true;
        x.frameBehaviour.formKeysFirst = false;
        x.frameBehaviour.waitNotices = false;
        x.frameBehaviour.pageActivationNotice = false;
        x.frameBehaviour.scaledMinimumSize = true;
        // DSF-1 with its ORD-ZU, PIT/O under PIT-36L as well, no PIT-28/A.
        x.formSet.pit28A = false;
        x.formSet.dsf1 = true;
        x.formSet.pitOReturns = {"PIT36", "PIT36L", "PIT37", "PIT28"};
        // Each form's record size, read from the record or table that declares it.
        x.formSet.positions = {
            {"PIT28", pit28::kPozycji},
            {"PIT28B", pit28b::kPozycji},
            {"PIT2K", pit2k::kPozycji},
            {"PIT36", pit36::kPozycji},
            {"PIT36L", pit36l::kPozycji},
            {"PIT37", pit37::kPit37_2019.rekord.pozycji},
            {"PIT38", pit38::kPozycji},
            {"PIT39", pit39::kPozycji},
            {"PITB", pitb::kPozycji},
            {"PITBR", pitbr::kPozycji},
            {"PITMIT", pitmit::kPozycji},
            {"PITDS", pitds::kPitDS2019.pozycji},
            {"PITD", pitd::kPozycji},
            {"PITM", pitm::kPozycji},
            {"PITO", pito::kPozycji},
            {"PITZG", pitzg::kPozycji},
            {"PITZ", pitz::kPozycji},
            {"ORDZU", ordzu::kPozycji},
            {"DSF1", dsf1::kPozycji},
        };
        x.texts.welcome = QStringLiteral("Witamy w programie Taxalon 2019!");
        x.texts.peselDigitCount =
            QStringLiteral("Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\nWymagane 11 cyfr.");
        x.texts.pit36ForeignTaxNote = QStringLiteral("z objaśnieniami formularza PIT-36, sekcje E i I");
        x.crossRefs = crossRefs2019();
        // The shared sections' own layout.
        x.pageStyle = suite::PageStyle{};
        return x;
    }();
    return e;
}

} // namespace editions

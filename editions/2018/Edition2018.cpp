#include "editions/2018/Edition2018.h"

#include "returns/ordzu/OrdZuRecord.h"
#include "returns/pit28/2018/Pit28Rok.h"
#include "returns/pit28a/Pit28ARecord.h"
#include "returns/pit28b/2018/Pit28BRok.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit36/2018/Pit36Rok.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36l/2018/Pit36LRok.h"
#include "returns/pit36l/Pit36LPozycje.h"
#include "returns/pit37/2018/Pit37Rok.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit38/2018/Pit38Record.h"
#include "returns/pit39/2018/Pit39Record.h"
#include "returns/pit39/Pit39Compute.h"
#include "returns/pitb/2018/PitBRecord.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitds/2018/PitDSRok.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitmit/2018/PitMITRecord.h"
#include "returns/pito/PitORecord.h"
#include "returns/pitz/2018/PitZRecord.h"
#include "returns/pitzg/2018/PitZGRecord.h"

namespace editions {

namespace {

// The scale of 2018: art. 27 ust. 1 and 1a ustawy o podatku dochodowym od osób fizycznych in
// its wording for 2018 (Dz. U. z 2018 r. poz. 1509).
suite::TaxConstants::TaxScale scale2018() {
    using namespace suite::literals;
    suite::TaxConstants::TaxScale s;
    s.lowerRate = 18_dec;            // art. 27 ust. 1, skala: 18% minus kwota zmniejszająca
    s.upperRate = 32_dec;            // art. 27 ust. 1, skala: 32% nadwyżki ponad 85 528 zł
    s.upperFrom = 85528_dec;         // art. 27 ust. 1, skala: próg
    s.taxAtUpperFrom = 15395.04_dec; // art. 27 ust. 1, skala: 15 395 zł 04 gr
    s.reliefFull = 1440_dec;         // art. 27 ust. 1a pkt 1: do 8000 zł
    s.reliefFullUpTo = 8000_dec;     // art. 27 ust. 1a pkt 1
    s.reliefMiddle = 556.02_dec;     // art. 27 ust. 1a pkt 3: 13 000 - 85 528 zł (pkt 2 tapers to it)
    s.reliefMiddleFrom = 13000_dec;  // art. 27 ust. 1a pkt 2
    s.reliefEndsAt = 127000_dec;     // art. 27 ust. 1a pkt 4 and 5: none above 127 000 zł
    return s;
}

// The 2018 paper forms' look of the shared sections.
suite::PageStyle pageStyle2018() {
    suite::PageStyle p;
    p.bannerInstruction = {
        {400, 2770, 1530, 31,
         QStringLiteral("POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI,")},
        {400, 2745, 1530, 31,
         QStringLiteral(
             "DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM. Składanie w wersji elektronicznej: "),
         true}};
    p.footer = {.width = 350, .codeX = 70, .codeWidth = 90, .variantX = 170, .ruleX = 240, .pageX = 270};
    p.art45TitleSize = 55;
    p.art45SecondLineX = 235;
    p.onePercentTitleSize = 60;
    p.onePercentSecondTitleWidth = 1685;
    // The second title line a little higher than 2019's, clear of the note under it.
    p.onePercentSecondTitleY = 100;
    p.onePercentNote = {
        {235, 123, 1745, 36,
         QStringLiteral(
             "Należy podać numer wpisu do Krajowego Rejestru Sądowego (Numer KRS) organizacji wybranej z wykazu prowadzonego przez")},
        {235, 150, 1745, 36,
         QStringLiteral("Ministra Rodziny, Pracy i Polityki Społecznej oraz wysokość kwoty na jej rzecz.")}};
    p.supplementaryTitleSize = 60;
    p.supplementaryNoteX = 900;
    p.largeFamilyTitleSize = 60;
    return p;
}

// Positions of the 2018 forms the side calculators fill, by form type.
suite::CrossRefs crossRefs2018() {
    suite::CrossRefs r;
    suite::CalculatorRefs& c = r.calculators;
    c.forms = {
        {1, pit36::kalkulatory(pit36::kPit36_2018)},
        {12, pit36l::kalkulatory(pit36l::kPit36L_2018)},
        {13, pit38::kalkulatory(pit38::rok2018::kPit38)},
        {18, pit39::kalkulatory()},
    };
    c.x1DefaultReference = QStringLiteral("wykazanego w poz. 201-206 oraz w części L");
    // As the 2018 page has it: a leading blank and two before "do".
    c.x1NoteThirdLine =
        QStringLiteral(" mowa w art.30a ust. 1pkt 1-3 ustawy, kwotę należy zaokrąglić  do pełnych groszy w górę.");
    // The child relief's refund: contributions on PIT-36 and PIT-37, those on PIT-36L and
    // PIT-28 set off first.
    r.childRelief.setOff = {pit36l::skladkiUlgiNaDzieci(pit36l::kPit36L_2018),
                            pit28::skladkiUlgiNaDzieci(pit28::kPit28_2018)};
    r.childRelief.contributions = {pit36::skladkiUlgiNaDzieci(pit36::kPit36_2018),
                                   pit37::skladkiUlgiNaDzieci(pit37::kPit37_2018)};
    return r;
}

} // namespace

const suite::Edition& edition2018() {
    static const suite::Edition e = [] {
        suite::Edition x;
        x.year = 2018;
        x.programTitle = QStringLiteral("Taxalon 2018");
        x.versionText = QStringLiteral("2020.3.1.1725");
        x.executableName = QStringLiteral("Tx2018");
        x.coreFolderName = QStringLiteral("TX2018");
        x.defaultSetName = QStringLiteral("Zestawienie roczne 2018");
        x.setNameSuffix = QStringLiteral(" 2018");
        x.recordStreamVersion = 18;
        {
            using namespace suite::literals;
            // The 2018 text of the act holds the same figures as the 2019 one.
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
            // Housing savings (kasa mieszkaniowa), an acquired right: art. 27a of the act in its
            // wording before 2002, kept by the act of 21 November 2001 (Dz. U. Nr 134, poz. 1509):
            // 30 % of the savings, at most the limit the 2018 PIT/D prints (poz. 27, 11.340 zł).
            x.tax.housing.savingsYearly = 11340_dec;
            // Interest relief, an acquired right: art. 26b ust. 1 in its wording before 2007, kept
            // by art. 9 ust. 1 of the act of 16 November 2006 (Dz. U. Nr 217, poz. 1588): the
            // interest on the part of the loan up to this amount, as the 2018 PIT/D worksheet
            // applies it.
            x.tax.housing.interestLoanLimit = 325990_dec;
            // Deductions from income: art. 26 ust. 6 (6 % of income for the donations of ust. 1
            // pkt 9), ust. 1 pkt 6 and ust. 7 (internet, 760 zł), ust. 1 pkt 2b (IKZE: art. 13a
            // ust. 1 of the act on IKE and IKZE, for 2018 1.2 x 4 443 zł, the planned average
            // wage, 5 331,60 zł).
            x.tax.deductions.donationsPercentOfIncome = 6_dec;
            x.tax.deductions.internetYearly = 760_dec;
            x.tax.deductions.ikzeYearly = 5331.60_dec;
            // Tax on capital gains (the sale of securities, derivatives and shares): art. 30b
            // ust. 1.
            x.tax.flatRate.capitalGainsPercent = 19_dec;
            // Flat-rate tax on business income: art. 30c ust. 1.
            x.tax.flatRate.percent = 19_dec;
            // Tax on income from the paid sale of real estate and rights: art. 30e ust. 1.
            x.tax.flatRate.realEstateSalePercent = 19_dec;
            // Lump sum on registered revenue: art. 12 ust. 1 ustawy o zryczałtowanym podatku
            // dochodowym od niektórych przychodów osiąganych przez osoby fizyczne in its wording
            // for 2018 (Dz. U. z 2017 r. poz. 2157): 20 % liberal professions, 17 % and 8.5 %
            // services, 10 % real-estate trade, 5.5 % production and building, 3 % trade and
            // catering, 2 % plant and animal products processed otherwise than industrially;
            // rental 8.5 % up to 100 000 zł and 12.5 % above.
            x.tax.lumpSum.percent = {2.0_dec, 3.0_dec, 5.5_dec, 8.5_dec, 10_dec, 12.5_dec, 17_dec, 20_dec};
            // Rental: 8.5 % up to 100 000 zł (art. 12 ust. 1 pkt 3 lit. a), 12.5 % above (ust. 1a).
            x.tax.lumpSum.rentalThreshold = 100000_dec;
        }
        x.tax.scale = scale2018();
        // No two-argument command line, the form's keys before the shortcuts, wait notices
        // while set files are read and written, and an unscaled smallest window.
        x.frameBehaviour.programFolderArgument = false;
        x.frameBehaviour.formKeysFirst = true;
        x.frameBehaviour.waitNotices = true;
        x.frameBehaviour.pageActivationNotice = true;
        x.frameBehaviour.scaledMinimumSize = false;
        // PIT-28/A under PIT-28; no DSF-1, and PIT/O joins PIT-36, PIT-37 and PIT-28 only.
        // The records follow the 2018 forms' position numbers.
        x.formSet.pit28A = true;
        x.formSet.dsf1 = false;
        x.formSet.pitOReturns = {"PIT36", "PIT37", "PIT28"};
        // Each form's record size, read from the record or table that declares it.
        x.formSet.positions = {
            {"PIT28", pit28::kPozycji2018},
            {"PIT28A", pit28a::kPozycji},
            {"PIT28B", pit28b::kPozycji2018},
            {"PIT2K", pit2k::kPozycji},
            {"PIT36", pit36::kPozycji2018},
            {"PIT36L", pit36l::kPozycji2018},
            {"PIT37", pit37::kPit37_2018.rekord.pozycji},
            {"PIT38", pit38::rok2018::kPozycji},
            {"PIT39", pit39::rok2018::kPozycji},
            {"PITB", pitb::kPozycji2018},
            {"PITBR", pitbr::kPozycji},
            {"PITMIT", pitmit::rok2018::kPozycji},
            {"PITDS", pitds::kPitDS2018.pozycji},
            {"PITD", pitd::kPozycji},
            {"PITM", pitm::kPozycji},
            {"PITO", pito::kPozycji},
            {"PITZG", pitzg::kPozycji2018},
            {"PITZ", pitz::kPozycji2018},
            {"ORDZU", ordzu::kPozycji},
        };
        x.texts.welcome = QStringLiteral("Witamy w programie Taxalon 2018!");
        x.texts.peselDigitCount =
            QStringLiteral("Wprowadzonony numer PESEL jest nieprawidłowy.\r\n\r\nWymagane 11 cyfr.");
        // The second joint settlement is the request of art. 6a ust. 1; every composition row
        // names its action.
        x.texts.setComposition.jointQuestionSecondLine =
            QStringLiteral(" ustawy czy też zgodnie z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy.");
        x.texts.setComposition.jointSecondAnswer =
            QStringLiteral("zgodnie z wnioskiem, o którym mowa w art. 6&a ust. 1 ustawy");
        x.texts.setComposition.jointSecondOption =
            QStringLiteral("Zgodnie z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy.");
        x.texts.setComposition.everyActionWord = true;
        x.texts.pit36ForeignTaxNote =
            QStringLiteral("z objaśnieniami formularza PIT-36, sekcje D i H (dostępne poprzez menu Pomoc)");
        // The list's notices point to "Podgląd" too, and the change advice always names both
        // ways, in the 2018 words ("Wwszystkie" as the program has it).
        const QString podglad = QStringLiteral(
            "\r\n\r\nMożesz sprawdzić poprawność danych w e-deklaracji korzystając z przycisku \"Podgląd\".");
        x.texts.eDeclFirstCreated += podglad;
        x.texts.eDeclChangeAdvice =
            QStringLiteral("Jeśli chcesz przegenerować wszystkie e-deklaracje, wybierz opcję \"Stwórz\\Wwszystkie\".\r\nJeśli chcesz przegenerować tylko zmienioną e-deklaracje, wybierz ją, a następnie opcję \"Stwórz\\Wybrany\".") +
            podglad;
        x.texts.eDeclChangeAdviceOne.clear();
        // The wizards: the current mode marked, the post office asked, the tax office's
        // closing step left on screen.
        x.wizardStyle = {.currentModeMarker = QStringLiteral(" (bieżący)"),
                         .personalDataTitle = QStringLiteral("Kreator Danych Osobowych"),
                         .postOffice = true,
                         .addressTop = 170,
                         .townWidth = 220,
                         .officeListY = 25,
                         .officeListHeight = 310,
                         .officeClosingStep = true};
        // Ten PIT-11 sources, two contributions and no exempt revenue; nothing merged, the
        // sources without a position go to "Inne źródła".
        x.wizardStyle.pit11 = {.sources = {QStringLiteral("1. Praca, zasiłki"),
                                           QStringLiteral("2. Członkostwo w rolniczej spół."),
                                           QStringLiteral("3. Emerytury - renty z zagranicy"),
                                           QStringLiteral("4. Tymczasowo aresztowany/skazany"),
                                           QStringLiteral("5. Świadczenia z Funduszów"),
                                           QStringLiteral("6. Działalność wyk. osobiście"),
                                           QStringLiteral("7. Obowiązki społ. lub obywatelskie"),
                                           QStringLiteral("8. Prawa autorskie"), QStringLiteral("9. Umowy akwizacyjne"),
                                           QStringLiteral("10. Inne źródła")},
                               .costRows = {1, 6, 7, 8, 9},
                               .exemptRows = {1, 3, 10},
                               .secondLineRows = {1, 8},
                               .contributionRows = 2,
                               .exemptRevenueRows = 0,
                               .merges = {},
                               .otherRow = 10,
                               .costNotice = true,
                               .windowTitle = QStringLiteral("Pit-11 ")};
        x.pageStyle = pageStyle2018();
        x.eDeclPolicy = {.schemaCheck = false,
                         .roundingMessage = false,
                         .emptyRequiredNote = false,
                         .plausibleCentury = false,
                         .emptyRequiredWarning = false,
                         .spouseAddressAlways = false,
                         .createMenuAlways = true,
                         .notesAfterNotice = true,
                         .notesWindowWhenEmpty = true,
                         .changedMark = QStringLiteral(" (wykryto zmianę)")};
        x.crossRefs = crossRefs2018();
        // The 1% wizard: a line over a shorter list, the purpose below it; no table, no wizard;
        // the amount set high for the return to lower.
        x.wizardStyle.opp = {.prompt = QString::fromUtf8("Proszę wskazać Organizację Pożytku Publicznego."),
                                  .list = {10, 75, 520, 205},
                                  .name = {10, 320, 500, 40},
                                  .purposeCaption = {10, 50, 200, 20},
                                  .purpose = {10, 25, 520, 20},
                                  .typedWithoutTable = false,
                                  .amountPlaceholder = true};
        x.wizardStyle.internetTitle = QString::fromUtf8("Kreator odliczeń od Internetu");
        x.wizardStyle.specialBranchesHeading =
            QString::fromUtf8("Kreator dodawania informacji o Działach Specjalnych Produkcji Rolnej");
        // The import wizard: the rate table at the firm folder's top too, no program file
        // guessed, entry modes adding to what is there, full stops, no closing advice.
        x.importWizard = {.rateTablePlaces = {QStringLiteral("Rok.dbf"), QStringLiteral("Tabele/Rok.dbf")},
                          .defaultProgramFile = QString(),
                          .baseFirmTrace = false,
                          .presetMode = 1,
                          .firmPrompt = QString::fromUtf8("Proszę wybrać firmę z której chcesz zaimportować dane."),
                          .rental85Prompt =
                              QString::fromUtf8("Proszę wybrać czy ryczałt 8,5% ma być importowany jako najem."),
                          .targetMissing = QString::fromUtf8("Proszę określić gdzie mają być wimportowane dane."),
                          .closingLines = false,
                          .jointLumpSumToTaxpayer = true};
        return x;
    }();
    return e;
}

} // namespace editions

// What belongs to one tax year's program: its title, version, file and folder names, its
// behaviour switches and year texts. Each executable builds one Edition and hands it to the
// shared code, so no shared code carries a year of its own.
#pragma once

#include "suite/TaxConstants.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace suite {

// How the program's frame behaves where the years differ.
struct FrameBehaviour {
    // Command line: exactly two arguments "PROGRAM_FOLDER FILE" name the program folder,
    // and the last argument that is no switch is the set file. Off: no two-argument form, and
    // the first argument that is no switch is the set file and ends the scan.
    bool programFolderArgument = true;
    // A key pressed while a form is shown reaches the form's keyboard hook before the set
    // shortcuts Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P; off: the shortcuts act first.
    bool formKeysFirst = false;
    // Long set-file operations show a wait notice.
    bool waitNotices = false;
    // A form page shows a wait notice while it is activated and redrawn.
    bool pageActivationNotice = false;
    // The main window's smallest size grows with the window scale; off: 800 by 600 device
    // pixels at every scale.
    bool scaledMinimumSize = true;
};

// Which forms the year's set knows. A form or a return the year lacks is never registered, so
// the set refuses attaching it and never counts it.
struct FormSet {
    bool pit28A = false;     // the PIT-28/A annex of PIT-28 ("PIT28A")
    bool dsf1 = true;        // the DSF-1 return ("DSF1") and an ORD-ZU to it
    QStringList pitOReturns; // the returns a PIT/O joins, in the order the program lists them
    QMap<QString, int> positions; // positions of each form's record, by form code
};

// The joint settlement's wordings in the new-set window and the set-composition rows, and how
// those rows show what activating them does. Left as it stands, it is the widows' wording with
// only "zmień" shown.
struct SetCompositionTexts {
    // The question's second line and its second answer ("&" marks the hot key).
    QString jointQuestionSecondLine = QStringLiteral(" ustawy czy też w sposób przewidziany dla wdów i wdowców.");
    QString jointSecondAnswer = QStringLiteral("w sposób przewidziany dla wdów i wdowców");
    // The composition row's two joint options.
    QString jointOnRequest = QStringLiteral("Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy.");
    QString jointSecondOption = QStringLiteral("W sposób przewidziany dla wdów i wdowców.");
    // Every row shows its action word ("dodaj", "usuń", "zmień") in brackets; off: only "zmień",
    // the icon telling whether a form is in.
    bool everyActionWord = false;
};

// The year's wordings.
struct EditionTexts {
    QString welcome; // first line of the welcome window
    QString peselDigitCount; // a PESEL that is not eleven digits
    SetCompositionTexts setComposition;
    QString pit36ForeignTaxNote; // second line of the note in PIT-36's first totals window
    // The e-declarations list's notices: after the first build, and the advice after a change
    // was found (with one e-declaration, `eDeclChangeAdviceOne` unless it is empty).
    QString eDeclFirstCreated = QStringLiteral(
        "Stworzono e-deklaracje na podstawie bieżących formularzy. Jeśli będziesz chciał stworzyć je "
        "ponownie, wybierz opcję \"Stwórz\".");
    QString eDeclChangeAdvice = QStringLiteral(
        "Jeśli chcesz przegenerować wszystkie e-deklaracje, wybierz opcję \"Stwórz\\Wszystkie\".\r\n"
        "Jeśli chcesz przegenerować tylko zmienioną e-deklaracje, wybierz ją, a następnie opcję "
        "\"Stwórz\\Wybraną\".");
    QString eDeclChangeAdviceOne =
        QStringLiteral("Jeśli chcesz przegenerować e-deklaracje, wybierz opcję \"Stwórz\".");
};

// The wizards' shapes and wordings where the years differ. Left as it stands, it is the 2019
// program's.
struct WizardStyle {
    // Spouse wizard: appended to the set's current mode among the modes offered; empty: none.
    QString currentModeMarker;
    // Personal-data wizard: its title; whether it shows the post office (item 23); the y of the
    // address block's first row of fields and the town field's width.
    QString personalDataTitle = QStringLiteral("Dane osobowe");
    bool postOffice = false;
    int addressTop = 230;
    int townWidth = 420;
    // Tax-office wizard: the list's lower edge and height, the spouses' boxes taking their
    // share of the height; on success the closing step stays until the user goes on (off: the
    // wizard closes at once).
    int officeListY = 55;
    int officeListHeight = 280;
    bool officeClosingStep = false;

    // The PIT-11 wizard's information forms: a PIT-11's income-source rows (by their labels),
    // which of them have costs, an exempt amount and a second line, the contribution and exempt
    // revenue tables (0 rows: none). The sums take the sources' rows, then the PIT-40A/11A's two
    // rows (its column k into 1 + (k - 1) * 4); `merges` moves rows into others first (from, to),
    // `otherRow` takes every row without a position. With `costNotice`, employment costs above
    // `TaxConstants::costs.employmentMostSeveralAway` ask to be checked.
    struct Pit11 {
        QStringList sources{QStringLiteral("1. Praca"), QStringLiteral("2. Praca do ukończenia 26 roku"),
                            QStringLiteral("3. Emerytury - renty zagraniczne"),
                            QStringLiteral("4. Działalność wykonywana osobiście"), QStringLiteral("5. Umowy zlecenia"),
                            QStringLiteral("6. Umowy zlecenia do 26 roku"), QStringLiteral("7. Prawa autorskie"),
                            QStringLiteral("8. Inne źródła")};
        QList<int> costRows{1, 2, 4, 5, 6, 8};
        QList<int> exemptRows{1, 2, 3, 8};
        QList<int> secondLineRows{1, 2, 7};
        int contributionRows = 3;
        int exemptRevenueRows = 3;
        QList<std::pair<int, int>> merges{{2, 1}, {6, 5}, {5, 4}};
        int otherRow = 8;
        bool costNotice = false;
        QString windowTitle = QStringLiteral("PIT-11 ");
    } pit11;

    // The 1% organisation and internet wizards: geometry in wizard-page units, (x, y) the
    // lower-left corner.
    struct Box {
        int x, y, width, height;
    };
    struct Opp {
        QString prompt;                       // the organisation step's line over the list; "" none
        Box list{10, 105, 520, 265};          // the organisations
        Box name{10, 370, 500, 20};           // the marked organisation's name
        Box purposeCaption{10, 85, 200, 20};  // "Cel szczegółowy"
        Box purpose{10, 60, 520, 20};
        // Without the organisations' table the KRS number is typed; off: the wizard ends on
        // the page saying the table was not found.
        bool typedWithoutTable = true;
        // The amount is set to 999999999 before the return's computation lowers it to what
        // the return allows.
        bool amountPlaceholder = false;
    };
    Opp opp;
    QString internetTitle = QStringLiteral("Odliczenia od Internetu");
    // The special agricultural branches wizard's heading.
    QString specialBranchesHeading = QString::fromUtf8("Działy Specjalne Produkcji Rolnej");
};

// The import wizard where the years differ. Left as it stands, it is the wizard as first built,
// which 2019 keeps.
struct ImportWizard {
    // Where a firm folder holds its rate table (a folder holding one is a firm's).
    QStringList rateTablePlaces{QStringLiteral("Tabele/Rok.dbf")};
    // The first step's program file when neither the program folder nor the installed copy
    // gives one; "" none.
    QString defaultProgramFile = QStringLiteral("C:\\TV\\TV.exe");
    bool baseFirmTrace = true; // the trace line "jest plik firmy podstawowej"
    // The item the contributions and advances steps come with: 1 "Dodaj do wprowadzonych",
    // 2 "Nadpisz".
    int presetMode = 2;
    QString firmPrompt = QStringLiteral("Proszę wybrać firmę z której chcesz zaimportować dane");
    QString rental85Prompt = QStringLiteral("Proszę wybrać czy ryczałt 8,5% ma być importowany jako najem");
    QString targetMissing = QStringLiteral("Proszę określić gdzie mają być zaimportowane dane.");
    // The completion's empty line and its two lines of advice.
    bool closingLines = true;
    // In a joint set a lump-sum firm goes to the taxpayer's PIT-28, the only one filed there,
    // whoever's data are imported: the person is asked when the taxpayer files one. Off: each
    // person's own PIT-28.
    bool jointLumpSumToTaxpayer = false;
};

// The year's look of the sections many form pages share, in page units (y upwards; sizes are
// text box heights). Left as it stands, it is the layout the sections were first drawn with.
struct PageStyle {
    // One line of text: at (x, y), or `y` below a section's top where a section says so.
    struct Line {
        double x = 0;
        double y = 0;
        double width = 0;
        double size = 36;
        QString text;
        // Followed by the address of the e-filing portal (setting "AdresPortalu" of the
        // "Bramka" store).
        bool portalAddress = false;
    };
    // The banner's filling instruction above the rule.
    std::vector<Line> bannerInstruction{
        {365, 2770, 1565, 30,
         QStringLiteral("POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ, DUŻYMI "
                        "DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM.")}};
    // The page-number box: its width, and from its left edge the form code right-aligned in
    // `codeWidth` from `codeX`, the variant, the rule and the page text.
    struct Footer {
        double width = 400;
        double codeX = 20;
        double codeWidth = 200;
        double variantX = 220;
        double ruleX = 290;
        double pageX = 320;
    } footer;
    // Income under art. 45 ust. 3c: both layouts' titles; the one-line layout's second line.
    double art45TitleSize = 56;
    double art45SecondLineX = 225;
    // The 1% request: title size, the width of its second title line and how far below the
    // section's top it stands, and the note on the KRS number, its lines placed below the
    // section's top.
    double onePercentTitleSize = 56;
    double onePercentSecondTitleWidth = 605;
    double onePercentSecondTitleY = 105;
    std::vector<Line> onePercentNote{
        {850, 105, 1070, 36,
         QStringLiteral(
             "Należy podać numer wpisu do Krajowego Rejestru Sądowego (numer KRS) organizacji wybranej")},
        {235, 135, 1745, 36,
         QStringLiteral(
             "z wykazu prowadzonego na podstawie odrębnych przepisów oraz wysokość kwoty na jej rzecz.")}};
    // Supplementary information: both wordings' titles; the second wording's first note line.
    double supplementaryTitleSize = 56;
    double supplementaryNoteX = 860;
    // The large-family card's title.
    double largeFamilyTitleSize = 56;
};

// How the year's e-declarations are built and checked.
struct EDeclPolicy {
    // Documents are checked against their form's schema: the list has "Sprawdź" and checks
    // what it has just built.
    bool schemaCheck = true;
    // A whole-złoty position given groszy says it was rounded.
    bool roundingMessage = true;
    // A required position left empty adds a note.
    bool emptyRequiredNote = true;
    // A date's year starts with 1 or 2; off: with any digit.
    bool plausibleCentury = true;
    // A required position left empty shows a warning as it is made.
    bool emptyRequiredWarning = true;
    // The spouse's subject carries an address even when none of it is typed; off: an address
    // left wholly empty is left out of the document and asks for nothing.
    bool spouseAddressAlways = true;
    // "Stwórz" always opens its menu; off: with one e-declaration it builds it at once.
    bool createMenuAlways = false;
    // Opening the list shows the first notes even after a notice of what changed.
    bool notesAfterNotice = false;
    // The notes window opens even without notes, after saying there are none.
    bool notesWindowWhenEmpty = false;
    // Appended to a listed e-declaration whose form changed after it was built.
    QString changedMark =
        QStringLiteral(" (wykryto zmianę - użyj przycisku \"Stwórz\" aby utworzyć nową e-deklarację)");
};

// Where the side calculators write on each return and what their pages name there. Every
// form they serve has its whole entry; a form without one opens none of them.
struct CalculatorRefs {
    struct Form {
        int x1Position = 0;       // PIT/X1 fills it
        int x1SpouseField = 0;    // the page field that opens PIT/X1 on x1SpousePosition; 0: none
        int x1SpousePosition = 0;
        int x2Position = 0;       // PIT/X2 fills it (PIT-36: the taxpayer's; the spouse's is next)
        int x2_98Position = 0;    // PIT/X2_98 fills it; 0: it does not open
        int hookPage = 0;         // whose change hook recomputes the return after PIT/X1 or PIT/X2
        QString x1Reference;      // what PIT/X1's captions end with
    };
    QMap<int, Form> forms;        // by form type
    QString x1DefaultReference;   // the captions' end on any other form
    QString x1NoteThirdLine;      // third line of PIT/X1's note on rounding
};

// Where the child relief's refund reads the contributions the persons paid, by return. On a
// joint return the spouse's column is each position plus one.
struct ChildReliefRefs {
    struct Contributions {
        QString code; // "PIT36", "PIT37"
        int social;   // social insurance, deducted from income (sub-fields from 2 summed)
        int health;   // health insurance, deducted from tax (likewise)
        int entered;  // the relief part's contributions: sub-field 2 typed by the user
    };
    struct SetOff {
        QString code; // "PIT36L", "PIT28": a person's own return, read before the others
        int social, health;
    };
    std::vector<SetOff> setOff;               // taken off, in this order
    std::vector<Contributions> contributions; // gathered, in this order
};

// The year's form positions the shared code refers to.
struct CrossRefs {
    CalculatorRefs calculators;
    ChildReliefRefs childRelief;
};

struct Edition {
    int year = 0;                 // tax year the returns are for
    QString programTitle;         // window title and program name, e.g. "Taxalon 2019"
    QString versionText;          // program version shown to the user
    QString executableName;       // the program file, e.g. "Tx2019"
    QString coreFolderName;       // folder under "Rdzen" with the year's own files
    QString defaultSetName;       // suggested name of a set without persons' names
    QString setNameSuffix;        // appended to the persons' names in a suggested set name
    int recordStreamVersion = 0;  // version of the set record stream this year writes
    TaxConstants tax;             // the year's rates, thresholds and limits
    FrameBehaviour frameBehaviour;
    FormSet formSet;
    EditionTexts texts;
    WizardStyle wizardStyle;
    PageStyle pageStyle;
    EDeclPolicy eDeclPolicy;
    CrossRefs crossRefs;
    ImportWizard importWizard;
};

} // namespace suite

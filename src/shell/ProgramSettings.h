// The program's settings that the options sheet edits and the features read: the current user's
// own values (in the settings section named after the user), the page margins, the own location
// and the display of the telephone lookup. Loaded once after the login, saved at the end and
// whenever the options sheet closes with OK.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

struct Location
{
    QString name, street, streetNumber, postalCode, city, areaCode, telephone, fax;
    int x = 0, y = 0;
};

struct LookupDisplay
{
    int listBackA = 0xFFFFFF, listBackB = 0xDCFFFF, listText = 0;
    int infoBackA = 0xFF9898, infoBackB = 0xFFE0E0, infoText = 0;
    int markBack = 0x800000, markText = 0xFFFFFF;
    int blankInPhoneNumber = 1, autoOpen = 1, showLine = 1, viewMode = 0;
    QString viewModeCity, viewModeCityBranch;
};

struct ProgramSettings
{
    static ProgramSettings& Current();

    // Reads the values of the user's section and the global ones; a missing value gives its
    // default.
    void Load();
    // Writes everything back; false when the store could not be written.
    bool Save() const;
    // For this run, a telephone on an ISDN line that is not open dials by modem, and a fax
    // without its ISDN line is off; saving keeps what the run used.
    void UseOpenLines(bool telephoneIsdn, bool faxIsdn);

    bool assistantActive = true;
    // In our engine it optimises nothing; while it is on, the program refuses to change files on
    // a network drive (the old engine's rule). A new installation starts with it off.
    bool optimise = false;
    bool duplicateCheck = true;
    bool duplicateCheckEmpty = true;
    bool confirmSave = false;
    bool duplicateNotes = false;
    bool duplicateDocuments = false;
    bool duplicateSecondaryAddresses = false;
    bool tipsAtStart = true;
    bool leadingZeros = false;
    // How the parts of a search filter are joined: 0 AND, 1 OR.
    int filterMask = 0, filterDocument = 0, filterKeyword = 0, filterSecondary = 0, filterJoin = 0;
    bool filterPrefill = true;
    QString countryCode = QStringLiteral("D  ");
    QString country = QStringLiteral("Deutschland");
    QString letterSalutation = QStringLiteral("Sehr geehrte Damen und Herren,");
    QString salutation = QStringLiteral("Firma");

    // The print font of notes and lists, with its colour.
    QString printFontFace = QStringLiteral("Arial");
    int printFontCharset = 1;
    int printFontHeight = 14, printFontWidth = 0, printFontWeight = 400;
    bool printFontItalic = false, printFontUnderline = false, printFontStrikeOut = false;
    int printFontColor = 0;
    QFont PrintFont() const;

    bool reminderActive = true;
    int reminderMinutes = 15;
    bool reminderSound = true;
    bool callSound = true;
    int telephoneLine = 2; // 0 none, 1 modem, 2 ISDN
    bool telephoneManager = true;
    bool telephoneSearch = true;
    int faxLine = 1; // 0 none, 1 ISDN
    int faxResolution = 0;

    bool speechActive = false;
    bool flatLook = false; // takes effect at the next start

    // Page margins in hundredths of a millimetre.
    int marginLeft = 1000, marginRight = 1000, marginTop = 0, marginBottom = 0;

    Location location;
    LookupDisplay lookup;
};

// The refusal to change a file on a network drive while the access optimisation is on, with
// where the user switches it off.
void ShowNetworkRefusal();

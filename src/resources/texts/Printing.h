// Texts of printing address data in a print format: the print dialog, the index card, the label
// sheet dialogs and the label-type table, and the defaults of new print-format objects.
#pragma once

#include "resources/Text.h"

namespace text {

// The print dialog
inline constexpr Text PrintListsTitle{12257, u"Listen drucken..."};
inline constexpr Text PrintLabelsTitle{12258, u"Etiketten drucken..."};
inline constexpr Text PrintCardsTitle{12256, u"Dokumente drucken..."};
inline constexpr Text PrinterLabel{0, u"Drucker:"};
inline constexpr Text PrintFormatLabel{0, u"&Format:"};
inline constexpr Text StartPositionLabel{0, u"&Startposition:"};
inline constexpr Text PreviewButton{0, u"&Vorschau"};
inline constexpr Text PrinterButton{0, u"&Drucker..."};
inline constexpr Text PdfPrinter{0, u"PDF-Datei"};
// Qt's print dialog in the program's words: its first tab named as what it holds, not as the
// one field of its own name; its choice of odd or even pages.
inline constexpr Text PrintPagesTab{0, u"Seiten und E&xemplare"};
inline constexpr Text PrintPageSet{0, u"Seitenaus&wahl:"};
inline constexpr Text CountingListPages{10008, u" Skalieren"};

// Missing or empty print catalogues
inline constexpr Text CardFileMissingNoRight{
    20494, u"Die Karteikartendatei existiert nicht oder ist leer! Sie haben keine Berechtigung, "
           u"die Daten anzulegen. Bitte benachrichtigen Sie den Systemverwalter."};
inline constexpr Text ListFileMissingNoRight{
    20495,
    u"Die Listendatei existiert nicht oder ist leer! Sie haben keine Berechtigung, die Daten "
    u"anzulegen. Bitte benachrichtigen Sie den Systemverwalter."};
inline constexpr Text LabelFileMissingNoRight{
    20496, u"Die Etikettendatei existiert nicht oder ist leer! Sie haben keine Berechtigung, die "
           u"Daten anzulegen. Bitte benachrichtigen Sie den Systemverwalter."};
inline constexpr Text CardFileMissingAsk{
    20314, u"Die Karteikartendatei existiert nicht oder ist leer! Benutzen Sie bitte den "
           u"Karteikartendesigner, um ein neues Format anzulegen. Wollen Sie das jetzt tun?"};
inline constexpr Text ListFileMissingAsk{
    20316, u"Die Listendatei existiert nicht oder ist leer! Benutzen Sie bitte den Listendesigner, "
           u"um ein neues Format anzulegen. Wollen Sie das jetzt tun?"};
inline constexpr Text LabelFileMissingAsk{
    20317, u"Die Etikettendatei existiert nicht oder ist leer! Benutzen Sie bitte den "
           u"Etikettendesigner, um ein neues Format anzulegen. Wollen Sie das jetzt tun?"};
// While no designer of the kind is installed, the offer to open one is left out.
inline constexpr Text CardFileMissing{0, u"Die Karteikartendatei existiert nicht oder ist leer!"};
inline constexpr Text ListFileMissing{0, u"Die Listendatei existiert nicht oder ist leer!"};
inline constexpr Text LabelFileMissing{0, u"Die Etikettendatei existiert nicht oder ist leer!"};
inline constexpr Text FormatWithoutFields{20315, u"Das ausgewählte Format enthält keine Felder!"};
// A label sheet larger than the paper of the page setup is neither printed nor previewed cut.
inline constexpr Text LabelSheetOffPaper{
    0, u"Der Etikettenbogen (%1 x %2 mm) passt nicht auf das Papier (%3 x %4 mm). "
       u"Wählen Sie unter \u201EDatei\u00A0>\u00A0Seite\u00A0einrichten...\u201C ein passendes "
       u"Papier und Hochformat "
       u"oder Querformat, oder ändern Sie das Etiketten-Layout."};
// The label layout's OK refuses a sheet larger than the designer's page; the dialog stays open.
inline constexpr Text LabelLayoutOffPage{
    0, u"Die Etiketten passen so nicht auf die Seite: Der Etikettenbogen ist %1 x %2 mm groß, "
       u"die Seite %3 x %4 mm. "
       u"Verkleinern Sie die Ränder, die Abstände, die Etiketten oder ihre Anzahl."};

// Defaults of new print-format objects
inline constexpr Text PageCounterDefault{12381, u"SEITE"};
inline constexpr Text DateDefault{12380, u"DATUM"};
inline constexpr Text TimeDefault{12379, u"UHRZEIT"};

// The label sheet layout
inline constexpr Text LabelLayoutStep{10100, u"Etiketten-Layout"};
inline constexpr Text LabelLayoutTitle{0, u"Etiketten-Layout..."};
inline constexpr Text LabelTopMargin{0, u"Oberer &Rand:"};
inline constexpr Text LabelSideMargin{0, u"Sei&tenrand:"};
inline constexpr Text LabelGapAcross{0, u"Horiz. Abstan&d:"};
inline constexpr Text LabelGapDown{0, u"&Vertikalabstand:"};
inline constexpr Text LabelWidth{0, u"Etiketten&breite:"};
inline constexpr Text LabelHeight{0, u"Etiketten&höhe:"};
inline constexpr Text LabelsPerRow{0, u"Anzahl der Etiketten in &Zeile:"};
inline constexpr Text LabelsPerColumn{0, u"Anzahl der Etiketten in &Spalte:"};
inline constexpr Text Centimetres{0, u" cm"};

// The label types
inline constexpr Text LabelTypesTitle{0, u"Etiketten..."};
inline constexpr Text LabelPrinterGroup{0, u"Drucker"};
inline constexpr Text LaserPrinter{0, u"&Laser und Tintenstrahl"};
inline constexpr Text NeedlePrinter{0, u"&Nadel"};
inline constexpr Text LabelKind{0, u"&Etiketten-Art:"};
inline constexpr Text LabelType{0, u"Etiketten-&Typ:"};
inline constexpr Text LabelInformation{0, u"Etiketten-Informationen"};
inline constexpr Text LabelInfoType{0, u"Typ:"};
inline constexpr Text LabelInfoPaper{0, u"Papier:"};
inline constexpr Text LabelInfoWidth{0, u"Breite:"};
inline constexpr Text LabelInfoHeight{0, u"Höhe:"};
inline constexpr Text LabelInfoPerRow{0, u"In der Zeile:"};
inline constexpr Text LabelInfoPerColumn{0, u"In der Spalte:"};
inline constexpr Text LabelInfoTopMargin{0, u"Oberer Rand:"};
inline constexpr Text LabelInfoSideMargin{0, u"Seitenrand:"};
inline constexpr Text LabelInfoGapDown{0, u"Vertikalabstand:"};
inline constexpr Text LabelInfoGapAcross{0, u"Horiz. Abstand:"};
inline constexpr Text LabelTypesMissing{20368, u"Die Vorlage-Datei existiert nicht!"};
inline constexpr Text LabelTypesEmpty{20369, u"Die Vorlage-Datei ist leer!"};
// The label-type table damaged or cut short, after what is wrong and its path: what it holds, what
// cannot be done meanwhile and what still can, what is not affected, and what to do. The program
// folder gets the shipped table again at the next start when it lacks it.
inline constexpr Text LabelTypesDamaged{
    0,
    u"In dieser Datei stehen die Etikettentypen, die der Etikettendesigner unter "
    u"Datei\u00A0>\u00A0Katalog anbietet; solange sie beschädigt oder unvollständig ist, kann "
    u"dort kein Etikettentyp übernommen werden. Das Etiketten-Layout lässt sich weiterhin "
    u"unter Extras\u00A0>\u00A0Layout eingeben. Die Adressen und die Etikettenformate sind davon "
    u"nicht betroffen."};
// The same table cut short that still holds types, after what it lost and its path.
inline constexpr Text LabelTypesIncomplete{
    0, u"In dieser Datei stehen die Etikettentypen des Katalogs; er bietet nur die vorhandenen an. "
       u"Die Adressen und die Etikettenformate sind davon nicht betroffen."};
inline constexpr Text LabelTypesDamagedAdvice{
    0, u"Bitte stellen Sie die Datei aus einer Datensicherung wieder her, oder löschen Sie sie: "
       u"Beim nächsten Start legt das Programm sie wieder so an, wie es sie mitbringt."};

} // namespace text

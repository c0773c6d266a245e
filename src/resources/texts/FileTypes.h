// The file types that the open and save dialogs offer: description, patterns separated by ";",
// and the code that is remembered for the type (a picture format, a document format).
#pragma once

#include "resources/Text.h"

// Tables of the file types for documents, pictures and text documents, with separate picture
// tables for loading and saving. Each row ties the code that is remembered to the text the user
// reads and the patterns that select the files. A code has meaning only together with its table: 5
// is MS Access in Documents, the clipboard format in both picture tables and the letter template
// in TextDocuments. The two picture tables share their codes, so 21 is JPEG in both. The tables
// are compile-time constants without an end row; their length comes from the array itself.
struct FileType
{
    // Remembered codes outlive a run of the dialog, so a row may move but its code must stay. In
    // PicturesToSave the part above the low 16 bits tells variants of one format apart: 393256 is
    // 6 * 65536 + 40, TIFF (40) with JPEG compression, and 65576 is 65536 + 40, the same with
    // Packbits. The field therefore needs more than 16 bits.
    int type;
    // The pattern in brackets is for the reader and may be shorter than the real list: "Webseiten
    // (*.htm)" also covers *.html. A changed extension has to be entered here and in patterns.
    Text description;
    // Points to a string literal, so nobody frees it. Patterns do not identify a row: three TIFF
    // rows for saving all have "*.tif", and only type distinguishes them.
    const char16_t* patterns;
};

namespace text {
// Has to stand before TextDocuments, whose constexpr first row is initialised from it.
inline constexpr Text LetterTemplateFiles{0, u"Brief- und E-Mail-Vorlagen (*.brf)"};
} // namespace text

namespace filetypes {

// The codes run from 0 to 13 and equal the row's index here, which holds for no other table below.
// They are not picture codes: JPEG is 11 here but 21 in the picture tables.
inline constexpr FileType Documents[] = {
    {0, {0, u"Alle Dateien (*.*)"}, u"*.*"},
    {1, {0, u"Word-Dokumente (*.doc)"}, u"*.doc"},
    {2, {0, u"Webseiten (*.htm)"}, u"*.htm;*.html"},
    {3, {0, u"Textdateien (*.txt)"}, u"*.txt"},
    {4, {0, u"MS Excel (*.xls)"}, u"*.xls"},
    {5, {0, u"MS Access (*.mdb)"}, u"*.mdb"},
    {6, {0, u"DBF-Datei (*.dbf)"}, u"*.dbf"},
    {7, {0, u"MP3-Datei (*.mp3)"}, u"*.mp3"},
    {8, {0, u"WAV-Datei (*.wav)"}, u"*.wav"},
    {9, {0, u"AVI-Datei (*.avi)"}, u"*.avi"},
    {10, {0, u"Windows-Bitmap (*.bmp)"}, u"*.bmp"},
    {11, {0, u"JPEG (*.jpg)"}, u"*.jpg"},
    {12, {0, u"GIF-Bild (*.gif)"}, u"*.gif"},
    {13, {0, u"TIFF-Bild (*.tif)"}, u"*.tif;*.tiff"},
};

// Picture formats for loading; only those that a reader is installed for are offered.
inline constexpr FileType PicturesToOpen[] = {
    {2, {0, u"Windows-Bitmap (*.bmp, *.dib, *.rle)"}, u"*.bmp;*.dib;*.rle"},
    {21, {0, u"JPEG (*.jpg)"}, u"*.jpg;*.jpeg"},
    {40, {0, u"TIFF-Bild (*.tif, *.tiff)"}, u"*.tif;*.tiff"},
    {39, {0, u"Targa-Bild (*.tga)"}, u"*.tga"},
    {31, {0, u"PC Paintbrush (*.pcx)"}, u"*.pcx"},
    {33, {0, u"PNG-Bild (*.png)"}, u"*.png"},
    {29, {0, u"Kodak Photo CD (*.pcd)"}, u"*.pcd"},
    {36, {0, u"Adobe Photoshop (*.psd, *.8pbs)"}, u"*.psd;*.8pbs"},
    {25, {0, u"Microsoft Paint (*.msp)"}, u"*.msp"},
    {10, {0, u"PostScript (*.eps)"}, u"*.eps"},
    {42, {0, u"WordPerfect (*.wpg)"}, u"*.wpg"},
    {5, {0, u"Windows-Zwischenablage (*.clp)"}, u"*.clp"},
    {17, {0, u"Windows-Symbol (*.ico)"}, u"*.ico"},
    {44, {0, u"Windows-Metadatei (*.wmf)"}, u"*.wmf"},
    {41, {0, u"ASCII-Text (*.txt)"}, u"*.txt"},
    {24, {0, u"Macintosh Paint (*.pntg, *.mac)"}, u"*.pntg;*.mac"},
    {30, {0, u"Macintosh PICT (*.pct, *.pict)"}, u"*.pct;*.pict"},
    {50, {0, u"FlashPix (*.fpx)"}, u"*.fpx"},
    {16, {0, u"IBM IOCA (*.ica)"}, u"*.ica"},
    {26, {0, u"IBM MO:DCA (*.mod)"}, u"*.mod"},
    {18, {0, u"Electronic-Arts-IFF (*.iff)"}, u"*.iff"},
    {13, {0, u"GEM Raster (*.img)"}, u"*.img"},
    {22, {0, u"Kofax (*.kfx)"}, u"*.kfx"},
    {23, {0, u"Laser Data (*.lv)"}, u"*.lv"},
    {8, {0, u"Mehrseitiges PCX (*.dcx)"}, u"*.dcx"},
    {49, {0, u"AFX (*.afx)"}, u"*.afx"},
    {1, {0, u"AT&T Group 4 (*.att)"}, u"*.att"},
    {3, {0, u"Brook Trout (*.301, *.brk)"}, u"*.301;*.brk"},
    {4, {0, u"CALS Raster (*.cal)"}, u"*.cal"},
    {6, {0, u"Konvertierte Bilddatei (*.cif)"}, u"*.cif"},
    {48, {0, u"DICOM (*.dcm)"}, u"*.dcm"},
    {7, {0, u"Dr. Halo (*.cut)"}, u"*.cut"},
    {20, {0, u"Imnet (*.imt)"}, u"*.imt"},
    {27, {0, u"NCR (*.ncr)"}, u"*.ncr"},
    {28, {0, u"Portable Bitmap (*.pbm)"}, u"*.pbm"},
    {32, {0, u"Portable Graymap (*.pgm)"}, u"*.pgm"},
    {34, {0, u"Portable Any-Map (*.pnm)"}, u"*.pnm"},
    {35, {0, u"Portable Pixmap (*.ppm)"}, u"*.ppm"},
    {38, {0, u"Silicon Graphics (*.sgi)"}, u"*.sgi"},
    {15, {0, u"Story Board (*.gx2)"}, u"*.gx2"},
    {37, {0, u"Sun Raster (*.ras)"}, u"*.ras"},
    {43, {0, u"X BitMap (*.xbm)"}, u"*.xbm"},
    {45, {0, u"X PixMap (*.xpm)"}, u"*.xpm"},
    {47, {0, u"X Window Dump (*.xwd)"}, u"*.xwd"},
};

// Picture formats for saving; only those that a writer is installed for are offered.
inline constexpr FileType PicturesToSave[] = {
    {2, {0, u"Windows-Bitmap (*.bmp)"}, u"*.bmp"},
    {21, {0, u"JPEG (*.jpg)"}, u"*.jpg"},
    {40, {0, u"TIFF-Bild (*.tif)"}, u"*.tif"},
    {393256, {0, u"TIFF-Bild, JPEG-komprimiert (*.tif)"}, u"*.tif"},
    {65576, {0, u"TIFF-Bild, Packbits-komprimiert (*.tif)"}, u"*.tif"},
    {39, {0, u"Targa-Bild (*.tga)"}, u"*.tga"},
    {31, {0, u"PC Paintbrush (*.pcx)"}, u"*.pcx"},
    {33, {0, u"PNG-Bild (*.png)"}, u"*.png"},
    {36, {0, u"Adobe Photoshop (*.psd, *.8pbs)"}, u"*.psd;*.8pbs"},
    {5, {0, u"Windows-Zwischenablage (*.clp)"}, u"*.clp"},
    {44, {0, u"Windows-Metadatei (*.wmf)"}, u"*.wmf"},
    {30, {0, u"Macintosh PICT (*.pct, *.pict)"}, u"*.pct;*.pict"},
    {18, {0, u"Electronic-Arts-IFF (*.iff)"}, u"*.iff"},
    {8, {0, u"Mehrseitiges PCX (*.dcx)"}, u"*.dcx"},
    {28, {0, u"Portable Bitmap (*.pbm)"}, u"*.pbm"},
    {65564, {0, u"Portable Bitmap, Packbits-komprimiert (*.pbm)"}, u"*.pbm"},
    {38, {0, u"Silicon Graphics (*.sgi)"}, u"*.sgi"},
    {37, {0, u"Sun Raster (*.ras)"}, u"*.ras"},
    {47, {0, u"X Window Dump (*.xwd)"}, u"*.xwd"},
};

// The codes follow no order, so look a row up by type and not by index. Codes 4 and 8 have the
// same patterns, "*.txt;*.csv"; whether plain or Unicode text was chosen can be told from the code
// but not from the file name.
inline constexpr FileType TextDocuments[] = {
    {5, text::LetterTemplateFiles, u"*.brf"},
    {11, {0, u"Word-Dokumente (*.doc)"}, u"*.doc"},
    {7, {0, u"Rich Text Format (*.rtf)"}, u"*.rtf"},
    {6, {0, u"Webseiten (*.htm)"}, u"*.htm;*.html"},
    {4, {0, u"Textdateien (*.txt)"}, u"*.txt;*.csv"},
    {8, {0, u"Unicode-Textdateien (*.txt)"}, u"*.txt;*.csv"},
};

} // namespace filetypes

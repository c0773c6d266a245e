// Texts of the new-file wizard.
#pragma once

#include "resources/Text.h"

namespace text {

// Gives the wizard that creates a new file its German wording, from the welcome page through the
// file name to the optional template, as compile-time constants that are used by name. Each
// constant pairs a number, 0 for many of them, with a UTF-16 string, in which an ampersand marks
// the next letter as the keyboard shortcut.
inline constexpr Text NewFileWizardTitle{12498, u"Dateiaufbau-Assistent"};
inline constexpr Text NewFilePageCaption{0, u"Aufbau-Assistent. Dateiname..."};
inline constexpr Text TemplatePageCaption{0, u"Aufbau-Assistent. Vorlage..."};
inline constexpr Text NewFileWelcome{0, u"Willkommen beim Aufbau-Assistenten!"};
// The compiler joins adjacent literals with nothing between them, so the blank that ends the first
// piece keeps "und" and "anschließend" apart.
inline constexpr Text NewFileIntroduction{
    0, u"Dieser Assistent wird Sie automatisch durch alle wesentlichen Einstellungen führen und "
       u"anschließend die neue Datei erzeugen."};
inline constexpr Text NewFileNamePrompt{
    5278, u"Geben Sie den Dateinamen ein. Unter diesem Namen wird die neue Tolvarin-Datei "
          u"erzeugt."};
inline constexpr Text TemplateIntroduction{
    0, u"Um die neue Datei aufzubauen, können Sie die Maskenobjekte (Karten, Felder, "
       u"Beschreibungen, ...) direkt von einer bereits existierenden Datei übernehmen.\n\nWenn "
       u"Sie das tun wollen, wählen Sie eine Vorlage aus."};
// The A of both is the assistant's "&Abbrechen".
inline constexpr Text ChooseNewFile{0, u"Datei an&legen..."};
inline constexpr Text ChooseTemplate{0, u"Vorlage a&uswählen..."};
inline constexpr Text UseTemplate{1311, u"&Vorlage verwenden"};
inline constexpr Text NewFileDialogTitle{12439, u"Neue Datei anlegen..."};
// "Datei&name:" and "&Abbrechen" of the file dialogs hold N and A.
inline constexpr Text CreateButton{12223, u"Anl&egen"};
inline constexpr Text TemplateDialogTitle{12428, u"Maske aus Vorlage erzeugen..."};
// In a Qt file filter the part in parentheses is the pattern that selects the files; only the
// words before it are free wording.
inline constexpr Text MaskFiles{12456, u"TVN-Masken (*.msk)"};
inline constexpr Text NoFileGiven{20209, u"Keine Datei angegeben! Bitte korrigieren."};

} // namespace text

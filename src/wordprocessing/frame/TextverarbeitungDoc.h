// The document of a word-processor window: the text with its page, the file and format it came
// from, and what the window's file commands do with it (new, open, save, close, the modified
// flag). A template or document is edited in mode 0 (new) or 1 (from a file); a letter made from
// a template (mode 2) keeps the template's path and is saved under a name of its own.
#pragma once

#include "addresswindow/FensterDoc.h"
#include "shell/Document.h"
#include "shell/commands/CommandTable.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/formats/DiskVersion.h"
#include "wordprocessing/merge/Feldauswahl.h"
#include "wordprocessing/merge/Platzhalter.h"

#include <QObject>
#include <QPointer>

class TextverarbeitungRahmen;

class TextverarbeitungDoc : public QObject, public Document
{
    Q_OBJECT

public:
    enum class Modus
    {
        Neu = 0,
        Vorlage = 1,
        Brief = 2,
    };

    // Opens a window for a new text (empty path) or a file; null when the file is open already
    // in another window (which comes to the front) or cannot be read (which has been said).
    static TextverarbeitungDoc* OpenInWindow(const QString& path, Modus modus,
                                             FensterDoc* adressen = nullptr);

    TextverarbeitungDoc(Modus modus, FensterDoc* adressen);
    ~TextverarbeitungDoc() override;

    DocumentKind Kind() const override;
    QString Path() const override { return m_path; }
    CommandTable& Commands() override { return m_commands; }
    QWidget* Window() override;
    bool CloseFile(bool ask) override;

    TextDokument& Text() { return m_text; }
    TextverarbeitungRahmen* Frame() const;
    Modus Mode() const { return m_modus; }
    // The address window whose records fill the placeholders; may be gone.
    FensterDoc* Adressen() const { return m_adressen; }
    QString TemplatePath() const { return m_templatePath; }

    // The message after a file could not be read (`fehler` empty: not a text of a known format).
    static void ReportLoadFailure(const QString& path, const QString& fehler);
    // The message after a text could not be saved: that it failed, the file, then why.
    static void ReportSaveFailure(const QString& path, const QString& fehler);
    // Loads a file into the window; false after a message.
    bool LoadFile(const QString& path);
    // Saves into the path in the format; asks for both when told so or when the path is empty.
    // False after Cancel or a message; a failed save leaves the window and the file as they were.
    // `saved` receives the file written.
    bool SaveToFile(const QString& path, bool ask, QString* saved = nullptr);
    // Asks whether to save a changed text, template or letter; false when the user cancelled or
    // saving failed.
    bool SaveModified();

    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    // A letter: saved under a name the user gives, and that file added to the documents of the
    // record the letter was written to (found again by its address number, changed under its
    // lock). The letter keeps no path, so the next call asks again.
    bool OnSaveAndAssign();
    // Opens the n-th file of the recent list (from 0); a file that is gone leaves the list.
    void OnOpenRecent(int index);

    // A letter: fills the placeholders of the text, its headers and footers from the record the
    // address window shows, and remembers that record as the letter's.
    platzhalter::Ergebnis FillFromRecord();
    // The address number of the record the letter was filled from; 0 before.
    int LetterRecord() const { return m_letterRecord; }
    // The address fields a template's placeholders are picked from.
    const std::vector<feldauswahl::Eintrag>& PickerEntries() const { return m_picker; }

    // The list of the last texts, newest first, shared with the mail merge.
    static QStringList RecentFiles();
    static void AddRecentFile(const QString& path);

    // "Brief: " and the template's name, or "Dokumentvorlage: " and the file or "unbenannt".
    QString Title() const;
    void UpdateTitle();
    // Shows page, line and column in the status bar.
    void ShowStatusTexts() override;

private:
    void InstallFileCommands();
    // A letter takes another template: loaded, filled, and given back when the user does not
    // want a template without placeholders.
    void SwitchTemplate(const QString& path);
    // A template or document takes another file in its place.
    void OpenText(const QString& path);

    TextDokument m_text;
    CommandTable m_commands;
    QPointer<TextverarbeitungRahmen> m_frame;
    QPointer<FensterDoc> m_adressen;
    Modus m_modus;
    QString m_path;
    QString m_templatePath;
    std::vector<feldauswahl::Eintrag> m_picker;
    int m_letterRecord = 0;
    bool m_closing = false;
    // The file and format the save dialog offers next: those of a save that failed, and of a
    // letter those it was last saved under, which it keeps no path for.
    QString m_offeredSave;
    int m_offeredFormat = 0;
    // The file last read or saved: a save over it asks when another has written it since.
    DiskVersion m_onDisk;
};

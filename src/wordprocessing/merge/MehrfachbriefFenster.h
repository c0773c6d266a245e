// The view of a mail-merge window, with two pages that the bar on its left switches between:
// the letter of the one recipient chosen, made anew from the template whenever another is shown,
// and the list of all recipients. In serial e-mail mode the letter page also holds the subject
// and the attachments. What the window's commands do to the letters is here too: browsing,
// printing all, saving one or all, assigning them to their records and sending them.
#pragma once

#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/formats/DiskVersion.h"
#include "wordprocessing/merge/Mehrfachbrief.h"
#include "wordprocessing/merge/MehrfachbriefZeilen.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class FensterDoc;
class LListCtrl;
class QKeyEvent;
class QResizeEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QStackedWidget;
class TextEditor;

class MehrfachbriefFenster : public QWidget
{
    Q_OBJECT

public:
    enum Seite
    {
        BriefSeite = 0,
        AdressenSeite = 1,
    };

    MehrfachbriefFenster(FensterDoc& doc, Mehrfachbrief::Art art);
    ~MehrfachbriefFenster() override;

    Mehrfachbrief& Merge() { return m_merge; }
    TextEditor& Editor() const { return *m_editor; }
    // The letter shown.
    const TextDokument& Letter() const { return m_brief; }
    // Paper and margins for the letter shown and every letter made after it.
    void SetPageSetup(const TextSeite& masse);
    FensterDoc* Adressen() const { return m_doc; }
    bool Serial() const { return m_merge.Modus() == Mehrfachbrief::Art::SerienEMail; }

    void SetRange(Datenbereich bereich) { m_bereich = bereich; }
    Datenbereich Range() const { return m_bereich; }

    int Page() const { return m_page; }
    // Shows the letter page or the address list; nothing when it is shown already.
    void SwitchPage(int page);
    // Gives the keyboard to the page shown: the subject of a serial e-mail, the letter, or the
    // address list.
    void FocusPage();

    // Shows letter i of the list.
    void GoTo(int i);
    // First, previous, next or last letter, telling which in the status bar; nothing when the
    // letter shown is that one already.
    void Navigate(int step);
    // Takes the records of the range chosen as the letters, noting the widest texts of the
    // list's columns as it reads them. Unless read, the letters stay as they were.
    Mehrfachbrief::Lesung ReadRange();
    void FillList();
    // The letter indexes of the rows selected in the address list, in the list's order.
    std::vector<int> SelectedLetters() const;
    int RowCount() const;
    // The whole letter, or every row of the address list.
    void SelectAll();
    // The letter shown, or the address list on its page.
    void Print(bool preview, bool withoutDialog = false);
    LListCtrl& AddressList() const { return *m_liste; }
    // Takes the letter shown (letter page) or the rows selected (address list) out, after
    // asking.
    void DeleteSelected();

    // Reads the records of the range again, as they are now; false when the range cannot be
    // read.
    bool Refresh();
    // Another template for the same letters; false after a message.
    bool SwitchTemplate(const QString& path);
    void PrintAll();
    bool SaveLetter(const QString& path, int format);
    // False after a message for a name the letters may not be saved under: the template's.
    bool MayTakeName(const QString& path) const;
    // True when the path is the file the letters were last saved into and another changed,
    // deleted or renamed it since: saved there, the window asks before replacing it.
    bool SavedFileChanged(const QString& path) const { return m_saved.ChangedSince(path); }
    // The file and format of the last save of the letters while that save failed, else empty:
    // saved again, the dialog offers them.
    const QString& FailedSave() const { return m_failedSave; }
    int FailedFormat() const { return m_failedFormat; }
    // Before the letter shown gives way to another or the window closes: true when it was not
    // typed into, or the user saved it or let it go.
    bool MayDropTypedLetter();
    // Before the window closes: true when nothing typed or added would be lost, or the user
    // saved it or let it go.
    bool MayClose();
    // A serial e-mail's subject or attachments that did not go out to every address yet.
    bool HoldsUnsentMail() const;
    bool SaveAll(const QString& path, int format);
    // Saves every letter on its own beside the chosen name ("Brief.doc" gives "Brief 1.doc",
    // "Brief 2.doc") and adds each to its record's documents.
    bool SaveAllAndAssign(const QString& path, int format);
    void SendLetter(bool all, bool zip);
    // With a copy name, each mail sent is stored beside it and linked to its record.
    void SendSerial(const QString& kopien = {});
    void SetSubject(const QString& subject);
    void AddAttachment(const QString& path);
    // Dropped files become attachments: at the end, or after the one at that row.
    void AddDroppedAttachments(const QStringList& paths, int row);
    QStringList Attachments() const { return m_anlagenPfade; }
    // The list of the attachments, in serial e-mail mode only.
    LListCtrl* AttachmentList() const { return m_anlagen; }
    void RemoveSelectedAttachments();
    // The attachment selected, else empty.
    QString SelectedAttachment() const;
    // The attachment shown in the list's row.
    QString AttachmentAt(int row) const;
    bool Zip() const { return m_zip; }
    void SetZip(bool on) { m_zip = on; }

    // "Mehrfachbrief: " or "Serien-E-Mail: ", the template and the number of letters.
    QString Title() const;
    // The title with the mark of a letter typed into.
    void UpdateTitle();
    // Page, line, column and letter number into the status bar while the window is active.
    void UpdateStatusTexts();
    // Said in the first pane until the next navigation.
    void SetStatusText(const QString& text) { m_status0 = text; }
    // The combined file sent last is of no use once letters or template changed.
    void DropCombined();

    // What closing the window asks of its document; true when it closed.
    std::function<bool()> closing;

signals:
    void TitleChanged(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F6 and Shift+F6 lead back to the letter from the window's other controls, as the
    // letter's own F6 leads out to them.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Getippt
    {
        Nichts,      // the letter was not typed into
        Gespeichert, // the user saved it
        Verworfen,   // the user let it go
        Behalten,    // the user kept it, or saving failed
    };
    Getippt AskAboutTypedLetter();

    QWidget* BuildLetterPage();
    void BuildAddressColumns();
    void FillAttachmentList();
    // The attachment list as tall as its rows, within the window's room.
    void FitAttachmentListHeight();
    int RowOfLetter(int index) const;
    // Each column as wide as its heading, the rows in view and the longest texts read.
    void FitAddressColumns();
    // What a key pressed in the letter does in place of the letter control, else nothing.
    std::function<void()> LetterKey(const QKeyEvent& key);
    QString TempFile(const QString& name, int format, bool all);
    // The printer's paper for the letters: the page of the letter shown; PDF without a printer.
    void SetUpPrinter(QPrinter& printer) const;
    // Runs after a long run over the letters: the letter shown before is shown again.
    void AfterRun(int shown);

    void NoteSave(const QString& path, int format, bool saved);

    QPointer<FensterDoc> m_doc;
    Mehrfachbrief m_merge;
    MehrfachbriefZeilen m_zeilen{m_merge};
    TextDokument m_brief;
    TextEditor* m_editor;
    LListCtrl* m_liste;
    QListWidget* m_bar;
    QLabel* m_caption;
    QStackedWidget* m_pages;
    QLineEdit* m_betreff = nullptr;
    LListCtrl* m_anlagen = nullptr;
    QStringList m_anlagenPfade;
    QString m_failedSave;
    int m_failedFormat = 0;
    // The file the letters were last saved into: saved there again, the window asks when another
    // has written it since.
    DiskVersion m_saved;
    // Subject and attachments as they last went out to every address.
    QString m_gesendetBetreff;
    QStringList m_gesendeteAnlagen;
    bool m_anlagenBreitenGegeben = false; // the user's column widths came from the settings
    std::vector<int> m_spaltenFelder;     // the field of each address column after "Lfd."
    // Per column after "Lfd." the records of its widest texts, by their characters' widths.
    std::vector<std::vector<std::pair<std::size_t, std::uint32_t>>> m_laengste;
    bool m_emailSpalte = false; // the first address column shows the address mailed to
    bool m_zip = false;
    int m_page = -1;
    Datenbereich m_bereich = Datenbereich::Alle;
    QString m_kombiniert; // the combined letters last sent, until the letters change
    QString m_status0;
};

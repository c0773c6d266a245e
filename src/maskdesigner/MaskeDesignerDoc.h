// The mask designer of one address file: the mask part being edited (the form, or the dialog
// of secondary addresses), the current card and object, the insertion tool and the grid, undo
// snapshots after each change, saving through the mask table with its checks, and closing,
// which rebuilds or reindexes the address file where the stored mask's fields changed and
// reopens its window. Only one designer is open at a time.
#pragma once

#include "addressfile/rebuild/FeldBeschreibung.h"
#include "addresswindow/FensterDoc.h"
#include "designer/BasisDesignerDoc.h"
#include "designer/SnapGrid.h"
#include "maskdesigner/MaskeInhalt.h"
#include "shell/Tiling.h"
#include "shell/menus/MenuModel.h"

#include <QByteArray>
#include <QPointer>
#include <QTextCharFormat>

#include <functional>
#include <optional>

class MaskeDesignerRahmen;
class MaskeDesignerView;

class MaskeDesignerDoc : public BasisDesignerDoc
{
    Q_OBJECT

public:
    // Opens the designer for the address file; an address window of the file closes once the
    // mask is loaded and opens again when the designer closes. A file without its address table
    // yet is a new one: its mask table must exist, and closing offers to build the tables.
    // False after a message (or silently when a designer is open already). A draft mask stands
    // for the mask table of a new file drawn over an existing one: the designer stores the mask
    // there, and the older files stay as they are until the new file is built at closing.
    static bool OpenDesigner(const QString& addressFile, const QString& draftMask = {});

    ~MaskeDesignerDoc() override;

    // Document
    DocumentKind Kind() const override { return DocumentKind::MaskDesigner; }
    QString Path() const override { return m_addressFile; }
    bool CloseFile(bool ask) override { return CloseDesigner(ask); }

    // Asks to save a changed mask, rebuilds or reindexes where the stored fields changed, and
    // reopens the file's window. False when the user cancelled or a save failed: the designer
    // stays open with its changes.
    bool CloseDesigner(bool ask);
    // The checks, then the mask table: the edited part is written beside the old table, whose
    // other records stay. False leaves the designer changed.
    bool SaveMask();

    MaskeInhalt& Content() { return m_content; }
    const MaskeInhalt& Content() const { return m_content; }
    bool DialogMode() const { return m_dialogMode; }
    int CurrentCard() const { return m_currentCard; }
    void SetCurrentCard(int card);
    int CurrentObject() const;
    int InsertTool() const { return m_insertTool; }
    void SetInsertTool(int kind) { m_insertTool = kind; }
    SnapGrid Grid(QSize client) const;
    bool GridVisible() const { return m_gridVisible; }
    QSize GridStep() const { return {m_gridX, m_gridY}; }
    bool IsChanged() const { return m_changed; }

    // Every change: marks the mask changed and records a snapshot of the state it produced.
    void RecordChange(const Text& step);
    void SetUnchanged();

    // The status panes: the current object's role, the number of objects, the number marked.
    void UpdateStatus();
    // Tells the view to repaint and the window to follow a changed selection or content.
    void Refresh();

    // The face and size the format bar shows: the current object's, or the current card tab's
    // without one; none for pictures, buttons and in the dialog without a current object.
    std::optional<QTextCharFormat> FormatOfSelection() const;
    // A face or size chosen in the format bar, for the selected objects or the card tab; each is
    // one undo step.
    void ApplyFormatBar(const QTextCharFormat& format);

    // The Format and Blockausrichtung menus of the window.
    static std::vector<MenuEntry> FormatMenus();

    // The editing commands, as the menu, the keys and the view call them.
    void OnSave();
    // Takes the objects of another mask table over (neither its owner, password, access nor
    // hidden cards); an oldest-layout table is converted on a copy first. False after a message.
    bool AdoptMaskFrom(const QString& maskPath);
    void OnTemplate();
    // Loads the stored part again, dropping every change.
    void OnRevert();
    // Between the form and the dialog of secondary addresses, saving first when asked to.
    void OnSwitchDialog();
    void OnDelete();
    void OnSelectAll();
    void OnCopy();
    void OnCut();
    void OnPaste();
    void OnNewCard();
    bool CanEditFieldProperties() const;
    void OnFieldProperties();
    void OnFieldOrder();
    // The list-entry editor for the current list box; true when its entries changed.
    bool EditListEntries();
    void OnBringToFront();
    void OnSendToBack();
    void SelectNext(bool forward);
    void SelectObject(int index);

signals:
    void ContentChanged();

protected:
    void Serialize(QIODevice& archive, bool storing) override;
    void DeleteContents() override;
    void OnUndo() override;
    void OnRedo() override;
    bool DocumentChanged() const override { return m_changed; }

private:
    explicit MaskeDesignerDoc(const QString& addressFile);
    bool OnOpenDocument();
    void InstallCommands();
    void InstallFormatCommands();
    void InstallDialogCommands();
    void OnPassword();
    void OnBackground();
    void OnGrid();
    void ReadGrid();
    void OnFrame();
    void OnDeleteDialog();
    void OnFrameButton();
    void OnFramePicker(const QRect& button);
    void OnTextColour();
    void OnTextColourPicker(const QRect& button);
    bool TextColourTarget(QColor& colour) const;
    bool ApplyTextColour(const QColor& picked);
    bool ApplyFillColour(const QColor& picked);
    void OnFillColourPicker(const QRect& button);
    const MaskObject* FontReference() const;
    void OnFont();
    void OnFillColour();
    void OnLoadPicture();
    void LoadPart();
    void StepThroughStates(bool forward);
    // The dialog's OK and Cancel buttons are never removed (20306).
    bool RefuseButtons();
    void Restack(bool (*move)(MaskeInhalt&, int), const Text& step);
    bool CheckMask();
    void ShowCheckResult(int object, int card);
    // Puts the backup's part (or the whole backup) back over the mask table.
    bool TablesMustFollow(const std::vector<MaskObject>& records) const;
    bool StoreRecords(std::vector<MaskObject> records);
    // Stores the part designed (the form, or the dialog) in the mask, the records beyond it as
    // stored; false after a message or when the user keeps it from being stored.
    bool StorePart(const std::vector<MaskObject>& part, bool dialog);
    // Whether the mask table is still as the designer last read or wrote it; when another user
    // saved a mask (or sort criteria, or a duplicate definition) meanwhile, the user says whether
    // his part goes over it (true; base is then the other user's mask, whose records beyond the
    // part stay), the other user's is shown, his changes dropped, or he goes on editing (false
    // for both).
    bool SaveOverOthers(std::vector<MaskObject>& base);
    void ShowOthersMask();
    bool RestoreMaskBackup(bool wholeMask);
    void Destroy(bool reopen);
    bool CloseNewFile(bool ask);
    bool HasObjectOnCard() const;

    QString m_maskOwner; // the file whose mask table the designer stores: the address file or
                         // the draft of a new file over an existing one
    QString m_maskPath;
    QString m_backupPath;
    std::vector<MaskObject> m_stored;   // the mask as last saved: stored, or waiting for its tables
    std::vector<MaskObject> m_original; // the mask table as the designer found it
    QByteArray m_maskStamp;             // the mask table as the designer last read or wrote it
    MaskeInhalt m_content;
    bool m_dialogMode = false;
    int m_currentCard = 0;
    int m_insertTool = -1;
    bool m_changed = false;
    bool m_reopen = false;                          // the file was open in an address window
    WindowPlace m_place;                            // where that window stood, which it gets back
    std::optional<FensterDoc::KeptFilter> m_filter; // the search filter it had
    bool m_newFile = false;                         // the address table is still to be built
    std::vector<FeldBeschreibung> m_mainFields;
    std::vector<FeldBeschreibung> m_secondaryFields;
    int m_gridX = 9, m_gridY = 9, m_snapX = 9, m_snapY = 9;
    bool m_gridVisible = true, m_snap = true;
    // The styles the frame button applies to data fields and to the other objects.
    int m_windowFrameStyle = 9, m_borderStyle = 8;
    QPointer<MaskeDesignerRahmen> m_frame;
    MaskeDesignerView* m_view = nullptr;
    bool m_closing = false;
};

// The print-format designer of one address file and one kind of format (lists, labels or index
// cards): the catalogue it edits, the format shown with its objects in drawing order, the
// selection, the object kind the next band on the page creates, the grid, the label layout,
// browse and edit mode, and undo snapshots after each change. It belongs to the address window
// that opened it and closes with it.
#pragma once

#include "addressfile/formats/Formatkatalog.h"
#include "designer/BasisDesignerDoc.h"
#include "designer/EigenschaftLeiste.h"
#include "designer/KatalogBearbeitung.h"
#include "designer/LinealeDialog.h"
#include "designer/RasterEinstellungen.h"
#include "formats/EtikettenLayout.h"
#include "formats/designer/VorlageObjekt.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FensterDoc;
class QPrinter;
class VorlageDesignerRahmen;
class VorlageDesignerView;

// How the block commands line the marked objects up.
enum class Blockausrichtung
{
    Links,
    Zentriert,
    Horizontal, // left edge and width of the block
    Rechts,
    Oben,
    Vertikal, // top edge and height of the block
    Unten,
};

class VorlageDesignerDoc : public BasisDesignerDoc, public KatalogBearbeitung::Teilnehmer
{
    Q_OBJECT

public:
    // Opens the designer of the kind for the address window; a catalogue open in a designer
    // already is brought to the front instead (20146). False after a message.
    static bool OpenDesigner(FensterDoc& owner, VorlageArt art);
    // The designer of the kind open on the address window's catalogue; null when none is.
    static Document* Find(const FensterDoc& owner, VorlageArt art);
    // The open designers of the address window's file.
    static std::vector<VorlageDesignerDoc*> OpenFor(const FensterDoc& owner);

    ~VorlageDesignerDoc() override;

    // Document
    DocumentKind Kind() const override { return DocumentKind::FormatDesigner; }
    QString Path() const override { return m_path; }
    bool CloseFile(bool ask) override { return CloseDesigner(ask); }

    // Asks to save a changed format (when told to ask), remembers the format shown and closes.
    // False when the user cancelled or the save failed.
    bool CloseDesigner(bool ask);

    VorlageArt Art() const { return m_art; }
    VorlageDesignerView& View() const { return *m_view; }
    KatalogBearbeitung& Catalogue() { return m_katalog; }
    const QString& FormatName() const { return m_katalog.CurrentName(); }
    Designermodus Modus() const { return m_katalog.Modus(); }
    Entwurfsart Operation() const { return m_katalog.Art(); }
    bool IsChanged() const { return m_changed; }

    std::vector<VorlageObjekt>& Objects() { return m_objects; }
    const std::vector<VorlageObjekt>& Objects() const { return m_objects; }
    const EtikettenLayout& Layout() const { return m_layout; }
    const RasterEinstellungen& Grid() const { return m_grid; }
    // The picture the page shows behind the objects; dropped with the objects.
    const QImage& Background() const { return m_background; }

    // The format of the record replaces the objects; the state Undo cannot go past.
    void LoadFormat(const Format& format);
    // Saves as the save command does with the name typed: checked first, then into the record
    // loaded for a change, as a new record otherwise (asking 20283 when the name is taken). The
    // name is cut to the catalogue's length before that test. False after a message.
    bool SaveFormat(const QString& name);
    // Empties the format as one step that undo cannot go past.
    void ClearFormat();

    // Every change, after it was made: the document is changed, browsing turns into editing the
    // format, and a snapshot of the new state is recorded under the step's name.
    void MarkChanged(const Text& step);

    // The kind the next band on the page creates; none while nothing is pending.
    std::optional<ObjektArt> Pending() const { return m_pending; }
    void SetPending(std::optional<ObjektArt> kind) { m_pending = kind; }
    bool CanAddObject() const;

    // Selection.
    void ClearSelection();
    bool HasSelection() const { return CountSelected() > 0; }
    int CountSelected() const;
    // Marks the objects lying wholly inside; the number newly marked.
    int SelectInRect(const QRect& rect);
    // The topmost object under the point, or -1.
    int HitTest(QPoint point) const;
    int CurrentIndex() const;
    // Marks the object in addition and makes it the current one.
    void SelectObject(int index);
    void SelectAll();

    // Keyboard work on the objects (Qt's arrow keys).
    int FindNeighbour(int index, int key) const;
    void SelectNextObject(int index, bool forward);
    void MoveSelection(int key);
    void ResizeSelection(int key);
    // Removes the marked objects as one step of the name given.
    void RemoveSelectedObjects(const Text& step);
    // Removes them after asking (20255 for one, 20254 for several).
    void DeleteSelectedObjects();
    void CopySelection();
    void Paste();
    void BringToFront(bool front);

    // Changes every marked object that is not a picture, as one step; nothing when none is.
    void ChangeTextObjects(const Text& step, const std::function<void(Druckobjekt&)>& change);
    // The marked objects take the face and the size (0: the size stays) from the format bar, each
    // as a step when the current object has another.
    void ApplyFontFace(const QString& face, int size);
    // The current object when it is not a picture.
    const Druckobjekt* CurrentText() const;
    // The rectangle round all marked objects; null without any.
    QRect SelectionBounds() const;
    // Rounds position and size of the marked objects to the snap steps, sizes at least 25.
    void SnapSelectionToGrid();
    // Lines the marked objects up on the edges of the rectangle round them, or stretches them
    // to its width or height; two at least (20258).
    void AlignSelection(Blockausrichtung how);

    // Prints the format's objects on one page, as the page shows them without marks.
    bool PrintTo(QPrinter& printer);

    // Repaints the page and the window's status.
    void Refresh();

    // KatalogBearbeitung::Teilnehmer
    void LoadEntries(const Format& format) override { LoadFormat(format); }
    QStringList FormatEntries() const override { return Entries(); }
    void StartEmptyFormat() override;
    // The objects' fields name fields of the address file (or its picture fields), and no
    // object hides another unless the user wants it so.
    bool ValidateFormat() override;
    QString EditedName() const override;
    void FocusName() override;
    void FormatStored() override;
    void ModeChanged() override;
    bool IsEmptyFormat() const override { return m_objects.empty(); }
    QWidget* DialogParent() override { return Window(); }
    void SetStatusPrompt(const QString& text) override;

    void SetPropertyBar(EigenschaftLeiste* bar);
    // Shows the current object in the property bar.
    void UpdatePropertyBar();
    // What is typed into the property bar, for the current object (a position moves every marked
    // object by the difference when several are marked).
    // The current object's caption or field list, as one step of the name given.
    void SetCurrentText(const QString& text, const Text& step);
    void SetCurrentNumber(EigenschaftLeiste::Zahl which, int value);
    // The in-place editor's text as it is typed, shown in the bar's caption or field box.
    void ShowTyped(const QString& text);
    // A move of the marked objects by the amount keeps them all on the page.
    bool MoveStaysOnPage(EigenschaftLeiste::Zahl which, int by) const;
    // The names the field box offers for a data field and for a picture field.
    const QStringList& FieldChoices() const { return m_fieldChoices; }
    const QStringList& PictureFieldChoices() const { return m_pictureChoices; }

signals:
    void ContentChanged();

protected:
    void Serialize(QIODevice& archive, bool storing) override;
    void DeleteContents() override;
    void OnUndo() override;
    void OnRedo() override;
    bool DocumentChanged() const override { return m_changed; }

private:
    VorlageDesignerDoc(FensterDoc& owner, VorlageArt art, QString path);
    bool OnOpenDocument();
    void InstallCommands();
    void AfterUndoStep(int current);
    void UpdateStatus();
    void RemoveAllObjects();
    // Changes the box of each marked object; true when one of them changed. Without a marked
    // object it refuses.
    bool ChangeMarkedBoxes(const std::function<void(QRect&)>& change);
    QString SnapshotText() const;
    void ReadSnapshot(const QString& text);
    QStringList Entries() const;
    void OnPrint();
    void OnLabelLayout();
    void OnGrid();
    void OnTextCase();
    void InstallFormatCommands();
    void InstallObjectCommands();
    void OnFrame();
    void OnTextColour();
    void OnFillColour();
    void OnFont();
    void OnLoadPicture();
    void OnLoadBackground();
    void OnScanBackground();
    // The formatting bar's colour and frame buttons with their pop-ups.
    void InstallBarButtons();
    // The marked objects take the colour, fill or border style, as one step, when the current
    // object has another.
    void SetMarkedTextColour(int index);
    void SetMarkedFill(const QColor& colour);
    void SetMarkedBorder(int style);
    void OnRulers();
    void OnPreview();
    // On the default printer, without a dialog.
    bool OnPrintDirect();
    void OnPrintSetup();
    void InstallCatalogueCommands();
    // Every catalogue command first ends editing on the page and drops the pending kind.
    void BeforeCatalogueCommand();
    void OnNewFormat();
    void OnDuplicateFormat();
    void OnLabelCatalogue();

    QPointer<FensterDoc> m_owner;
    VorlageArt m_art;
    QString m_path;
    KatalogBearbeitung m_katalog;
    QStringList m_fieldChoices, m_pictureChoices;
    QString m_typedName; // the name to save under while no property bar is there
    std::vector<VorlageObjekt> m_objects;
    EtikettenLayout m_layout;
    RasterEinstellungen m_grid;
    QImage m_background;
    LinealWerte m_rulers;
    bool m_changed = false;
    std::optional<ObjektArt> m_pending;
    QPointer<VorlageDesignerRahmen> m_frame;
    VorlageDesignerView* m_view = nullptr;
    EigenschaftLeiste* m_bar = nullptr;
    bool m_closing = false;
    int m_barBorder = 1; // the border style the frame button applies: a box at first
};

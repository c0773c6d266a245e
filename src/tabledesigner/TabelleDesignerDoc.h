// The table designer of one address file: the file's catalogue of table layouts, the layout it
// holds (its columns, the title-row font and the table-wide settings), the current column, undo
// snapshots after each change, the column commands and the printout of the layout. Closing it
// rebuilds the address window's table view when the layout that view shows was saved changed.
#pragma once

#include "addressfile/formats/TabellenFormat.h"
#include "designer/BasisDesignerDoc.h"
#include "designer/KatalogBearbeitung.h"

#include <QPointer>

#include <memory>

class FensterDoc;
class TabelleDesignerRahmen;
class TabelleDesignerGrid;
class EigenschaftLeiste;

class TabelleDesignerDoc : public BasisDesignerDoc, public KatalogBearbeitung::Teilnehmer
{
    Q_OBJECT

public:
    static constexpr int kMaxColumns = 120;

    // Opens the designer of the address window's table layouts, or brings up the open one. False
    // after a message.
    static bool OpenDesigner(FensterDoc& owner);
    // The open designer of the address window's file, if any.
    static TabelleDesignerDoc* Find(const FensterDoc& owner);

    ~TabelleDesignerDoc() override;

    // Document
    DocumentKind Kind() const override { return DocumentKind::TableDesigner; }
    QString Path() const override { return m_catalogue.CataloguePath(); }
    bool CloseFile(bool ask) override { return CloseDesigner(ask); }

    // Asks to save unsaved changes; false when the user cancelled or the save failed.
    bool CloseDesigner(bool ask);

    KatalogBearbeitung& Catalogue() { return m_catalogue; }
    const TabellenFormat& Layout() const { return m_format; }
    const QStringList& FieldChoices() const { return m_fieldChoices; }
    int CurrentColumn() const { return m_current; }
    bool HasCurrentColumn() const { return m_current >= 0 && m_current < ColumnCount(); }
    int ColumnCount() const { return int(m_format.columns.size()); }
    void SetCurrentColumn(int column);

    // Every change, after it is made: while browsing it becomes a change of the current layout;
    // then the state it produced is recorded as one undo step.
    void MarkChanged(const Text& step);

    // The edits of the grid and the property bar; each is one undo step when it changes anything.
    void SetColumnTitle(int column, const QString& title);
    void SetColumnFields(int column, const QString& fields);
    void SetColumnWidth(int column, int width);
    void SetRowHeight(int height);
    void SetTitleRowHeight(int height);
    void SetCursorColumnWidth(int width);

    // The column commands.
    void NewColumn();
    void DeleteColumn(bool ask);
    void CopyColumn();
    void CutColumn();
    // The column of the designer's clipboard inserted before index (-1: appended); false, with
    // the short refusal, when the clipboard holds none or the layout is full.
    bool PasteColumn(int index);
    // A column dragged onto another: moved there (the two change places) or copied before it.
    void DropColumn(int from, int to, bool copy);
    // 0 to the start, 1 one to the left, 2 one to the right, 3 to the end.
    void MoveColumn(int direction);
    void AlignColumn(int alignment);
    // 0 normal, 1 bold, 2 italic, 3 underline, 4 strike-out.
    void SetColumnFontStyle(int kind);
    void ApplyFontFace(const QString& face, int size);
    void ToggleTitleRow();
    void ToggleCursorColumn();
    void ToggleEqualRowHeights();
    void ToggleNoFill();
    void SetTextColour(const QColor& colour);
    void SetBackground(const QColor& colour);
    void SetFrame(int type, bool top, bool bottom, bool left, bool right, int colour);
    void SetCase(int textCase);
    void SetTitleFont(const SchriftBeschreibung& font, int colour);

    // The frame styles of the frame button's pop-up: the code of a column's frame, -1 when it
    // matches none; setting a code outside the styles leaves a box frame without lines.
    static int GetFrameStyle(const TabellenSpalte& column);
    static void SetFrameStyle(TabellenSpalte& column, int code);
    int LastFrameStyle() const { return m_lastFrameStyle; }
    void SetLastFrameStyle(int code) { m_lastFrameStyle = code; }

    // KatalogBearbeitung::Teilnehmer
    void LoadEntries(const Format& format) override;
    QStringList FormatEntries() const override;
    void StartEmptyFormat() override;
    bool ValidateFormat() override;
    QString EditedName() const override;
    void FocusName() override;
    void FormatStored() override;
    void ModeChanged() override;
    bool IsEmptyFormat() const override { return m_format.columns.empty(); }
    QWidget* DialogParent() override { return Window(); }
    void SetStatusPrompt(const QString& text) override;

    // Shows the current column in the property bar.
    void UpdatePropertyBar();
    void SetPropertyBar(EigenschaftLeiste* bar);
    void SetGrid(TabelleDesignerGrid* grid) { m_grid = grid; }
    TabelleDesignerGrid* Grid() const { return m_grid; }

    // The layout on paper: with the print dialog, straight to the default printer, or previewed.
    void PrintLayout(bool withoutDialog);
    void PreviewLayout();

signals:
    // The columns or the table-wide settings changed: the grid is built again.
    void LayoutChanged();
    // The current column is another one.
    void CurrentColumnChanged();

protected:
    void Serialize(QIODevice& archive, bool storing) override;
    void DeleteContents() override;
    void OnUndo() override;
    void OnRedo() override;
    bool DocumentChanged() const override { return m_catalogue.Editing(); }

private:
    TabelleDesignerDoc(FensterDoc& owner, const QString& addressFile);
    bool OnOpenDocument();
    void InstallCommands();
    void InstallColumnCommands();
    void AfterStep();
    void KeepCurrentAfterStep();
    TabellenSpalte* Current();
    void OnColourDialog(bool background);
    void OnFontDialog();
    void OnFrameDialog();
    void OnCaseDialog();
    void OnTitleFontDialog();
    void Destroy();

    QPointer<FensterDoc> m_owner;
    KatalogBearbeitung m_catalogue;
    TabellenFormat m_format;
    QStringList m_fieldChoices;
    int m_current = 0;
    int m_lastFrameStyle = 0;
    bool m_rebuildOnClose = false;
    bool m_closing = false;
    TabelleDesignerGrid* m_grid = nullptr;
    EigenschaftLeiste* m_bar = nullptr;
    QPointer<TabelleDesignerRahmen> m_frame;
    std::unique_ptr<class TabelleLayoutDruck> m_print;
};

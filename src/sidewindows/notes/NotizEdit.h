// The notes of the record shown, in the notes bar: the program's note control with the record's
// rights on every way text leaves or enters it (keys, menu, drag), and the insertions of the
// notes menu.
#pragma once

#include "foundation/controls/LRichEditCtrl.h"

class FensterDoc;

class NotizEdit : public LRichEditCtrl
{
    Q_OBJECT

public:
    NotizEdit(FensterDoc& doc, QWidget* parent);

    // Replaces the selection by the text, as the user's own edit (the record enters editing).
    // False, after the message, without the right to change.
    bool InsertText(const QString& text);

    void CutChecked();
    void CopyChecked();
    void PasteChecked();
    void DeleteChecked();

signals:
    // The context menu's entries of the document commands.
    void CommandWanted(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // True, after the refusal, while the record shown takes no change or the notes stand
    // read-only.
    bool RefusedHere();

    FensterDoc& m_doc;
};

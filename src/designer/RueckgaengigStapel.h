// The designers' undo and redo: whole snapshots of the document, newest first. The newest undo
// state is always the document as it stands, so a designer records a base state when it starts
// and one snapshot after each change; Undo then goes back exactly one change, and Redo brings it
// back. The stack also knows which state the file holds, so that "unchanged" means exactly that.
#pragma once

#include "resources/Text.h"

#include <QByteArray>
#include <QString>

#include <deque>

class QIODevice;

class RueckgaengigStapel
{
public:
    // levels: the older states kept besides the newest one.
    explicit RueckgaengigStapel(int levels = 4);
    virtual ~RueckgaengigStapel() = default;

    // Records the document as it is now as the newest undo state, under the step's name, and
    // empties the redo list. Nothing while recording is suspended.
    void SaveState(const Text& step);
    // Empties both lists and records the document as it is now: the state Undo cannot go past.
    void RecordBaseState(const Text& step);

    bool CanUndo() const { return m_undo.size() > 1; }
    bool CanRedo() const { return !m_redo.empty(); }
    // False, changing nothing, when there is no state to go to.
    bool Undo();
    bool Redo();
    void ClearUndoList();
    void ClearRedoList();

    // The names of the step Undo and Redo would take back or bring again; empty for none.
    QString UndoName() const;
    QString RedoName() const;
    int UndoCount() const { return int(m_undo.size()); }
    int RedoCount() const { return int(m_redo.size()); }

    // The newest state is what the file now holds (after a save, or when the file was loaded).
    void MarkSaved();
    // The document is in the state the file holds; false once that state has been left, even
    // when the steps that led away from it have dropped off the list.
    bool AtSavedState() const;

    // While suspended (counted), SaveState records nothing.
    void SuspendRecording() { ++m_suspended; }
    void ResumeRecording() { m_suspended = m_suspended > 0 ? m_suspended - 1 : 0; }

protected:
    // Writes the whole document into the archive, or (storing false) reads it back.
    virtual void Serialize(QIODevice& archive, bool storing) = 0;
    // Empties the document before a state is loaded into it.
    virtual void DeleteContents() = 0;

private:
    struct Zustand
    {
        QByteArray snapshot;
        QString name;
        quint64 serial = 0;
    };
    void AddState(Zustand state);
    void LoadDocument(const Zustand& state);

    std::deque<Zustand> m_undo; // newest first
    std::deque<Zustand> m_redo; // newest first
    int m_levels;
    int m_suspended = 0;
    quint64 m_nextSerial = 1;
    quint64 m_savedSerial = 0; // 0: no recorded state is the saved one
};

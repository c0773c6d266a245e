/*
 * Keeps the document as serialized snapshots in two lists and moves between them. SaveState adds
 * to the undo list; Undo and Redo shift one state across and then reload the document from the
 * front of the undo list. Each state keeps its serial number on the way, which is how the saved
 * state is recognised again.
 */
#include "designer/RueckgaengigStapel.h"

#include <QBuffer>

RueckgaengigStapel::RueckgaengigStapel(int levels)
    : m_levels(levels)
{}

void RueckgaengigStapel::SaveState(const Text& step)
{
    // Leaves before the redo list is touched, so a suspended step does not empty it either.
    if (m_suspended > 0)
        return;
    Zustand state;
    state.name = step.Str();
    state.serial = m_nextSerial++;
    QBuffer buffer(&state.snapshot);
    buffer.open(QIODevice::WriteOnly);
    Serialize(buffer, true);
    buffer.close();
    AddState(std::move(state));
    ClearRedoList();
}

void RueckgaengigStapel::RecordBaseState(const Text& step)
{
    ClearRedoList();
    ClearUndoList();
    SaveState(step);
}

void RueckgaengigStapel::AddState(Zustand state)
{
    // Trimmed before the push: with 4 levels a fifth older state is dropped, leaving the new one
    // and four others.
    if (int(m_undo.size()) > m_levels)
        m_undo.pop_back();
    m_undo.push_front(std::move(state));
}

void RueckgaengigStapel::LoadDocument(const Zustand& state)
{
    DeleteContents();
    QByteArray copy = state.snapshot;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Serialize(buffer, false);
}

bool RueckgaengigStapel::Undo()
{
    if (!CanUndo())
        return false;
    m_redo.push_front(std::move(m_undo.front()));
    m_undo.pop_front();
    LoadDocument(m_undo.front());
    return true;
}

bool RueckgaengigStapel::Redo()
{
    if (!CanRedo())
        return false;
    Zustand state = std::move(m_redo.front());
    m_redo.pop_front();
    // AddState rather than SaveState, which would give a new serial and empty the rest of the redo
    // list.
    AddState(std::move(state));
    LoadDocument(m_undo.front());
    return true;
}

void RueckgaengigStapel::ClearUndoList()
{
    m_undo.clear();
}

void RueckgaengigStapel::ClearRedoList()
{
    m_redo.clear();
}

QString RueckgaengigStapel::UndoName() const
{
    // Undo takes back the step that produced the newest state.
    return CanUndo() ? m_undo.front().name : QString();
}

QString RueckgaengigStapel::RedoName() const
{
    return CanRedo() ? m_redo.front().name : QString();
}

void RueckgaengigStapel::MarkSaved()
{
    m_savedSerial = m_undo.empty() ? 0 : m_undo.front().serial;
}

bool RueckgaengigStapel::AtSavedState() const
{
    // Serials are not reused: if state 3 was saved and undone, the next change becomes 4 and
    // cannot pass for it.
    return m_savedSerial != 0 && !m_undo.empty() && m_undo.front().serial == m_savedSerial;
}

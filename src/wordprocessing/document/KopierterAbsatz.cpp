#include "wordprocessing/document/KopierterAbsatz.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>

namespace kopierterabsatz {

namespace {

const QString kFormat = QStringLiteral("application/x-tolvarin-paragraph-format");

} // namespace

void Mitgeben(const QTextCursor& selection, QMimeData& data)
{
    if (!selection.hasSelection() || !selection.document())
        return;
    QTextCursor start(selection.document());
    start.setPosition(selection.selectionStart());
    const QTextBlock last = selection.document()->findBlock(selection.selectionEnd());
    if (!start.atBlockStart() || last == start.block())
        return;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QTextFormat(start.blockFormat());
    data.setData(kFormat, bytes);
}

void Einfuegen(QTextCursor& cursor, const QMimeData& data,
               const std::function<void(QTextCursor&)>& insert)
{
    QTextDocument* text = cursor.document();
    QTextFormat format;
    if (text && data.hasFormat(kFormat)) {
        QDataStream in(data.data(kFormat));
        in >> format;
    }
    if (!format.isBlockFormat()) {
        insert(cursor);
        return;
    }
    QTextCursor start(text);
    start.setPosition(cursor.selectionStart());
    const bool atStart = start.atBlockStart();
    // A cursor at a paragraph's start moves along with what is put in there: the paragraph is
    // found again by its number, which nothing put in behind its start changes.
    const int first = start.blockNumber();
    insert(cursor);
    if (!atStart)
        return;
    const QTextBlock pasted = text->findBlockByNumber(first);
    // A single paragraph put in joins the one at the caret, which keeps its own format.
    if (pasted.isValid() && pasted != cursor.block())
        QTextCursor(pasted).setBlockFormat(format.toBlockFormat());
}

} // namespace kopierterabsatz

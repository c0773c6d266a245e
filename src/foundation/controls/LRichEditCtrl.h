// The text control of the program's notes. A text edit that
// - shows web and mail addresses underlined in blue, with a hand cursor, and opens them with the
//   desktop when clicked (see NoteLinks); only those on screen are marked, so that a long note
//   types as fast as a short one;
// - takes every key, Tab and Enter included;
// - refuses, with a message, a character that the files cannot keep, where it is typed or
//   pasted;
// - prints with a page header holding a document name and a footer with page number, date and
//   time.
#pragma once

#include "foundation/controls/NoteLinks.h"
#include "foundation/printing/LPrintable.h"

#include <QTextEdit>

#include <memory>

class QTextDocument;

class LRichEditCtrl : public QTextEdit, public LPrintable
{
    Q_OBJECT

public:
    explicit LRichEditCtrl(QWidget* parent = nullptr);
    ~LRichEditCtrl() override;

    // Plain note text: 10 points of Courier New.
    void SetDefaultFont();
    void AddDefaultLinkPrefixes();

    // Finds the links again and shows them.
    void UpdateLinks();
    const std::vector<NoteLinks::Link>& Links() const { return m_links; }
    // The link under a point of the viewport, or -1.
    int LinkAt(const QPoint& point) const;
    QString LinkText(int link) const;

    // Prints the whole note; without dialog on the installed default printer.
    bool Print(const QString& documentName, bool withoutDialog = false);
    void PrintPreview(const QString& documentName);
    using LPrintable::PrintTo;

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;
    void EndPrinting(QPainter& painter, PrintInfo& info) override;
    void SetDocumentName(const QString& name) { m_documentName = name; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MarkShownLinks();
    // True, after the message, when the text holds a character that the files cannot keep.
    bool RefuseUnstorable(const QString& text) const;

    QStringList m_prefixes;
    std::vector<NoteLinks::Link> m_links;
    QString m_documentName;

    struct PrintState
    {
        std::unique_ptr<QTextDocument> document;
        QRect textRect;
        int left = 0, right = 0, top = 0, bottom = 0;
        int lineHeight = 0;
        int dpi = 96;
        QFont font;
    };
    std::unique_ptr<PrintState> m_print;
};

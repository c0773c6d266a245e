// The window of a word-processor text: the format bar (font, size, styles, alignment, lists,
// zoom), the ruler above the page view, and the bar of the headers and footers, shown while
// one is edited.
#pragma once

#include "foundation/controls/ToolBarRows.h"

#include <QMainWindow>

#include <vector>

class Lineal;
class QComboBox;
class LFontCombo;
class LZoomComboBox;
class QToolBar;
class SuchenDialog;
class TextEditor;
class TextverarbeitungDoc;

class TextverarbeitungRahmen : public QMainWindow
{
    Q_OBJECT

public:
    explicit TextverarbeitungRahmen(TextverarbeitungDoc& document);
    ~TextverarbeitungRahmen() override;

    TextEditor& Editor() const { return *m_editor; }
    Lineal& Ruler() const { return *m_ruler; }
    QToolBar& HeaderFooterBar() const { return *m_headerBar; }
    // The bars that hold the header and footer bar's tools: the bar first, then its second row,
    // which holds its last tools where the screen is too narrow for one row.
    std::vector<QToolBar*> HeaderFooterRows() const { return toolbarrows::Rows(*m_headerBar); }
    // The bars that hold the format bar's tools: the bar first, then its second row, which holds
    // the zoom where the screen is too narrow for one row.
    std::vector<QToolBar*> FormatRows() const { return toolbarrows::Rows(*m_formatBar); }

    // The find or replace dialog, made on first use and kept beside the window.
    void ShowFind(bool replace);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildFormatBar();
    void BuildHeaderFooterBar();
    void ShowCaretFormat();
    void ApplyFace(const QString& typed, bool backToText);
    // A size picked or typed into the size box: refused with a message and the box showing the
    // text's size again, else given to the text.
    void ApplySize(const QString& typed, bool backToText);
    void ShowContextMenu(const QPoint& point);
    void ShowZoom(int percent);

    TextverarbeitungDoc& m_document;
    TextEditor* m_editor;
    Lineal* m_ruler;
    QToolBar* m_formatBar = nullptr;
    std::vector<QToolBar*> m_formatRows; // every bar that may hold the format bar's tools
    QToolBar* m_headerBar = nullptr;
    std::vector<QToolBar*> m_headerRows; // every bar that may hold the header bar's tools

    LFontCombo* m_font = nullptr;
    QString m_shownFace; // the face the box shows, as the text stores it
    QComboBox* m_size = nullptr;
    QString m_shownSize; // the size the box shows, as the caret's text has it
    LZoomComboBox* m_zoom = nullptr;
    SuchenDialog* m_find = nullptr;
};

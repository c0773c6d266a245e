// Find and replace in a letter, its headers and footers included. It stays open beside the
// window; each search starts at the caret and wraps round the end once; the dialog never covers
// what it found.
#pragma once

#include <QDialog>

#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextDocument;
class TextEditor;

class SuchenDialog : public QDialog
{
    Q_OBJECT

public:
    SuchenDialog(TextEditor& editor, bool replace, QWidget* parent = nullptr);

    void SetReplace(bool replace);

    // The search itself, apart from the dialog's controls: from the caret on through the body and
    // the headers and footers the pages have; false when nothing was found.
    static bool FindNext(TextEditor& editor, const QString& what, int flags);
    // Replaces every hit in the body and in the headers and footers the pages have; the number
    // of replacements in each part that had any (0 for the body, else its KopfFussArt).
    static std::vector<std::pair<int, int>> ReplaceAll(TextEditor& editor, const QString& what,
                                                       const QString& with, int flags);
    static int ReplaceAll(QTextDocument& document, const QString& what, const QString& with,
                          int flags);
    // "3 Stellen ersetzt.", naming the parts where any lay outside the body.
    static QString ReplacedText(const std::vector<std::pair<int, int>>& counts);

private:
    int Flags() const;
    void OnFind();
    // Moves the dialog off what was found when it covers it, as little as it takes.
    void StepAside();
    void OnReplace();
    void OnReplaceAll();
    void UpdateControls();

    TextEditor& m_editor;
    QLineEdit* m_what;
    QLineEdit* m_with;
    QCheckBox* m_case;
    QCheckBox* m_words;
    QCheckBox* m_backwards;
    QPushButton* m_find;
    QPushButton* m_replace;
    QPushButton* m_replaceAll;
    QWidget* m_replaceRow;
};

// Find and replace in the text being edited. It stays open beside the window; each search starts
// at the caret and wraps round the end once; the dialog never covers what it found.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TextEditor;

class SuchenDialog : public QDialog
{
    Q_OBJECT

public:
    SuchenDialog(TextEditor& editor, bool replace, QWidget* parent = nullptr);

    void SetReplace(bool replace);

    // The search itself, apart from the dialog's controls; false when nothing was found.
    static bool FindNext(TextEditor& editor, const QString& what, int flags);
    // Replaces every hit in the text; the number of replacements.
    static int ReplaceAll(TextEditor& editor, const QString& what, const QString& with, int flags);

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

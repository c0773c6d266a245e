// The filter assistant: composes a search filter from conditions on the fields (written into
// an editor the user may also change freely), keywords and linked documents that a record must
// or must not carry. Its contents can be kept as filter templates, with the four used last per
// address file in its Filter menu. After OK the owner runs the filter it describes.
#pragma once

#include "addresswindow/Suchbeschreibung.h"
#include "foundation/dialogs/LDialog.h"
#include "search/NebenSuche.h"

#include <QStringList>

#include <functional>
#include <optional>

class BedingungsSeite;
class FensterDoc;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;

class FilterAssistentDialog : public LDialog
{
    Q_OBJECT

public:
    explicit FilterAssistentDialog(FensterDoc& doc, QWidget* parent);

    // Opens the options at the page of the filter's connectors; app/ sets it at start-up.
    static void SetOptionsOpener(std::function<void(QWidget*)> opener);

    // After OK: the four parts of the filter.
    const Suchbeschreibung& Result() const { return m_result; }

    bool OpenTemplate(const QString& path);
    // False after a message when the file could not be written; the contents stay changed.
    bool WriteTemplate(const QString& path);
    QString TemplatePath() const { return m_templatePath; }

    void UpdateControls() override;
    void accept() override;
    // Escape: ends the assistant at once. Closing it (the command, the close box) asks first
    // whether a changed filter is to be saved.
    void reject() override;
    void OnClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum Page
    {
        Fields = 0,
        Keywords = 1,
        Documents = 2,
        Secondary = 3,
    };
    void ShowPage(int page);
    void OnAddCondition();
    void InsertText(const QString& text);
    void SetMark(QListWidgetItem* item, int mark);
    void OnNot();
    bool IsEmpty() const;
    bool Assemble();
    bool IsChanged() const;
    void SetUnchanged();
    // Asks whether to save a changed filter; false when the user cancelled.
    bool AskToSave();
    void OnSave();
    void OnSaveAs();
    void OnOpen();
    void LoadRecentTemplates();
    void AddRecentTemplate(const QString& path);
    void OpenRecent(const QString& path);
    QString RecentSection() const;
    void UpdateCaption();

    FensterDoc& m_doc;
    Suchbeschreibung m_result;
    QString m_templatePath;
    bool m_matchCase = false;
    bool m_marksChanged = false;

    QListWidget* m_pages = nullptr;
    QLabel* m_caption = nullptr;
    QStackedWidget* m_stack = nullptr;
    BedingungsSeite* m_fieldsPage = nullptr;
    BedingungsSeite* m_secondaryPage = nullptr; // only with secondary addresses
    std::optional<NebenSuche> m_secondary;
    QListWidget* m_keywords = nullptr;
    QListWidget* m_documents = nullptr;
    QMenu* m_filterMenu = nullptr;
    QList<QAction*> m_recentActions;
    QAction* m_save = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_add = nullptr;
    QAction* m_not = nullptr;
    QList<QAction*> m_editorOnly;
    QAction* m_matchCaseAction = nullptr;
    QList<QAction*> m_goTo;
    QMenu* m_goToMenu = nullptr;
};

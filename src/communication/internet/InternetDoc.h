// The internet window: the result pages of one search in several search services, one browser
// page per service of which one is shown at a time. The user steps through the services, browses
// as in a web browser and can store the page shown as a link of the address record the search
// came from. The browser is a plug-in, loaded when the first window opens.
#pragma once

#include "communication/internet/Suchdienst.h"
#include "shell/Document.h"
#include "shell/commands/CommandTable.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class BrowserSeite;
class FensterDoc;
class QStackedWidget;

class InternetDoc : public QWidget, public Document
{
    Q_OBJECT

public:
    // What a search asks for: the words and the services ticked, in table order.
    struct Suche
    {
        QStringList words;
        std::vector<Suchdienst> services;
    };

    // The search of an address window: the words selected in its form or notes, confirmed in
    // the search dialog; a window that searched the same words is brought to the front instead.
    static void OnSearchInInternet(FensterDoc& doc);
    // The window of the search, opened; null (after a message) when the browser is missing.
    static InternetDoc* Open(FensterDoc* owner, const Suche& suche);
    // The open window that searched these words (as shown, case-sensitive); null when none.
    static InternetDoc* FindByWords(const QString& shownWords);
    // The text the search dialog starts with: the first selection in a field of the card shown
    // (not in table mode), else the selection in the notes.
    static QString SelectedWords(FensterDoc& doc);

    ~InternetDoc() override;

    DocumentKind Kind() const override { return DocumentKind::Internet; }
    QString Path() const override { return {}; }
    CommandTable& Commands() override { return m_commands; }
    QWidget* Window() override { return this; }
    bool CloseFile(bool ask) override;
    void ShowStatusTexts() override;

    QString ShownWords() const;
    const QStringList& Names() const { return m_names; }
    const QList<QUrl>& Urls() const { return m_urls; }
    int Count() const { return int(m_pages.size()); }
    int Current() const { return m_current; }
    BrowserSeite* Page(int index) const;
    // The address window the search came from, and the address number of the record shown
    // there then; null once that window has closed.
    FensterDoc* Owner() const;
    int OwnerNumber() const { return m_ownerNumber; }

    // Shows the page of that service; nothing for an index without a page.
    void ShowService(int index);
    void OnFirstService() { ShowService(0); }
    void OnPreviousService();
    void OnNextService();
    void OnLastService() { ShowService(Count() - 1); }
    // A new search from inside the window: replaces every service and page.
    void OnSearchInInternet();
    // Runs the search in this window.
    void SetSearch(const Suche& suche);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    InternetDoc(FensterDoc* owner);
    void InstallCommands();
    void UpdateTitle();
    void ShowServiceState();
    void ShowProgress(BrowserSeite* page, int percent);
    void OnAssignLink();
    void OnSaveAs();
    void OnPrint();
    bool MayAssignLink() const;
    void FollowOwnerEntry();

    CommandTable m_commands;
    QPointer<FensterDoc> m_owner;
    int m_ownerNumber = 0;
    // The search was made while the owner entered a record, which has no number until saved.
    bool m_ownerEntering = false;
    QStringList m_words;
    QStringList m_names;
    QList<QUrl> m_urls;
    std::vector<std::unique_ptr<BrowserSeite>> m_pages;
    QStackedWidget* m_stack;
    int m_current = -1;
    bool m_progressShown = false;
};

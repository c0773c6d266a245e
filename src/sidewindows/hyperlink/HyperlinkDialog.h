// Asks for a hyperlink and its name: an e-mail address, an internet page, a file, or a link used
// before. The pages stand in a bar at the left; each keeps a history of its names and links.
// Links dragged from a browser (and, with the file page, files) can be dropped on it.
#pragma once

#include "foundation/dialogs/LDialog.h"
#include "sidewindows/hyperlink/HyperlinkRegeln.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class LCaptionButton;
class LHistoryCombo;
class LOutBarCtrl;
class QStackedWidget;

class HyperlinkDialog : public LDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        Full,     // name and link; with the file page
        LinkOnly, // the link alone (the notes)
    };
    HyperlinkDialog(Mode mode, QWidget* parent);

    // Picks a name and an e-mail address from the address book for the mail page; the page
    // offers its button once a picker is set.
    using AddressBookPicker = std::function<std::optional<QStringList>(QWidget* parent)>;
    static void SetAddressBookPicker(AddressBookPicker picker);

    QString Name() const { return m_name; }
    QString Link() const { return m_link; }

    void ShowPage(HyperlinkSeite page);
    HyperlinkSeite Page() const { return m_page; }
    // The name and link boxes of a page.
    LHistoryCombo* NameBox(HyperlinkSeite page) const { return m_pages[size_t(page)].name; }
    LHistoryCombo* LinkBox(HyperlinkSeite page) const { return m_pages[size_t(page)].link; }
    // Takes a dropped text; false (with the refusal feedback) when it is no link.
    bool TakeDroppedText(const QString& text);

    void accept() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct PageBoxes
    {
        LHistoryCombo* name = nullptr;
        LHistoryCombo* link = nullptr;
    };
    QWidget* MakePage(HyperlinkSeite page, const QString& linkLabel, const QString& nameKey,
                      const QString& linkKey, QWidget* button);
    void OnBrowser();
    void OnAddressBook();
    void OnChooseFile();
    void OnShowFolder();

    Mode m_mode;
    HyperlinkSeite m_page = HyperlinkSeite::Verlauf;
    LOutBarCtrl* m_bar;
    LCaptionButton* m_header;
    QStackedWidget* m_stack;
    std::array<PageBoxes, 4> m_pages;
    QString m_name, m_link;
};

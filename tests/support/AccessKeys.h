// The access keys of a window as a user meets them: the letters that more than one label or
// button of the same page claims with "&", so that Alt and that letter reach only the first.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <QWizard>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

// The letter that the text claims with "&", in lower case, or none ("&&" is a plain ampersand).
inline QChar AccessKey(const QString& words)
{
    const qsizetype at = words.indexOf(u'&');
    return at >= 0 && at + 1 < words.size() && words.at(at + 1) != u'&' ? words.at(at + 1).toLower()
                                                                        : QChar();
}

// Each letter that two or more of the texts claim with "&", as the texts that claim it.
inline QStringList SharedAccessKeys(const QStringList& texts)
{
    std::map<QChar, QStringList> claims;
    for (const QString& words : texts) {
        if (const QChar key = AccessKey(words); !key.isNull())
            claims[key] << words;
    }
    QStringList shared;
    for (const auto& [key, claimants] : claims) {
        if (claimants.size() > 1)
            shared << claimants.join(u", ");
    }
    return shared;
}

// Each letter claimed twice or more among the labels and buttons below the widget, and below the
// one shown beside it (a page's dialog buttons), with the texts that claim it.
inline QStringList SharedAccessKeys(const QWidget& widget, const QWidget* beside = nullptr)
{
    QStringList texts;
    for (const QWidget* under : {&widget, beside}) {
        if (!under)
            continue;
        for (const QLabel* label : under->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : under->findChildren<QAbstractButton*>())
            texts << button->text();
    }
    return SharedAccessKeys(texts);
}

namespace key_letters {

// A text of the window with the pages it lies on: each stack it lies in (a sheet's tabs, an
// assistant's pages) with the page.
struct Claim
{
    QString words;
    std::vector<std::pair<const QStackedWidget*, int>> pages;
};

// Whether the two texts are shown at once: on the same page of every stack they both lie in.
inline bool ShownTogether(const Claim& one, const Claim& other)
{
    for (const auto& [stack, page] : one.pages) {
        for (const auto& [otherStack, otherPage] : other.pages) {
            if (stack == otherStack && page != otherPage)
                return false;
        }
    }
    return true;
}

// The widget's place below the window, or nothing where it or a box around it is hidden for
// good (a page the stack does not show counts as shown).
inline bool Place(const QWidget& widget, const QWidget& window, Claim& claim)
{
    for (const QWidget* at = &widget; at && at != &window; at = at->parentWidget()) {
        const auto* stack = qobject_cast<const QStackedWidget*>(at->parentWidget());
        if (stack)
            claim.pages.emplace_back(stack, stack->indexOf(const_cast<QWidget*>(at)));
        else if (at->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                 at->testAttribute(Qt::WA_WState_Hidden))
            return false;
    }
    return true;
}

// Each entry of the menu and of its submenus without a key letter, and each letter two entries of
// one menu share.
inline void MenuFaults(const QMenu& menu, const QString& where, QStringList& faults)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible() || action->text().isEmpty())
            continue;
        texts << action->text();
        if (AccessKey(action->text()).isNull())
            faults << where + QStringLiteral("no key letter in menu ") + menu.title() +
                          QStringLiteral(": ") + action->text();
        if (action->menu())
            MenuFaults(*action->menu(), where, faults);
    }
    for (const QString& shared : SharedAccessKeys(texts))
        faults << where + QStringLiteral("one key letter in menu ") + menu.title() +
                      QStringLiteral(": ") + shared;
}

} // namespace key_letters

// What a user cannot reach by Alt and a letter in the window: each button without a key letter,
// each letter that two texts shown at once claim (the labels, buttons, boxes' titles, tabs and
// menu titles; each page of a sheet or an assistant with what lies around it), and in the menus
// of its menu bar each entry without a letter or with another's. Buttons whose words are no
// word (a dial pad's keys) and an assistant's "Abbrechen" while its page claims the A are left
// out; one of dots alone is no dial key. Each fault begins with where. With everyPage, the pages
// of a sheet count as shown at once: no letter stands twice in the whole window.
inline QStringList KeyLetterFaults(const QWidget& window, const QString& where,
                                   bool everyPage = false)
{
    using key_letters::Claim;
    std::vector<Claim> claims;
    QStringList faults;
    const auto claim = [&](const QWidget& widget, const QString& words) {
        Claim placed{words, {}};
        if (!words.isEmpty() && key_letters::Place(widget, window, placed)) {
            if (everyPage)
                placed.pages.clear();
            claims.push_back(std::move(placed));
        }
    };
    const auto* wizard = qobject_cast<const QWizard*>(&window);
    for (const QLabel* label : window.findChildren<QLabel*>())
        claim(*label, label->text());
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        claim(*box, box->title());
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            claim(*tabs, tabs->tabText(tab));
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (const QAction* action : bar->actions()) {
            if (action->isVisible() && !action->isSeparator())
                claim(*bar, action->text());
            if (action->menu() && action->isVisible())
                key_letters::MenuFaults(*action->menu(), where, faults);
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString& words = button->text();
        // A button of dots alone opens a dialog as much as a word does.
        const bool word = words.contains(QRegularExpression(QStringLiteral("\\p{L}|^\\.+$")));
        const std::size_t before = claims.size();
        claim(*button, words);
        if (claims.size() == before || !word || !qobject_cast<const QPushButton*>(button))
            continue;
        if (AccessKey(words).isNull() &&
            !(wizard && wizard->button(QWizard::CancelButton) == button))
            faults << where + QStringLiteral("no key letter: ") + words;
    }
    // An assistant's "Abbrechen" takes its A where the page shown leaves it free.
    if (const QAbstractButton* cancel = wizard ? wizard->button(QWizard::CancelButton) : nullptr;
        cancel && AccessKey(cancel->text()).isNull()) {
        Claim shown{cancel->text(), {}};
        if (wizard->currentPage())
            key_letters::Place(*wizard->currentPage(), window, shown);
        const bool taken = std::any_of(claims.begin(), claims.end(), [&](const Claim& other) {
            return AccessKey(other.words) == u'a' && key_letters::ShownTogether(shown, other);
        });
        if (!taken)
            faults << where + QStringLiteral("no key letter: ") + cancel->text();
    }
    std::set<QString> shared;
    for (std::size_t i = 0; i < claims.size(); ++i) {
        const QChar key = AccessKey(claims[i].words);
        for (std::size_t j = i + 1; !key.isNull() && j < claims.size(); ++j) {
            if (AccessKey(claims[j].words) == key && ShownTogether(claims[i], claims[j]))
                shared.insert(claims[i].words + QStringLiteral(", ") + claims[j].words);
        }
    }
    for (const QString& pair : shared)
        faults << where + QStringLiteral("one key letter: ") + pair;
    return faults;
}

/*
 * Offers the profile names of one section and hands the chosen one to the wizard through the load
 * callback. initializePage fills the list and preselects the last name used; validatePage settles
 * the name and loads when the page is left.
 */
#include "exchange/ProfilSeite.h"

#include "exchange/WizardSeiten.h"
#include "foundation/Messages.h"
#include "resources/texts/Exchange.h"

#include <QComboBox>

ProfilSeite::ProfilSeite(const QString& title, const QString& welcome, const QString& intro,
                         const QString& hint, QString section, const Text& emptyQuestion,
                         const Text* damaged, Load load)
    : m_section(std::move(section))
    , m_emptyQuestion(emptyQuestion)
    , m_damaged(damaged)
    , m_load(std::move(load))
{
    setTitle(title);
    m_names = WizardSeiten::ProfilePage(this, welcome, intro, hint);
}

void ProfilSeite::initializePage()
{
    const Austauschprofile profiles(m_section);
    m_names->clear();
    m_names->addItems(profiles.Names());
    // The last one is found whatever the case of its letters; loading then takes its own name.
    const int last = m_names->findText(profiles.LastName(), Qt::MatchFixedString);
    // Without a match this is -1, which selects nothing; the edit text is then emptied as well, so
    // that no old name stays behind.
    m_names->setCurrentIndex(last);
    if (last < 0)
        m_names->setEditText({});
}

bool ProfilSeite::validatePage()
{
    // Trimmed before any use, so a name of blanks is treated as empty and " A" loads the same
    // profile as "A".
    const QString name = m_names->currentText().trimmed();
    // A setting is stored under its name only: Yes asks for one.
    if (name.isEmpty() &&
        ShowMessage({m_emptyQuestion.id,
                     text::ProfileUnnamed.Str() + u' ' + m_emptyQuestion.Str() +
                         QStringLiteral("\n\n") + text::ProfileUnnamedChoice.Str(),
                     Buttons::YesNo, Icon::Question}) == Answer::Yes) {
        m_names->setFocus();
        return false;
    }
    // Going back and then on with an unchanged name skips the load, which would otherwise run
    // again over settings made on later pages.
    if (name != m_loaded) {
        m_loaded = name;
        const Austauschprofile profiles(m_section);
        if (profiles.Damaged(name)) {
            if (m_damaged)
                ShowMessageById(*m_damaged);
            m_names->removeItem(m_names->findText(name));
            m_names->setEditText({});
        }
        // Also runs for a new, empty or damaged name; an empty optional tells the callback that no
        // profile was found.
        m_load(name, profiles.Find(name));
    }
    return true;
}

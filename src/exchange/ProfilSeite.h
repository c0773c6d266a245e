// The first page of both exchange wizards: the stored profiles of the file to choose from or a
// new name to type. Leaving it with another name than before loads that profile, or the
// defaults for a new one; an empty name is asked about and stores nothing. A stored profile
// too short to read is dropped from the list and replaced by the defaults.
#pragma once

#include "exchange/Austauscheinstellung.h"
#include "resources/Text.h"

#include <QWizardPage>

#include <functional>
#include <optional>

class QComboBox;

class ProfilSeite : public QWizardPage
{
public:
    using Load =
        std::function<void(const QString& name, const std::optional<Austauscheinstellung>& found)>;

    // emptyQuestion is asked for an empty name; damaged, when given, is shown for an unreadable
    // profile.
    ProfilSeite(const QString& title, const QString& welcome, const QString& intro,
                const QString& hint, QString section, const Text& emptyQuestion,
                const Text* damaged, Load load);

    void initializePage() override;
    bool validatePage() override;

private:
    QString m_section;
    Text m_emptyQuestion;
    const Text* m_damaged;
    Load m_load;
    QComboBox* m_names;
    QString m_loaded = QStringLiteral("@"); // no name is "@", so the first choice loads
};

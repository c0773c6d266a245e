// The new-file wizard: the path of the new address file, then optionally a template mask. Its
// results are copied out after "Fertigstellen"; the mask designer then opens on the new path.
#pragma once

#include <QWizard>

class MaskeAufbauDateiname;
class MaskeAufbauVorlage;

class MaskeAufbau : public QWizard
{
    Q_OBJECT

public:
    explicit MaskeAufbau(QWidget* parent = nullptr);

    MaskeAufbauDateiname& FilePage() const { return *m_file; }
    MaskeAufbauVorlage& TemplatePage() const { return *m_template; }
    QString NewFile() const;
    QString Template() const;

private:
    MaskeAufbauDateiname* m_file;
    MaskeAufbauVorlage* m_template;
};

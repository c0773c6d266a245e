// The text modules: short stock texts in the program folder's "DBTEXT.DAT", maintained in their
// list window and, when the window is opened to choose, handed to the caller (the notes, the
// form's fields). Line breaks and tabs are kept as they are and shown as \n and \t only.
#pragma once

#include "sidewindows/catalogue/EintragsKatalogDialog.h"

inline constexpr int TextbausteinLaenge = 250;

// The table of the text modules.
QString TextModulePath();
// How a module shows in the list: one line, with a sign for each line break and tab.
QString DisplayedTextModule(const QString& raw);

class TextbausteinDialog : public EintragsKatalogDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        Maintain,
        Choose, // "Zuordnen" hands the selected module to the caller
    };
    TextbausteinDialog(Mode mode, QWidget* parent);

    // Shows the window; true when a module was chosen.
    bool Run();
    // The chosen module with its line breaks; a link gets a blank after it.
    QString Chosen() const { return m_chosen; }

    void OnAssign();

protected:
    std::optional<QStringList> ReadEntries() override;
    bool WriteEntries(const QStringList& rows) override;
    QString EntriesPath() const override;
    void AddOwnCommands(QMenu* menu) override;
    QString Display(const QString& raw) const override { return DisplayedTextModule(raw); }

private:
    Mode m_mode;
    QString m_chosen;
};

/*
 * Lists the text modules for upkeep or for picking one, on top of the general catalogue dialog.
 * ReadEntries brings line breaks to a bare \n in memory and WriteEntries turns them back into \r\n
 * for the table. In Choose mode OnAssign puts the selected text into m_chosen and accepts the
 * dialog, which Run reports to the caller.
 */
#include "sidewindows/textmodules/TextbausteinDialog.h"

#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/SideWindows.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/catalogue/TextTabelle.h"

#include <QDir>
#include <QMenuBar>

QString TextModulePath()
{
    return QDir(ProgramFolder::Path()).filePath(QStringLiteral("DBTEXT.DAT"));
}

QString DisplayedTextModule(const QString& raw)
{
    // Signs no stored text can hold (they are outside its character set), so that a line break
    // is never taken for a typed "\n".
    QString shown = raw;
    // The pair must be replaced before the single \n. The other way round, "a\r\nb" would keep its
    // \r in front of the sign.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\u21b5"));
    shown.replace(u'\n', u'\u21b5');
    shown.replace(u'\t', u'\u2192');
    return shown;
}

TextbausteinDialog::TextbausteinDialog(Mode mode, QWidget* parent)
    : EintragsKatalogDialog({.dialogId = 0x1315,
                             .title = text::TextModulesTitle,
                             .column = text::TextModuleColumn,
                             .menuTitle = text::MenuTextModules,
                             .maxLength = TextbausteinLaenge,
                             .multiLine = true,
                             .newTitle = text::TextModuleNew,
                             .duplicateTitle = text::TextModuleDuplicate,
                             .changeTitle = text::TextModuleChange,
                             .missing = text::TextModuleMissing,
                             .tooLong = text::TextModuleTooLong},
                            parent)
    , m_mode(mode)
{
    // Called from this constructor's body, so overrides reached from it are this class's own, and
    // m_mode is already set for AddOwnCommands.
    Build(MenuBar()->addMenu(text::MenuTextModules));
    // The null receiver removes all handlers of the signal, so none of the earlier ones runs
    // beside OnAssign.
    if (mode == Mode::Choose) {
        // Enter and a double click choose.
        disconnect(&List(), &EintragsKatalogListe::EnterPressed, nullptr, nullptr);
        disconnect(&List(), &EintragsKatalogListe::Activated, nullptr, nullptr);
        connect(&List(), &EintragsKatalogListe::EnterPressed, this, &TextbausteinDialog::OnAssign);
        connect(&List(), &EintragsKatalogListe::Activated, this, [this] {
            if (Selected().size() == 1)
                OnAssign();
            else
                OnNew();
        });
    }
}

bool TextbausteinDialog::Run()
{
    // An accepted but empty module counts as nothing chosen.
    return exec() == QDialog::Accepted && !m_chosen.isEmpty();
}

std::optional<QStringList> TextbausteinDialog::ReadEntries()
{
    auto rows =
        ReadTextTable(TextModulePath(), "TEXT", TextbausteinLaenge, text::TextModulesUnreadable);
    if (rows) {
        for (QString& row : *rows)
            row.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return rows;
}

QString TextbausteinDialog::EntriesPath() const
{
    return TextModulePath();
}

bool TextbausteinDialog::WriteEntries(const QStringList& rows)
{
    QStringList stored;
    // Each row is a copy, so the caller's rows keep their \n. Reducing to \n first keeps an
    // existing pair from becoming \r\r\n: "a\r\nb\nc" is stored as "a\r\nb\r\nc".
    for (QString row : rows)
        stored << row.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                      .replace(u'\n', QStringLiteral("\r\n"));
    return WriteTextTable(TextModulePath(), "TEXT", TextbausteinLaenge, stored, EntriesKept());
}

void TextbausteinDialog::AddOwnCommands(QMenu* menu)
{
    if (m_mode != Mode::Choose)
        return;
    Add(menu, command::TextModuleAssign, [this] { OnAssign(); },
        {.enabled = [this] { return Selected().size() == 1; }});
    menu->addSeparator();
}

void TextbausteinDialog::OnAssign()
{
    const auto selected = Selected();
    if (m_mode != Mode::Choose || selected.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Copied before the save question, so the text handed over is the one selected at the call,
    // whatever saving does to the rows.
    QString chosen = Rows()[selected.front()];
    // The comparison is case-sensitive and looks at the start only, so a link further on in the
    // text gets no blank.
    for (const char* scheme : {"ftp://", "http://", "https://", "mailto:"}) {
        if (chosen.startsWith(QLatin1String(scheme))) {
            chosen += u' ';
            break;
        }
    }
    if (IsModified()) {
        const Answer answer =
            ShowMessageById(text::SaveChanges, Buttons::YesNoCancel, Icon::Question, Answer::Yes);
        // Cancel or a failed save leaves the window open with m_chosen unchanged. Answering No
        // drops the edits to the list but still hands over the chosen text.
        if (answer == Answer::Cancel || (answer == Answer::Yes && !OnSave()))
            return;
    }
    m_chosen = chosen;
    accept();
}

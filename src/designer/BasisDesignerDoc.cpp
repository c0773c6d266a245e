/*
 * Keeps the undo switch, the status texts and the window pointer of a designer's document, and
 * fills the command table with lambdas that read the present state each time they are called. The
 * window is held through a guarded pointer and the bars are searched in it anew by each command,
 * so a command finds null instead of a destroyed bar. SetWindow has to run before AddToWindows and
 * InstallFormatBarCommand, since both look for a bar in that window as they run.
 */
#include "designer/BasisDesignerDoc.h"

#include "designer/EigenschaftDock.h"
#include "foundation/Messages.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "platform/Settings.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Editing.h"
#include "resources/texts/Application.h"
#include "resources/texts/Designer.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"

#include <QMdiSubWindow>

namespace {

const QString kUndoSwitch = QStringLiteral("RueckgaengigAktiv");
// The main frame's flag of the format bar, beside those of the windows' own tool bars.
const QString kToolBars = QStringLiteral("ToolBars");
const QString kFormatBarShown = QStringLiteral("DesignerFormat");

} // namespace

BasisDesignerDoc::BasisDesignerDoc()
{
    const Settings settings;
    // A user without a stored value starts with undo switched on.
    m_undoEnabled = settings.Int(Session::Current().UserName(), kUndoSwitch, 1) != 0;
}

BasisDesignerDoc::~BasisDesignerDoc()
{
    Settings settings;
    // Written as the document goes, so of several open designers the one destroyed last sets the
    // value that the next one reads.
    settings.SetValue(Session::Current().UserName(), kUndoSwitch, m_undoEnabled ? 1 : 0);
}

QString BasisDesignerDoc::GetCommandText(int command) const
{
    // The step's name follows the word only while there is a step to take; a command other than
    // these two gets an empty text.
    if (command == command::Undo.id)
        return CanUndo() ? text::UndoWord.Str() + u' ' + UndoName() : command::Undo.ToolTip();
    if (command == command::Redo.id)
        return CanRedo() ? text::RedoWord.Str() + u' ' + RedoName() : command::Redo.ToolTip();
    return {};
}

void BasisDesignerDoc::ShowOpenAlready(Document& open)
{
    ShowMessageById(text::FileAlreadyOpen, Buttons::Ok, Icon::Information);
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->Activate(open);
}

bool BasisDesignerDoc::Opened(BasisDesignerDoc* document, bool opened)
{
    if (!opened) {
        // The window goes before the document it was made for. The pointer may be null when
        // opening failed before SetWindow, and deleting null does nothing. After a false result
        // the caller must not touch the document again.
        delete document->m_window.data();
        delete document;
    }
    return opened;
}

void BasisDesignerDoc::SetWindow(QWidget* frame, const QString& title)
{
    m_window = frame;
    frame->setWindowTitle(title);
}

void BasisDesignerDoc::AddToWindows()
{
    Documents::Add(this);
    CMainFrame* frame = CMainFrame::Instance();
    QMdiSubWindow* sub = frame ? frame->AddWindow(*this) : nullptr;
    EigenschaftDock* dock = m_window ? m_window->findChild<EigenschaftDock*>() : nullptr;
    if (sub && dock) {
        // The dock is the context of the connection, so Qt drops it when the dock is destroyed and
        // the lambda never runs with a dead pointer.
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, dock,
                         [dock](Qt::WindowStates, Qt::WindowStates now) {
                             dock->SetWindowActive(now.testFlag(Qt::WindowActive));
                         });
    }
}

void BasisDesignerDoc::InstallPropertyBarCommand()
{
    const auto dock = [this] {
        return m_window ? m_window->findChild<EigenschaftDock*>() : nullptr;
    };
    m_commands.Add(command::PropertyBar, {.run =
                                              [dock] {
                                                  if (EigenschaftDock* bar = dock())
                                                      bar->SetWanted(!bar->Wanted());
                                              },
                                          .enabled = [dock] { return dock() != nullptr; },
                                          .checked =
                                              [dock] {
                                                  // The tick follows the user's choice and not what is
                                                  // on the screen: a floating bar hidden because
                                                  // another window is active stays ticked.
                                                  const EigenschaftDock* bar = dock();
                                                  return bar && bar->Wanted();
                                              }});
}

void BasisDesignerDoc::InstallFormatBarCommand()
{
    const auto bar = [this] { return m_window ? m_window->findChild<LFormatBar*>() : nullptr; };
    if (LFormatBar* format = bar())
        format->setVisible(Settings().Int(kToolBars, kFormatBarShown, 1) != 0);
    m_commands.Add(command::FormatToolBar,
                   {.run =
                        [bar] {
                            if (LFormatBar* format = bar()) {
                                // isHidden tells whether the bar itself was hidden, not whether it
                                // can be seen, so the switch works the same while the whole window
                                // is out of sight. The new state is read back after the change and
                                // stored.
                                format->setVisible(format->isHidden());
                                Settings().SetValue(kToolBars, kFormatBarShown,
                                                    format->isHidden() ? 0 : 1);
                            }
                        },
                    .checked =
                        [bar] {
                            const LFormatBar* format = bar();
                            return format && !format->isHidden();
                        },
                    .whileBusy = true});
}

void BasisDesignerDoc::SetStatusText(int pane, const QString& text)
{
    // A pane outside 0 to 4 is ignored here and read as an empty text in StatusText.
    if (pane >= 0 && pane < int(m_statusTexts.size()))
        m_statusTexts[std::size_t(pane)] = text;
}

QString BasisDesignerDoc::StatusText(int pane) const
{
    return pane >= 0 && pane < int(m_statusTexts.size()) ? m_statusTexts[std::size_t(pane)]
                                                         : QString();
}

void BasisDesignerDoc::ShowStatusTexts()
{
    if (CMainFrame* frame = CMainFrame::Instance()) {
        // Panes without a text are written too, so that no text of another window stays in them.
        for (int pane = 0; pane < int(m_statusTexts.size()); ++pane)
            frame->Status().SetText(pane, m_statusTexts[std::size_t(pane)]);
    }
}

void BasisDesignerDoc::ClearStatusTexts() const
{
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->Status().Clear();
}

void BasisDesignerDoc::ShowNote(const QString& text) const
{
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->Status().SetText(0, text);
}

void BasisDesignerDoc::OnToggleUndo()
{
    m_undoEnabled = !m_undoEnabled;
    RecordBaseState(text::StepOriginalDocument);
    // Only a document equal to its file is marked as saved, so switching undo does not hide
    // changes that still have to be saved.
    if (!DocumentChanged())
        MarkSaved();
}

void BasisDesignerDoc::InstallBaseCommands()
{
    // OnUndo and OnRedo are pure virtual here; the lambdas reach the concrete designer's versions
    // when the command runs.
    m_commands.Add(command::Undo, {.run = [this] { OnUndo(); },
                                   .enabled = [this] { return CanUndo(); },
                                   .toolTip = [this] { return GetCommandText(command::Undo.id); }});
    m_commands.Add(command::Redo, {.run = [this] { OnRedo(); },
                                   .enabled = [this] { return CanRedo(); },
                                   .toolTip = [this] { return GetCommandText(command::Redo.id); }});
    m_commands.Add(command::ToggleUndo, {.run = [this] { OnToggleUndo(); },
                                         .checked = [this] { return m_undoEnabled; }});
}

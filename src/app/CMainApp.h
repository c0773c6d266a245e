// The program's start and end: one instance per program folder, the German locale, the main
// frame, the data folder, the user and the user's settings, the files to open; at the end the
// state of the run is stored.
#pragma once

#include "shell/commands/CommandTable.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CMainFrame;
class CommandRouter;
class SingleInstance;

class CMainApp : public QObject
{
    Q_OBJECT

public:
    CMainApp();
    ~CMainApp() override;

    // Runs the start-up; false when the program is to end at once (another instance runs, the
    // data folder is missing, the login failed). Once the main window is on screen the files
    // open and the start-up ends with StartedUp (before the tip of the day).
    bool InitInstance(const QStringList& files);
    bool IsStartedUp() const { return m_startedUp; }
    // After InitInstance gave false: 0 when the program ends by the user's choice or has handed
    // its files to the instance that runs, 1 when it is aborted (a missing data folder, a user
    // table that cannot be read or made, a failed login).
    int ExitCode() const { return m_exitCode; }

signals:
    void StartedUp();

private:
    void FinishStartUp(const QStringList& files, bool openSample);
    bool CreateUserTableOnFirstStart();
    // Ends a start-up that cannot go on: the exit code tells it, and a first start stays one.
    bool Abort(bool firstStart);
    void InstallCommands();
    void OpenStartFiles(const QStringList& files);
    // Shows the main window maximised and opens the files that second starts have handed over,
    // once a second start has asked for it.
    void BringUp();

    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<CommandRouter> m_router;
    std::unique_ptr<CMainFrame> m_frame;
    CommandTable m_commands;
    bool m_startedUp = false;
    int m_exitCode = 0;
    // What second starts have handed over and not yet opened, and whether one asked for the
    // window since it was last brought up.
    QStringList m_handed;
    bool m_bringUp = false;
};

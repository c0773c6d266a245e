// One running program per program folder: a second start hands the files it was given to the
// running program, which answers that it took them, shows its main window maximised and opens
// them; the second start then ends.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class FolderLock;
class QLockFile;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    SingleInstance();
    ~SingleInstance() override;

    // True when this is the first program on the folder; otherwise the running one has been
    // given the files (as absolute paths) and told to show itself. One that does not say within
    // a few seconds that it took them (hung, say) takes them neither later: the user is told
    // that it does not answer and that the files were not opened.
    bool Claim(const QStringList& files = {});
    // True after a Claim that ended with a message instead: the program folder cannot be
    // written, or the running program did not answer. The start was aborted.
    bool Refused() const { return m_refused; }
    // Called in the first program when a second one starts, with the files it was given.
    std::function<void(const QStringList& files)> onSecondStart;

    // What a second start sends, and what the first one reads from it.
    static QByteArray Message(const QStringList& files);
    static QStringList FilesOf(const QByteArray& message);

private:
    std::unique_ptr<FolderLock> m_lock;
    // The lock where the folder keeps no locks of the system.
    std::unique_ptr<QLockFile> m_fileLock;
    QLocalServer* m_server = nullptr;
    bool m_refused = false;
};

// One running program per program folder: a second start shows the running program's main
// window maximised and ends.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    SingleInstance();
    ~SingleInstance() override;

    // True when this is the first program on the folder; otherwise the running one has been told
    // to show itself.
    bool Claim();
    // Called in the first program when a second one starts.
    std::function<void()> onSecondStart;

private:
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

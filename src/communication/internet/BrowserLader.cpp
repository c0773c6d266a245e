#include "communication/internet/BrowserLader.h"

#include "communication/internet/BrowserFabrik.h"
#include "platform/AddressSpace.h"
#include "resources/texts/Internet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace BrowserLader {

namespace {

struct State
{
    QString path;
    bool tried = false;
    BrowserFabrik* fabrik = nullptr;
    QString reason;
};

State& Current()
{
    static State state;
    return state;
}

} // namespace

QString PluginPath()
{
    const State& state = Current();
    if (!state.path.isEmpty())
        return state.path;
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../lib/tolvarin/plugins/libtolvarin-browser.so");
}

void SetPluginPath(const QString& path)
{
    State& state = Current();
    state = State{};
    state.path = path;
}

bool Present()
{
    return QFileInfo(PluginPath()).isFile();
}

BrowserFabrik* Fabrik()
{
    State& state = Current();
    if (state.tried)
        return state.fabrik;
    state.tried = true;
    if (!Present()) {
        state.reason = text::BrowserMissing;
        return nullptr;
    }
    // Under a limit on the address space the browser's page stays blank, and without the shared
    // graphics contexts left out there its start takes the program down.
    if (AddressSpace::Limited()) {
        state.reason = text::BrowserNeedsAddressSpace;
        return nullptr;
    }
    // The loader stays loaded for the rest of the run: its pages live in the program's windows.
    auto* loader = new QPluginLoader(PluginPath(), qApp);
    QObject* instance = loader->instance();
    state.fabrik = instance ? qobject_cast<BrowserFabrik*>(instance) : nullptr;
    if (!state.fabrik) {
        state.reason = text::BrowserNotLoaded.Str() + u'\n' + loader->errorString();
        loader->unload();
    }
    return state.fabrik;
}

QString Reason()
{
    if (!Present())
        return text::BrowserMissing;
    if (AddressSpace::Limited())
        return text::BrowserNeedsAddressSpace;
    return Current().reason;
}

} // namespace BrowserLader

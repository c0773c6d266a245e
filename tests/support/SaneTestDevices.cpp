/*
 * Writes a SANE configuration that names only the test backend, loads the library and looks for
 * both devices; the first step that fails leaves its reason in m_missing.
 */
#include "support/SaneTestDevices.h"

#include "platform/Scanner.h"

#include <QFile>
#include <QLibrary>

#include <algorithm>

SaneTestDevices::SaneTestDevices()
{
    QFile list(m_config.filePath(QStringLiteral("dll.conf")));
    if (!m_config.isValid() || !list.open(QIODevice::WriteOnly)) {
        m_missing = QStringLiteral("no folder for the SANE configuration");
        return;
    }
    list.write("test\n");
    list.close();
    // The colon at the end makes SANE search its default folders after this one, so this dll.conf
    // is found first.
    qputenv("SANE_CONFIG_DIR", m_config.path().toLocal8Bit() + ':');
    if (!QLibrary(QStringLiteral("sane"), 1).load()) {
        m_missing = QStringLiteral("the SANE library (libsane1) is not installed");
        return;
    }
    const std::vector<scanner::Device> devices = scanner::DeviceList();
    const auto has = [&](const char* name) {
        return std::any_of(devices.begin(), devices.end(),
                           [&](const scanner::Device& d) { return d.name == QLatin1String(name); });
    };
    if (!has("test:0") || !has("test:1"))
        m_missing = QStringLiteral("SANE offers no test devices here");
}

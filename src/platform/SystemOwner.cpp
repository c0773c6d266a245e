#include "platform/SystemOwner.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace systemowner {

QString FullName()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_gecos)
        return {};
    // The comment may go on with room and telephone numbers after a comma.
    const QString name = QString::fromLocal8Bit(found->pw_gecos).section(u',', 0, 0).trimmed();
    return name.left(255);
}

} // namespace systemowner

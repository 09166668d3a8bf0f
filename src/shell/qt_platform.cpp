// The shell's platform services on the desktop, from QtCore: the environment and upper case.
#include "player_name.h"

#include <QString>
#include <QtGlobal>

namespace zumo {

std::optional<std::string> ProcessEnvironment::value(const char *name) const
{
    // Not std::getenv: Windows keeps the environment in UTF-16, and its C library hands out the
    // ANSI code page's rendering of it, with a '?' for every letter the page lacks. Qt reads the
    // UTF-16 there, and on Linux decodes the bytes as UTF-8, invalid ones as U+FFFD.
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name).toStdString();
}

std::string upperCase(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .toUpper()
        .toStdString();
}

} // namespace zumo

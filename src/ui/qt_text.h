// The program's texts, UTF-8 in standard strings, as Qt's strings.
#pragma once

#include <QString>
#include <string_view>

namespace zumo {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zumo

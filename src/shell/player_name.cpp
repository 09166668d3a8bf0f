#include "player_name.h"

namespace zumo {

namespace {

// Only the blank is trimmed: a tab or a newline belongs to the name as the player set it. A blank
// is one byte in UTF-8 and never part of another character's bytes.
std::string_view trimmedOfSpaces(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string GetUsername(const Environment &env)
{
    for (const char *variable : { "NWUSERNAME", "LOGIN", "USERNAME" }) {
        const std::string name = upperCase(env.value(variable).value_or(""));
        if (const std::string_view trimmed = trimmedOfSpaces(name); !trimmed.empty())
            return std::string(trimmed);
    }
    return {};
}

} // namespace zumo

// Both windows' designs as data, read by both faces: client areas, every fixed label, the case and
// value label templates, the menus, and the light colours the design was drawn on.
#pragma once

#include "board/slots.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zumo::design {

// Nearest whole number, halves away from zero; for the design's values, which are never negative.
constexpr int roundToInt(double x)
{
    return x >= 0 ? static_cast<int>(x + 0.5) : -static_cast<int>(-x + 0.5);
}

// 15 twips are one device-independent pixel; every fixed value of the design is a whole pixel.
constexpr int pixels(float twips)
{
    return roundToInt(static_cast<double>(twips) / 15.0);
}

// Design points drawn at 96 DPI as a pixel size, so a caption fits its fixed box on any screen.
constexpr int pixelSize(double points)
{
    return roundToInt(points * 96.0 / 72.0);
}

struct FontDesign
{
    std::string_view name; // the design's family; each face adds the fallbacks it can count on
    double points;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Where a machine lacks a design family: the faces that stand in for it, best first. Debian's
// metric twins come first, as a caption laid out in one fits its fixed box as in the design's own;
// the page ships its own cut of the first where a system may have none. fontconfig has no alias for
// "MS Sans Serif" and would fall back to DejaVu Sans, about 10% wider than Liberation Sans, so case
// numbers ask for the narrower face first.
constexpr std::array<std::string_view, 1> ComicStandIns { "Comic Neue" };
constexpr std::array<std::string_view, 1> ArialStandIns { "Liberation Sans" };
constexpr std::array<std::string_view, 2> SansSerifStandIns { "Liberation Sans", "DejaVu Sans" };

constexpr std::span<const std::string_view> standIns(std::string_view family)
{
    if (family == "Comic Sans MS")
        return ComicStandIns;
    if (family == "Arial")
        return ArialStandIns;
    if (family == "MS Sans Serif")
        return SansSerifStandIns;
    return {};
}

struct LabelDesign
{
    std::string_view control; // the design's name, also the name the faces give the label
    std::string_view Caption;
    float Left, Top, Width, Height; // twips, in the client area below the menu bar
    FontDesign Font;
    Colour ForeColor;
    Colour BackColor;
    bool opaque; // false: the window shows through
};

struct ClientArea
{
    float Width, Height; // twips
};

// A menu item runs what its command names; its shortcut is Ctrl with the letter.
struct MenuItemDesign
{
    std::string_view control;
    std::string_view Caption;
    char shortcut;
};

struct MenuDesign
{
    std::string_view control;
    std::string_view Caption;
    std::span<const MenuItemDesign> items;
};

constexpr FontDesign TitleFont { "Comic Sans MS", 26.25, true, false, true };
constexpr FontDesign CommandFont { "Arial", 18, true };
constexpr FontDesign BoardTitleFont { "Comic Sans MS", 27.75, true };
constexpr FontDesign HeadingFont { "Comic Sans MS", 18, true };

// frmMenu
constexpr ClientArea LobbyClient { 4320, 6030 };
constexpr std::array<LabelDesign, 5> LobbyLabels { {
    // The title is 15 twips wider than the client area, as designed.
    { "lblTitle", "Zumo or No Zumo", 0, 240, 4335, 765, TitleFont, Black, ButtonFace, true },
    { "lblNew", "New Game", 240, 1560, 3735, 615, CommandFont, Black, ButtonFace, true },
    { "lblHelp", "How to Play", 240, 2760, 3855, 615, CommandFont, Black, ButtonFace, true },
    { "lblAbout", "About the Game", 240, 3960, 3855, 615, CommandFont, Black, ButtonFace, true },
    { "lblExit", "Exit the Game", 240, 5160, 3855, 615, CommandFont, Black, ButtonFace, true },
} };
// Indexed by LobbyCommand: the labels whose MouseMove and Click the lobby handles.
constexpr std::array<std::string_view, 4> LobbyCommandLabels { "lblNew", "lblHelp", "lblAbout",
    "lblExit" };

constexpr std::array<MenuItemDesign, 2> LobbyFileItems { { { "mnuNew", "New Game", 'N' },
    { "mnuExit", "Exit", 'X' } } };
constexpr std::array<MenuItemDesign, 2> HelpItems { { { "mnuHow", "How to Play", 'H' },
    { "mnuAbout", "About the Game", 'A' } } };
constexpr std::array<MenuDesign, 2> LobbyMenus { { { "mnuFile", "File", LobbyFileItems },
    { "mnuHelp", "Help", HelpItems } } };

// frmViewer. lblValues, lblYours and lblTask let the window show through: the design leaves it
// open, and a transparent lblTask keeps the sliding case clean where it crosses the label.
constexpr ClientArea BoardClient { 12975, 8715 };
constexpr std::array<LabelDesign, 5> BoardLabels { {
    { "lblTitle", "Zumo or No Zumo", 4140, 240, 4680, 645, BoardTitleFont, Black, ButtonFace,
        true },
    { "lblRemaining(0)", "Remaining Values:", 240, 1320, 3495, 525, HeadingFont, Black, ButtonFace,
        true },
    { "lblRemaining(1)", "Remaining Values:", 9240, 1320, 3495, 525, HeadingFont, Black, ButtonFace,
        true },
    { "lblYours", "Your Case:", 10440, 6420, 2175, 525, HeadingFont, Black, ButtonFace, false },
    { "lblTask", "", 2760, 6840, 7440, 1815, { "Arial", 18, false, true }, ButtonText, ButtonFace,
        false },
} };
constexpr std::string_view TaskLabel = "lblTask";

// The two control arrays: their boxes and captions come from the board's slots at run time.
constexpr LabelDesign CaseLabel { "lblCase", "", 0, 0, 975, 615, { "MS Sans Serif", 8.25 }, White,
    DarkGrey, true };
constexpr LabelDesign ValueLabel { "lblValues", "", 0, 0, 2655, 375, { "Arial", 14.25 }, ButtonText,
    ButtonFace, false };

constexpr std::array<MenuItemDesign, 2> BoardFileItems { { { "mnuMenu", "Return to Lobby", 'R' },
    { "mnuExit", "Exit", 'X' } } };
constexpr std::array<MenuDesign, 2> BoardMenus { { { "mnuFile", "File", BoardFileItems },
    { "mnuHelp", "Help", HelpItems } } };

// The light face the design was drawn on, 0xRRGGBB, as Qt's own light palette has it: what the
// windows keep under a desktop scheme the design does not read on, and all a page ever shows.
constexpr std::uint32_t ClassicFace = 0xEFEFEF;
constexpr std::uint32_t ClassicText = 0x000000;
constexpr std::uint32_t ClassicHighlight = 0x308CC6;

// A design colour (&HBBGGRR, or a system colour) as 0xRRGGBB on the classic face.
constexpr std::uint32_t classicRgb(Colour colour)
{
    if (isSystemColour(colour))
        return colour == ButtonText ? ClassicText : ClassicFace;
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

} // namespace zumo::design

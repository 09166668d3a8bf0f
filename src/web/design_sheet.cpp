// Writes the design for the page at build time: `design_sheet css FILE` the style sheet that places
// and paints every fixed label, `design_sheet js FILE` the module with the captions, menus and sizes. The
// page thus draws from the one table the desktop draws from, and shows its lobby before the logic
// has loaded.
#include "board/slots.h"
#include "design/design.h"
#include "json.h"
#include "shell/lobby.h"
#include "shell/messages.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace zumo;
using namespace zumo::design;

// The design's family first, where the player's system has it, then the face the page ships: a
// subset of Debian's metric twin, renamed as the font's licence asks of a modified font.
std::string families(std::string_view name)
{
    std::string css = name.find(' ') == std::string_view::npos ? std::string(name)
                                                                 : "\"" + std::string(name) + "\"";
    return css + (name == "Comic Sans MS" ? ", \"Zumo Comic\"" : ", \"Zumo Sans\"");
}

// "lblRemaining(1)" → "lblRemaining-1": a class name without CSS's special characters.
std::string className(std::string_view control)
{
    std::string out;
    for (const char c : control) {
        if (c == '(')
            out += '-';
        else if (c != ')')
            out += c;
    }
    return out;
}

std::string colour(Colour c)
{
    return json::cssColour(classicRgb(c));
}

void cssFont(std::string &css, const FontDesign &font)
{
    css += "  font-family: " + families(font.name) + ";\n";
    css += "  font-size: " + std::to_string(pixelSize(font.points)) + "px;\n";
    css += std::string("  font-weight: ") + (font.bold ? "bold" : "normal") + ";\n";
    css += std::string("  font-style: ") + (font.italic ? "italic" : "normal") + ";\n";
    css += std::string("  text-decoration: ") + (font.underline ? "underline" : "none") + ";\n";
}

void cssLabel(std::string &css, const std::string &selector, const LabelDesign &label, bool placed)
{
    css += selector + " {\n";
    if (placed) {
        css += "  left: " + std::to_string(pixels(label.Left)) + "px;\n";
        css += "  top: " + std::to_string(pixels(label.Top)) + "px;\n";
    }
    css += "  width: " + std::to_string(pixels(label.Width)) + "px;\n";
    css += "  height: " + std::to_string(pixels(label.Height)) + "px;\n";
    cssFont(css, label.Font);
    css += "  color: " + colour(label.ForeColor) + ";\n";
    css += "  background-color: " + (label.opaque ? colour(label.BackColor) : "transparent") + ";\n";
    css += "}\n";
}

void cssWindow(std::string &css, std::string_view view, ClientArea client,
    std::span<const LabelDesign> labels)
{
    const std::string root = "#" + std::string(view);
    css += root + " .client {\n";
    css += "  width: " + std::to_string(pixels(client.Width)) + "px;\n";
    css += "  height: " + std::to_string(pixels(client.Height)) + "px;\n";
    css += "  background-color: " + colour(ButtonFace) + ";\n}\n";
    for (const LabelDesign &label : labels)
        cssLabel(css, root + " ." + className(label.control), label, true);
}

std::string sheet()
{
    std::string css = "/* Made at build time from the design table: edit the table, not this. */\n";
    cssWindow(css, "lobby", LobbyClient, LobbyLabels);
    cssWindow(css, "board", BoardClient, BoardLabels);
    // The arrays are placed by the game, label by label.
    cssLabel(css, "#board ." + className(CaseLabel.control), CaseLabel, false);
    cssLabel(css, "#board ." + className(ValueLabel.control), ValueLabel, false);
    return css;
}

void jsFont(json::Writer &w, const FontDesign &font)
{
    w.key("font").beginObject();
    w.key("family").value(families(font.name)).key("px").value(pixelSize(font.points));
    w.key("bold").value(font.bold).key("italic").value(font.italic);
    w.key("underline").value(font.underline).endObject();
}

void jsLabel(json::Writer &w, const LabelDesign &label)
{
    w.beginObject().key("control").value(label.control).key("className").value(className(label.control));
    w.key("caption").value(label.Caption).key("box").beginArray();
    for (const float twips : { label.Left, label.Top, label.Width, label.Height })
        w.value(pixels(twips));
    w.endArray();
    jsFont(w, label.Font);
    w.key("color").value(colour(label.ForeColor));
    w.key("background");
    if (label.opaque)
        w.value(colour(label.BackColor));
    else
        w.null();
    w.endObject();
}

void jsWindow(json::Writer &w, ClientArea client, std::span<const LabelDesign> labels,
    std::span<const MenuDesign> menus)
{
    w.key("client").beginObject().key("width").value(pixels(client.Width));
    w.key("height").value(pixels(client.Height)).endObject();
    w.key("labels").beginArray();
    for (const LabelDesign &label : labels)
        jsLabel(w, label);
    w.endArray().key("menus").beginArray();
    for (const MenuDesign &menu : menus) {
        w.beginObject().key("control").value(menu.control).key("caption").value(menu.Caption);
        w.key("items").beginArray();
        for (const MenuItemDesign &item : menu.items) {
            w.beginObject().key("control").value(item.control).key("caption").value(item.Caption);
            w.key("key").value(std::string(1, item.shortcut)).endObject();
        }
        w.endArray().endObject();
    }
    w.endArray();
}

std::string module()
{
    json::Writer lobby;
    lobby.beginObject();
    jsWindow(lobby, LobbyClient, LobbyLabels, LobbyMenus);
    lobby.key("commands").beginArray();
    for (const std::string_view control : LobbyCommandLabels)
        lobby.value(className(control));
    lobby.endArray();
    lobby.key("commandPx").value(pixelSize(CommandFontSize));
    lobby.key("hoverPx").value(pixelSize(HoverFontSize)).endObject();

    json::Writer board;
    board.beginObject();
    jsWindow(board, BoardClient, BoardLabels, BoardMenus);
    board.key("taskLabel").value(className(TaskLabel));
    board.key("caseLabel");
    jsLabel(board, CaseLabel);
    board.key("valueLabel");
    jsLabel(board, ValueLabel);
    board.endObject();

    json::Writer classic;
    classic.beginObject().key("face").value(json::cssColour(ClassicFace));
    classic.key("text").value(json::cssColour(ClassicText));
    classic.key("highlight").value(json::cssColour(ClassicHighlight)).endObject();

    json::Writer title;
    title.value(GameTitle);

    return "// Made at build time from the design table: edit the table, not this.\n"
           "export const title = "
        + title.take() + ";\nexport const classic = " + classic.take()
        + ";\nexport const lobby = " + lobby.take() + ";\nexport const board = " + board.take()
        + ";\n";
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view what = argc == 3 ? argv[1] : "";
    if (what != "css" && what != "js") {
        std::fputs("usage: design_sheet css|js FILE\n", stderr);
        return 2;
    }
    const std::string text = what == "css" ? sheet() : module();
    std::FILE *out = std::fopen(argv[2], "wb");
    const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "design_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

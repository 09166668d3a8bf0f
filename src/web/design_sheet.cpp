// Writes the design for the page at build time: `design_sheet js FILE` the module with the
// captions, menus and sizes, `design_sheet html FILE TEMPLATE [STYLESHEET...]` the page itself with
// its style sheets, the design's own (which places and paints every fixed label) and the lobby's
// markup in it. The page thus draws from the one table the desktop draws from, and its first frame
// shows the lobby before any script has run or any other file has come.
#include "board/slots.h"
#include "design/design.h"
#include "json.h"
#include "shell/lobby.h"
#include "shell/messages.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace zumo;
using namespace zumo::design;

std::string quoted(std::string_view family)
{
    return family.find(' ') == std::string_view::npos ? std::string(family)
                                                      : "\"" + std::string(family) + "\"";
}

// The design's family first, where the player's system has it; then the metric twin the desktop
// stands in with, which needs no download where it is installed (the page's first frame waits for
// its faces); last the face the page ships, cut from that twin and renamed as its licence asks of
// a modified font.
std::string families(std::string_view name)
{
    std::string css = quoted(name);
    if (const auto twins = standIns(name); !twins.empty())
        css += ", " + quoted(twins.front());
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
    css += "  background-color: " + (label.opaque ? colour(label.BackColor) : "transparent")
        + ";\n";
    css += "}\n";
}

void cssWindow(
    std::string &css, std::string_view view, ClientArea client, std::span<const LabelDesign> labels)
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
    w.beginObject()
        .key("control")
        .value(label.control)
        .key("className")
        .value(className(label.control));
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
        + title.take() + ";\nexport const classic = " + classic.take() + ";\nexport const lobby = "
        + lobby.take() + ";\nexport const board = " + board.take() + ";\n";
}

// Text and attribute values alike: the captions are the design's, but markup is never assumed absent.
std::string htmlText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The lobby as views.js and menus.js would build it, so that they adopt these elements: the menu
// bar's heads (their menus are built by script, which they need anyway) and the client's labels.
std::string lobbyMarkup()
{
    std::string html = "<div id=\"lobby\" class=\"view\">\n"
                       "    <div class=\"menubar\" role=\"menubar\" aria-label=\"Lobby\">";
    for (const MenuDesign &menu : LobbyMenus) {
        html += "<div class=\"menubar-item\"><button type=\"button\" role=\"menuitem\" "
                "aria-haspopup=\"menu\" aria-expanded=\"false\" tabindex=\"-1\">"
            + htmlText(menu.Caption) + "</button></div>";
    }
    html += "</div>\n    <div class=\"frame\"><div class=\"client\" role=\"region\" "
            "aria-label=\""
        + htmlText(GameTitle) + "\" tabindex=\"-1\">\n";
    for (const LabelDesign &label : LobbyLabels) {
        const std::string name = className(label.control);
        const std::string caption = htmlText(label.Caption);
        bool command = false;
        for (const std::string_view control : LobbyCommandLabels)
            command = command || className(control) == name;
        // The title is the page's heading; the commands are what the player presses, moved among
        // by the game's keys rather than the browser's Tab.
        if (command) {
            html += "      <button type=\"button\" class=\"" + name + "\" tabindex=\"-1\"><span>"
                + caption + "</span></button>\n";
        } else {
            const std::string tag = name == "lblTitle" ? "h1" : "div";
            html += "      <" + tag + " class=\"" + name + "\">" + caption + "</" + tag + ">\n";
        }
    }
    return html + "    </div></div>\n  </div>";
}

std::optional<std::string> readFile(const char *path)
{
    std::FILE *in = std::fopen(path, "rb");
    if (!in)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, n);
    const bool read = !std::ferror(in);
    std::fclose(in);
    return read ? std::optional(text) : std::nullopt;
}

// The template's placeholders each take their part: the style sheets, whole, in the page, so
// that its first frame waits for no other file, and the lobby. A template without them, or a
// sheet that would end its style element, is a build error, not a page drawn without them.
std::optional<std::string> page(std::string html, const std::string &styles)
{
    const auto fill = [&html](std::string_view placeholder, const std::string &text) {
        const std::size_t at = html.find(placeholder);
        if (at == std::string::npos || html.find(placeholder, at + 1) != std::string::npos)
            return false;
        html.replace(at, placeholder.size(), text);
        return true;
    };
    if (styles.find("</style") != std::string::npos)
        return std::nullopt;
    const bool filled = fill("<!-- styles -->", "<style>\n" + styles + "</style>")
        && fill("<!-- lobby -->", lobbyMarkup());
    return filled ? std::optional(html) : std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view what = argc >= 3 ? argv[1] : "";
    if (!(what == "js" && argc == 3) && !(what == "html" && argc >= 4)) {
        std::fputs("usage: design_sheet js FILE | html FILE TEMPLATE [SHEET...]\n", stderr);
        return 2;
    }
    std::string text;
    if (what == "html") {
        // The page's own sheets first, in the order given, then the design's, which places and
        // paints every label over them.
        std::string styles;
        for (int i = 4; i < argc; ++i) {
            const std::optional<std::string> sheetText = readFile(argv[i]);
            if (!sheetText) {
                std::fprintf(stderr, "design_sheet: cannot read %s\n", argv[i]);
                return 1;
            }
            styles += *sheetText;
        }
        styles += sheet();
        const std::optional<std::string> templateText = readFile(argv[3]);
        const std::optional<std::string> html
            = templateText ? page(*templateText, styles) : std::nullopt;
        if (!html) {
            std::fprintf(stderr,
                "design_sheet: %s cannot be read, lacks one \"<!-- styles -->\" or one \"<!-- "
                "lobby -->\", or a sheet holds \"</style\"\n",
                argv[3]);
            return 1;
        }
        text = *html;
    } else {
        text = module();
    }
    std::FILE *out = std::fopen(argv[2], "wb");
    const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "design_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

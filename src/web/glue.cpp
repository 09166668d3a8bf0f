// The web face's door to the logic: the lobby and the board as the page drives them. The page's
// boxes are the hosts' modal boxes: the logic waits in them, suspended by Asyncify, as it waits in
// a nested event loop on the desktop.
#include "board/board.h"
#include "board/case_order.h"
#include "board/clock_random.h"
#include "board/descriptions.h"
#include "design/design.h"
#include "json.h"
#include "shell/lobby.h"
#include "shell/messages.h"
#include "shell/player_name.h"

#include <array>
#include <cstdlib>
#include <emscripten.h>
#include <memory>
#include <optional>

// The page's modal box; resolves to Yes (1) or No (0), OK counting as Yes. view is the board the
// box opens over, to be drawn first, or null in the lobby.
EM_ASYNC_JS(int, page_box, (int yesNo, const char *text, const char *view), {
    const answer = await Module.box(
        yesNo ? 'yesno' : 'ok', UTF8ToString(text), view ? UTF8ToString(view) : null);
    return answer ? 1 : 0;
});

// The browser's upper case. TextDecoder replaces what is not UTF-8 and TextEncoder a lone
// surrogate with U+FFFD, as the desktop's Qt does.
EM_JS(char *, page_upper_case, (const char *utf8, int length), {
    const upper = new TextDecoder().decode(HEAPU8.subarray(utf8, utf8 + length)).toUpperCase();
    const bytes = new TextEncoder().encode(upper);
    const out = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, out);
    HEAPU8[out + bytes.length] = 0;
    return out;
});

namespace zumo {

std::string upperCase(std::string_view utf8)
{
    char *upper = page_upper_case(utf8.data(), static_cast<int>(utf8.size()));
    std::string out(upper);
    std::free(upper);
    return out;
}

namespace {

// A page has no environment: the address's ?name= stands where the desktop's first variable does.
class PageEnvironment final : public Environment
{
public:
    std::optional<std::string> name;

    std::optional<std::string> value(const char *variable) const override
    {
        return std::string_view(variable) == "NWUSERNAME" ? name : std::nullopt;
    }
};

std::string viewJson(const BoardState &s, const std::vector<std::string> &heard)
{
    using design::pixels;
    json::Writer w;
    const auto box = [&w](float left, float top, float width, float height) {
        w.key("box").beginArray();
        for (const float twips : { left, top, width, height })
            w.value(pixels(twips));
        w.endArray();
    };
    w.beginObject().key("cases").beginArray();
    for (int i = 0; i < CaseCount; ++i) {
        const CaseSlot &c = s.lblCase[i];
        w.beginObject().key("caption").value(c.Caption);
        box(c.Left, c.Top, c.Width, c.Height);
        w.key("visible").value(c.Visible).key("enabled").value(c.Enabled);
        w.key("inPlay").value(inPlay(s, i)).key("description").value(caseDescription(s, i));
        w.endObject();
    }
    w.endArray().key("values").beginArray();
    for (int i = 0; i < CaseCount; ++i) {
        const ValueSlot &v = s.lblValues[i];
        w.beginObject().key("caption").value(v.Caption);
        box(v.Left, v.Top, v.Width, v.Height);
        w.key("white").value(v.ForeColor == White);
        w.key("color").value(json::cssColour(design::classicRgb(v.ForeColor)));
        w.key("description").value(valueDescription(s, i));
        w.endObject();
    }
    w.endArray().key("task").value(s.lblTask.Caption);
    w.key("timer").beginObject().key("enabled").value(s.tmrMoveCase.Enabled);
    w.key("interval").value(s.tmrMoveCase.Interval).endObject();
    w.key("heard").beginArray();
    for (const std::string &message : heard)
        w.value(message);
    w.endArray().endObject();
    return w.take();
}

// The one page: its lobby, its board while one is loaded, and the hand-over between them.
class Page final : private LobbyHost, private BoardHost, private MessageSink
{
public:
    Page()
        : m_lobby(*this, m_env, m_playerName)
    { }

    const char *lobbyLoad(const char *name)
    {
        m_env.name = name ? std::optional<std::string>(name) : std::nullopt;
        m_lobby.Form_Load();
        return lobbyView();
    }

    const char *lobbyHover(int command)
    {
        if (command >= 0 && command < 4)
            m_lobby.commandMouseMove(static_cast<LobbyCommand>(command));
        return lobbyView();
    }

    const char *lobbyView()
    {
        json::Writer w;
        w.beginObject().key("fontPx").beginArray();
        for (int i = 0; i < 4; ++i)
            w.value(design::pixelSize(m_lobby.fontSize(static_cast<LobbyCommand>(i))));
        w.endArray().endObject();
        return keep(w.take());
    }

    const char *lobbyCommand(int command)
    {
        // The click procedures of the command labels, top to bottom as LobbyCommand counts them.
        static constexpr std::array<void (Lobby::*)(), 4> Clicks { &Lobby::lblNew_Click,
            &Lobby::lblHelp_Click, &Lobby::lblAbout_Click, &Lobby::lblExit_Click };
        return run([this, command] {
            if (command >= 0 && command < static_cast<int>(Clicks.size()))
                (m_lobby.*Clicks[static_cast<std::size_t>(command)])();
        });
    }

    const char *boardLoad()
    {
        if (m_waiting)
            return refused();
        m_board = std::make_unique<Board>(static_cast<BoardHost &>(*this), m_random, m_playerName);
        m_heard = BoardState {}; // the board before its load step: whatever the step writes is news
        m_board->Form_Load();
        std::vector<std::string> heard = announcements(*m_heard, m_board->state());
        heard.emplace_back(KeyboardHint);
        m_heard = m_board->state();
        return keep(viewJson(m_board->state(), heard));
    }

    const char *boardClick(int index)
    {
        return run([this, index] {
            if (m_board)
                m_board->lblCase_Click(index);
        });
    }

    const char *boardTick()
    {
        return run([this] {
            if (m_board)
                m_board->tmrMoveCase_Timer();
        });
    }

    const char *boardMenu(std::string_view item)
    {
        return run([this, item] {
            if (item == "lobby")
                returnToLobby();
            else if (item == "exit")
                endProgram();
            else if (item == "help")
                ShowHowToPlay(*this);
            else if (item == "about")
                ShowAbout(*this);
        });
    }

    int nextCase(int from, int step) const
    {
        return m_board ? nextCaseInPlay(m_board->state(), from, step < 0 ? -1 : +1) : -1;
    }

    int caseInColumn(int from, int rows) const
    {
        return m_board ? zumo::caseInColumn(m_board->state(), from, rows < 0 ? -1 : +1) : -1;
    }

    const char *amountsInPlay()
    {
        return keep(m_board ? zumo::amountsInPlay(m_board->state()) : std::string());
    }

private:
    // One event of the page's, run to its end, boxes included; then what the page must show. A
    // call that comes while the logic waits in a box is refused: Asyncify suspends one call at a
    // time, and the desktop's modal box lets nothing through either.
    template<typename Event> const char *run(Event &&event)
    {
        if (m_waiting)
            return refused();
        m_navigate = {};
        event();
        json::Writer w;
        w.beginObject().key("navigate");
        if (m_navigate.empty())
            w.null();
        else
            w.value(m_navigate);
        w.key("view");
        // A board unloaded inside the event goes only now that no frame of it is running.
        if (m_unload) {
            m_unload = false;
            m_board.reset();
            m_heard.reset();
        }
        if (m_board)
            w.raw(takeView());
        else
            w.null();
        w.endObject();
        return keep(w.take());
    }

    std::string takeView()
    {
        const BoardState &s = m_board->state();
        std::vector<std::string> heard
            = m_heard ? announcements(*m_heard, s) : std::vector<std::string> {};
        m_heard = s;
        return viewJson(s, heard);
    }

    bool box(bool yesNo, const std::string &prompt)
    {
        // The box opens over the board as it stands, the opened case gone and the instruction empty.
        const std::string view = m_board && !m_unload ? takeView() : std::string();
        m_waiting = true;
        const bool yes
            = page_box(yesNo, prompt.c_str(), view.empty() ? nullptr : view.c_str()) != 0;
        m_waiting = false;
        return yes;
    }

    const char *refused() { return keep(R"({"refused":true,"navigate":null,"view":null})"); }

    const char *keep(std::string text)
    {
        m_out = std::move(text);
        return m_out.c_str();
    }

    // LobbyHost
    void startGame() override { m_navigate = "board"; }
    void showHowToPlay() override { ShowHowToPlay(*this); }
    void showAbout() override { ShowAbout(*this); }
    void endProgram() override
    {
        m_navigate = "exit";
        m_unload = m_board != nullptr;
    }

    // BoardHost and MessageSink
    bool askYesNo(const std::string &prompt) override { return box(true, prompt); }
    void tell(const std::string &prompt) override { box(false, prompt); }
    void returnToLobby() override
    {
        m_navigate = "lobby";
        m_unload = true;
    }

    PageEnvironment m_env;
    std::string m_playerName;
    Lobby m_lobby;
    ClockRandom m_random;
    std::unique_ptr<Board> m_board;
    std::optional<BoardState> m_heard; // the board as the page last showed it
    std::string m_navigate;
    bool m_unload = false;
    bool m_waiting = false;
    std::string m_out; // the last answer, valid until the next call
};

Page &page()
{
    static Page p;
    return p;
}

} // namespace

} // namespace zumo

// What the page calls; each text answer stays valid until the next call.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char *zumo_lobby_load(const char *name)
{
    return zumo::page().lobbyLoad(name);
}
EMSCRIPTEN_KEEPALIVE const char *zumo_lobby_hover(int command)
{
    return zumo::page().lobbyHover(command);
}
EMSCRIPTEN_KEEPALIVE const char *zumo_lobby_view()
{
    return zumo::page().lobbyView();
}
EMSCRIPTEN_KEEPALIVE const char *zumo_lobby_command(int command)
{
    return zumo::page().lobbyCommand(command);
}
EMSCRIPTEN_KEEPALIVE const char *zumo_board_load()
{
    return zumo::page().boardLoad();
}
EMSCRIPTEN_KEEPALIVE const char *zumo_board_click(int index)
{
    return zumo::page().boardClick(index);
}
EMSCRIPTEN_KEEPALIVE const char *zumo_board_tick()
{
    return zumo::page().boardTick();
}
EMSCRIPTEN_KEEPALIVE const char *zumo_board_menu(const char *item)
{
    return zumo::page().boardMenu(item ? item : "");
}
EMSCRIPTEN_KEEPALIVE int zumo_next_case(int from, int step)
{
    return zumo::page().nextCase(from, step);
}
EMSCRIPTEN_KEEPALIVE int zumo_case_in_column(int from, int rows)
{
    return zumo::page().caseInColumn(from, rows);
}
EMSCRIPTEN_KEEPALIVE const char *zumo_amounts_in_play()
{
    return zumo::page().amountsInPlay();
}
}

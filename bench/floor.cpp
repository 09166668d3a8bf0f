// The start-up floors, each shown as the game shows its lobby: an empty QApplication and one
// QWidget; with --text, a QLabel showing one word; with --lobby, the lobby's pixels drawn with
// plain Qt: its menu bar, and its captions in the faces, sizes and boxes the game draws them in.
#include "design/design.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

using namespace zumo::design;

// The faces Debian draws the design's families in (fonts-comic-neue, fonts-liberation2). bench_game
// checks that this window's frame is the game's lobby pixel for pixel, so a face that no longer
// matches fails the run rather than measure other work.
QString face(std::string_view designFamily)
{
    if (designFamily == "Comic Sans MS")
        return QStringLiteral("Comic Neue");
    if (designFamily == "Arial")
        return QStringLiteral("Liberation Sans");
    return QString::fromUtf8(designFamily.data(), static_cast<qsizetype>(designFamily.size()));
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::unique_ptr<QWidget> lobby()
{
    auto window = std::make_unique<QMainWindow>();
    for (const MenuDesign &menu : LobbyMenus)
        window->menuBar()->addMenu(text(menu.Caption));
    window->menuBar()->setNativeMenuBar(false); // as the game keeps its menus in the window
    auto *client = new QWidget(window.get());
    client->setFixedSize(pixels(LobbyClient.Width), pixels(LobbyClient.Height));
    client->setAutoFillBackground(true);
    for (const LabelDesign &d : LobbyLabels) {
        auto *label = new QLabel(text(d.Caption), client);
        QFont font(face(d.Font.name));
        font.setPixelSize(pixelSize(d.Font.points));
        font.setBold(d.Font.bold);
        font.setUnderline(d.Font.underline);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(pixels(d.Left), pixels(d.Top), pixels(d.Width), pixels(d.Height));
    }
    window->setCentralWidget(client);
    window->adjustSize(); // the menu bar above the client area, as the game's window is sized
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    std::unique_ptr<QWidget> window;
    if (mode == "--lobby") {
        window = lobby();
    } else {
        window = mode == "--text" ? std::make_unique<QLabel>(QStringLiteral("Game"))
                                  : std::make_unique<QWidget>();
        // The lobby's client area: the same pixels to fill and flush.
        window->resize(pixels(LobbyClient.Width), pixels(LobbyClient.Height));
    }
    // Centred as Navigator::show() centres the lobby.
    QRect frame(QPoint(), window->size());
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
    window->show();
    window->activateWindow();
    return QApplication::exec();
}

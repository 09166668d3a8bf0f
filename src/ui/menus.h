// A window's menu bar, made from the design's menu table.
#pragma once

#include "design/design.h"
#include "qt_text.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

namespace zumo {

template<typename Window> using MenuHandler = std::pair<std::string_view, void (Window::*)()>;

// Each item, with its Ctrl+letter shortcut, runs the handler paired with its control's name; every
// item has one.
template<typename Window>
void buildMenus(Window &window, std::span<const design::MenuDesign> menus,
    std::initializer_list<MenuHandler<Window>> handlers)
{
    for (const design::MenuDesign &menu : menus) {
        QMenu *bar = window.menuBar()->addMenu(toQString(menu.Caption));
        bar->setObjectName(toQString(menu.control));
        for (const design::MenuItemDesign &item : menu.items) {
            const auto handler = std::find_if(handlers.begin(), handlers.end(),
                [&item](const MenuHandler<Window> &h) { return h.first == item.control; });
            Q_ASSERT(handler != handlers.end());
            const QKeySequence shortcut(Qt::CTRL | static_cast<Qt::Key>(item.shortcut));
            QAction *action
                = bar->addAction(toQString(item.Caption), shortcut, &window, handler->second);
            action->setObjectName(toQString(item.control));
        }
    }
}

} // namespace zumo

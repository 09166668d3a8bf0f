// What both windows share: the fixed client area below the menu bar, the title, the keys.
#pragma once

#include "design/design.h"
#include "qt_text.h"

#include <QMainWindow>
#include <span>

class QKeyEvent;

namespace zumo {

// Gives window a central widget exactly area big below the menu bar, which holds the keyboard
// focus until a label takes it; fixes the window at that size and titles it with the game title.
void buildFrame(QMainWindow &window, design::ClientArea area);
// One Label per design, children of client, named after their controls.
void createLabels(QWidget *client, std::span<const design::LabelDesign> designs);

// What a key means to keyboard play in either window. Tab and Shift+Tab come the other way, through
// focusNextPrevChild. A held Return is no key at all: a mouse cannot click case after case either.
// V asks what a glance at the value board tells: the amounts still in play.
enum class PlayKey { None, Right, Left, Down, Up, Activate, ReadAmounts };
PlayKey playKey(const QKeyEvent &event);

} // namespace zumo

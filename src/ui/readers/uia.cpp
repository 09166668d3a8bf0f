// What a Windows screen reader needs of Qt's UI Automation bridge: each focus once, windows named.
#include "readers.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Only Qt 6.8's bridge raises Qt's announcements, as UI Automation notifications.
static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 8, 0), "a Windows reader needs Qt 6.8 or later");

namespace zumo {

namespace {

// The bridge raises a focus change from two events. One is Qt's own, as a widget takes the focus.
// The other is the change of a window's active state that Qt sends as the window gains the focus
// and again as it loses it: the bridge takes both for an activation while the window still counts
// as active, and raises a focus change for the window's focus child. So as a window is activated,
// its focused widget would be raised twice; and as a box opens, the case behind it once more, just
// before the box's button, since Qt sends the loss before it makes the box the active window.
QPointer<QObject> toldOnActivation; // what the bridge raised as its window was activated

bool losesFocus(const QAccessibleInterface &window)
{
    const auto *widget = qobject_cast<const QWidget *>(window.object());
    return widget && widget->windowHandle() != QGuiApplication::focusWindow();
}

void tellFocusOnce(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active) {
        const QAccessibleInterface *window = event->accessibleInterface();
        if (window && window->role() == QAccessible::Window) {
            if (losesFocus(*window))
                return;
            const QAccessibleInterface *focused
                = window->state().active ? window->focusChild() : nullptr;
            toldOnActivation = focused ? focused->object() : nullptr;
        }
    } else if (event->type() == QAccessible::Focus) {
        const bool told = toldOnActivation && event->object() == toldOnActivation;
        toldOnActivation = nullptr;
        if (told)
            return;
    }
    // On to the bridge, which Qt calls only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellFocusOnce);
}

} // namespace

void prepareForReaders()
{
    QAccessible::installUpdateHandler(tellFocusOnce);
}

void introduceToReaders(QWidget &client)
{
    // The client area holds the focus as the window opens: named so, it says which window it is.
    client.setAccessibleName(client.window()->windowTitle());
}

} // namespace zumo

// A key acts when it is let go, on what it went down on; X11's repeats of a held key are no release.
#include "held_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace zumo {

namespace {

// Only X11 reports a key's repeats as releases; other platforms flag each repeat as one.
bool keysRepeatAsReleases()
{
#ifdef Q_OS_LINUX
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return x11;
#else
    return false;
#endif
}

// Keys made up elsewhere (tests; the copies the accessibility bridge hands on) lack a scan code or
// a time, and X11 never sends them in pairs.
bool fromWindowSystem(const QKeyEvent &event)
{
    return event.nativeScanCode() != 0 && event.timestamp() != 0;
}

} // namespace

HeldKey::HeldKey(Act act)
    : m_act(std::move(act))
{
    m_letGo.setSingleShot(true);
    m_letGo.setInterval(RepeatWindow);
    connect(&m_letGo, &QTimer::timeout, this, &HeldKey::letGo);
    // The window's own activation is no move: the focus comes back to where it was.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *from, QWidget *to) {
        if (m_target && (from == m_target || (to && to->window() != m_target->window())))
            forget();
    });
}

bool HeldKey::repeatsLastRelease(const QKeyEvent &press) const
{
    return keysRepeatAsReleases() && fromWindowSystem(press)
        && press.nativeScanCode() == m_released.nativeScanCode
        && press.timestamp() == m_released.timestamp;
}

void HeldKey::press(const QKeyEvent &event, QWidget *target)
{
    if (event.isAutoRepeat())
        return;
    if (repeatsLastRelease(event)) {
        m_letGo.stop(); // still held: the real release is yet to come
        return;
    }
    m_key = event.key();
    m_target = target;
}

bool HeldKey::release(const QKeyEvent &event, const QWidget *focus)
{
    m_released = { event.nativeScanCode(), event.timestamp() };
    if (event.isAutoRepeat() || event.key() != m_key || m_letGo.isActive())
        return false;
    if (!m_target || m_target != focus) {
        forget();
        return false;
    }
    if (keysRepeatAsReleases() && fromWindowSystem(event)) {
        m_letGo.start();
        return true;
    }
    letGo();
    return true;
}

void HeldKey::letGo()
{
    QWidget *target = m_target;
    const int key = m_key;
    forget();
    if (target)
        m_act(*target, key); // last: the window may be gone with it
}

void HeldKey::forget()
{
    m_letGo.stop();
    m_key = 0;
    m_target = nullptr;
}

} // namespace zumo

// Return, Enter, Space or Escape held down: what it acts on once it is let go.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

class QKeyEvent;
class QWidget;

namespace zumo {

// A key that acts does so when it is let go, as a mouse button clicks when it is released. A
// screen reader that hears keys alongside the program, not before it (Orca 48 on X11), takes the
// key with the window as it was; a box the key brings up is not cut short by the echo of the key.
// It acts on what had the focus as it went down, or not at all: the focus leaving that for
// anything else (a key, the pointer, a box, another window) forgets it.
class HeldKey final : public QObject
{
public:
    using Act = std::function<void(QWidget &target, int key)>;
    // act runs once per key let go, on the target it went down on; it may end with the window
    // unloaded.
    explicit HeldKey(Act act);

    // The key goes down on target, which has the focus.
    void press(const QKeyEvent &event, QWidget *target);
    // Whether the key let go is the one that went down, with the focus still on its target: then
    // act runs, at once, or where Qt runs on X11, RepeatWindow later unless the key goes down again
    // meanwhile (see press). Nothing may follow a true.
    bool release(const QKeyEvent &event, const QWidget *focus);

    // X11 repeats a held key as a release and a press with one time stamp, which Qt now and then
    // takes for a real release and press: a release waits this long for the press that makes it a
    // repeat. Both leave the X server together; the wait allows for a busy event loop.
    static constexpr std::chrono::milliseconds RepeatWindow { 40 };

private:
    void letGo();
    void forget();
    bool repeatsLastRelease(const QKeyEvent &press) const;

    Act m_act;
    int m_key = 0;
    QPointer<QWidget> m_target;
    QTimer m_letGo; // a release on X11, until it proves no repeat's
    struct
    {
        quint32 nativeScanCode = 0;
        quint64 timestamp = 0;
    } m_released; // the last key let go
};

} // namespace zumo
